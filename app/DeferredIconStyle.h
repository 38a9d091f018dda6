// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The application's style: the desktop's own, except that the menu bar's overflow button gets its
// icon only when the icon is first drawn. Qt asks for that icon while it builds the menu bar, and
// reading its image files makes Qt load every image-format plug-in installed to ask whether it
// reads PNG files: libraries loaded at every start, for a button that shows only when the window
// is too narrow for the menu titles.

#include <QProxyStyle>

namespace calcorella {

class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT

public:
    // baseStyle: the key of the style to wrap, e.g. QApplication::style()->name().
    explicit DeferredIconStyle(const QString& baseStyle);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace calcorella
