// SPDX-License-Identifier: GPL-3.0-or-later
// The window program: it takes no arguments but --help and --version; the main window creates the
// number-format dialog and reads the stored settings, and closing it saves them and ends the
// program.

#include "app/DeferredIconStyle.h"
#include "console/MainWindow.h"
#include "identity/Identity.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStyle>
#include <cstdio>
#include <optional>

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

// Answers --help and --version on standard output, and refuses anything else on the command line
// with the usage on standard error; either way the program then ends with the status returned.
// Qt has already taken its own options such as -platform; --help-all lists them and ends in Qt.
std::optional<int> commandLineAnswer(const QApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QLatin1String(calcorella::identity::Description));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fputs(qPrintable(parser.errorText() + u'\n' + parser.helpText()), stderr);
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        const QString error = QStringLiteral("Unexpected argument '%1'.\n")
                                  .arg(parser.positionalArguments().constFirst());
        std::fputs(qPrintable(error + parser.helpText()), stderr);
        return 2;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", calcorella::identity::ApplicationName,
                    calcorella::identity::Version);
        return 0;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    parser.process(application);
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    namespace identity = calcorella::identity;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QLatin1String(identity::ApplicationName));
    QApplication::setOrganizationName(QLatin1String(identity::Organization));
    QApplication::setApplicationVersion(QLatin1String(identity::Version));
    QGuiApplication::setDesktopFileName(QLatin1String(identity::ApplicationId));
    if (const std::optional<int> status = commandLineAnswer(application)) return *status;
    QApplication::setStyle(new calcorella::DeferredIconStyle(QApplication::style()->name()));
    QApplication::setWindowIcon(windowIcon());
    MainWindow MainForm;
    MainForm.show();
    return QApplication::exec();
}
