// SPDX-License-Identifier: GPL-3.0-or-later
// The window program: it takes no arguments but --help and --version, which it answers without a
// window system too; the main window creates the number-format dialog and reads the stored
// settings, and closing it saves them and ends the program.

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
#include <cstdlib>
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

// The program's options: --help (with Qt's --help-all) and --version.
void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QLatin1String(calcorella::identity::Description));
    parser.addHelpOption();
    parser.addVersionOption();
}

// --version and --help of a parsed command line, on standard output.
std::optional<int> versionOrHelp(const QCommandLineParser& parser) {
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", calcorella::identity::ApplicationName,
                    calcorella::identity::Version);
        return 0;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    return std::nullopt;
}

// --version and --help, answered before Qt looks for a window system, so that they work where
// there is none: an SSH session, a build chroot. Whatever else the command line holds (Qt's own
// options, --help-all, faults) is left to the window's parser, which knows Qt's options.
std::optional<int> answerWithoutWindow(int& argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    describeOptions(parser);
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty() ||
        parser.isSet(QStringLiteral("help-all")))
        return std::nullopt;
    if (!parser.isSet(QStringLiteral("version")) && !parser.isSet(QStringLiteral("help")))
        return std::nullopt;
    const QCoreApplication application(argc, argv); // the usage line names the program
    return versionOrHelp(parser);
}

// Answers --help and --version on standard output, and refuses anything else on the command line
// with the usage on standard error; either way the program then ends with the status returned.
// Qt has already taken its own options such as -platform; --help-all lists them and ends in Qt.
std::optional<int> commandLineAnswer(const QApplication& application) {
    QCommandLineParser parser;
    describeOptions(parser);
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
    if (const std::optional<int> status = versionOrHelp(parser)) return status;
    parser.process(application);
    return std::nullopt;
}

// Qt ends the program with qFatal, and so with an abort and a core dump, when no window system
// can be reached. While the application starts, a fatal message is written as Qt writes it and
// ends the program with status 1 instead.
QtMessageHandler qtHandler = nullptr;

void exitOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    qtHandler(type, context, message);
    if (type == QtFatalMsg) std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char* argv[]) {
    namespace identity = calcorella::identity;
    if (const std::optional<int> status = answerWithoutWindow(argc, argv)) return *status;
    qtHandler = qInstallMessageHandler(exitOnFatalMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);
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
