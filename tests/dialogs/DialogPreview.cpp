// SPDX-License-Identifier: GPL-3.0-or-later
// Shows one dialog on its own, for looking at it on a real screen:
//   dialog-preview format        the number-format dialog
//   dialog-preview about [DPI]   the About box laid out for DPI (default: the screen's)
//   dialog-preview font          the console font dialog

#include "dialogs/AboutBox.h"
#include "dialogs/ConsoleLookDialogs.h"
#include "dialogs/NumberFormatDialog.h"
#include "format/DisplaySettings.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString which = args.value(1, QStringLiteral("format"));
    if (which == u"about") {
        const qreal dpi = args.size() > 2 ? args.at(2).toDouble()
                                          : QGuiApplication::primaryScreen()->logicalDotsPerInch();
        auto* box =
            new calcorella::AboutBox(QStringLiteral("https://quorvanthesoft.example/"), dpi);
        // Deactivation would close it at once on a desktop without a window manager.
        box->setAttribute(Qt::WA_DeleteOnClose, false);
        box->show();
        return QApplication::exec();
    }
    if (which == u"font") {
        calcorella::pickFont(QFont(QStringLiteral("DejaVu Sans Mono"), 20), {}, nullptr);
        return 0;
    }
    calcorella::DisplaySettings settings;
    calcorella::NumberFormatDialog form(settings);
    form.show();
    return QApplication::exec();
}
