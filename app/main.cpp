// SPDX-License-Identifier: GPL-3.0-or-later
// The window program: no arguments are read; the main window creates the number-format dialog
// and reads the stored settings, and closing it saves them and ends the program.

#include "app/DeferredIconStyle.h"
#include "console/MainUnit.h"
#include "identity/Identity.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStyle>

namespace {

// The window icon from the PNGs compiled in. Naming their format, with detection off, keeps Qt
// from loading every image-format plug-in to ask whether it reads PNG files.
QIcon windowIcon() {
    QIcon icon;
    for (const int size : calcorella::identity::WindowIconSizes) {
        QImageReader reader(QStringLiteral(":/icons/calcorella-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

int main(int argc, char* argv[]) {
    namespace identity = calcorella::identity;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QLatin1String(identity::ApplicationName));
    QApplication::setOrganizationName(QLatin1String(identity::Organization));
    QApplication::setApplicationVersion(QLatin1String(identity::Version));
    QGuiApplication::setDesktopFileName(QLatin1String(identity::ApplicationId));
    QApplication::setStyle(new calcorella::DeferredIconStyle(QApplication::style()->name()));
    QApplication::setWindowIcon(windowIcon());
    TMainForm MainForm;
    MainForm.show();
    return QApplication::exec();
}
