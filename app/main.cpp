// SPDX-License-Identifier: GPL-3.0-or-later
// The window program: it takes no arguments but --help and --version; the main window creates the
// number-format dialog and reads the stored settings, and closing it saves them and ends the
// program.

#include "app/DeferredIconStyle.h"
#include "console/MainUnit.h"
#include "identity/Identity.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStyle>
#include <cstdio>

namespace {

// The window icon from the PNGs compiled in. Naming their format, with detection off, keeps Qt
// from loading every image-format plug-in to ask whether it reads PNG files.
QIcon windowIcon() {
    QIcon icon;
    for (const int size : {16, 32}) {
        QImageReader reader(QStringLiteral(":/icons/calcorella-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

// Answers --help, --help-all and --version, which end the program with status 0. Anything else
// on the command line is refused with the usage on standard error and status 2; Qt has already
// taken its own options such as -platform.
bool commandLineAccepted(const QApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QLatin1String(calcorella::identity::Description));
    parser.addHelpOption();
    parser.addVersionOption();
    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (parsed && parser.positionalArguments().isEmpty()) {
        parser.process(application);
        return true;
    }
    const QString error = parsed ? QStringLiteral("Unexpected argument '%1'.")
                                       .arg(parser.positionalArguments().constFirst())
                                 : parser.errorText();
    std::fputs(qPrintable(error + u'\n' + parser.helpText()), stderr);
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    namespace identity = calcorella::identity;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QLatin1String(identity::ApplicationName));
    QApplication::setOrganizationName(QLatin1String(identity::Organization));
    QApplication::setApplicationVersion(QLatin1String(identity::Version));
    QGuiApplication::setDesktopFileName(QLatin1String(identity::ApplicationId));
    if (!commandLineAccepted(application)) return 2;
    QApplication::setStyle(new calcorella::DeferredIconStyle(QApplication::style()->name()));
    QApplication::setWindowIcon(windowIcon());
    TMainForm MainForm;
    MainForm.show();
    return QApplication::exec();
}
