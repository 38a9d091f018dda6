// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DeferredIconStyle.h"

#include <QIconEngine>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace calcorella {

namespace {

// Stands for the style's icon and fetches it from the style on the first request that needs its
// pixels or sizes. It never reports itself null: the styles give every standard icon.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap standardIcon,
                       const QWidget* widget)
        : m_style(style), m_standardIcon(standardIcon), m_widget(widget) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // QIcon::pixmap multiplies the size by the ratio again, so the scale is divided out first:
        // 32 by 32 at scale 2 becomes a request for 16 by 16 at ratio 2.
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("calcorella-deferred"); }
    // A copy made before the first fetch does its own fetching later; one made afterwards shares
    // the icon already held.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    // Asks the style once and keeps the answer. If the style is destroyed before that, an empty
    // icon is kept instead.
    QIcon& icon() {
        if (!m_icon)
            m_icon = m_style ? m_style->standardIcon(m_standardIcon, nullptr, m_widget) : QIcon();
        return *m_icon;
    }

    // An icon can outlive the style and the widget it was made for; QPointer turns null when
    // either is destroyed.
    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_standardIcon;
    QPointer<const QWidget> m_widget;
    // Unset means not yet fetched, which differs from a fetched icon that is empty.
    std::optional<QIcon> m_icon;
};

} // namespace

DeferredIconStyle::DeferredIconStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                      const QWidget* widget) const {
    // A request with an option is answered at once, because the engine keeps no option for later.
    // The engine gets baseStyle() and not this style, whose answer would be another deferred icon,
    // without end. QIcon takes ownership of the engine.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton && !option)
        return QIcon(new DeferredIconEngine(baseStyle(), standardIcon, widget));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

} // namespace calcorella
