// SPDX-License-Identifier: GPL-3.0-or-later
// The window program: it takes no arguments but --help and --version (and Qt's own options), and
// answers them, or refuses anything else, without a window system too; the main window creates the
// number-format dialog and reads the stored settings, and closing it saves them and ends the
// program.

#include "app/DeferredIconStyle.h"
#include "console/Accessibility.h"
#include "console/MainWindow.h"
#include "identity/Identity.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStyle>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

constexpr char ProgramName[] = "calcorella";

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

// The options every Qt program takes, as Qt documents them: known to the parser, so that a
// command line is judged before any window system is reached, and left out of the usage.
void acceptQtOptions(QCommandLineParser& parser) {
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "qwindowgeometry", "geometry", "qwindowicon", "qwindowtitle",
                             "session", "display", "style", "stylesheet", "qmljsdebugger"}) {
        QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount"}) {
        QCommandLineOption option{QLatin1String(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The program's options: --help (with Qt's --help-all) and --version.
void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QLatin1String(calcorella::identity::Description));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    acceptQtOptions(parser);
}

// Writes the answer to standard output; where it cannot be written, says so on standard error
// and gives status 3, as the terminal program does.
int writeAnswer(const QByteArray& text) {
    if (std::fwrite(text.constData(), 1, text.size(), stdout) == std::size_t(text.size()) &&
        std::fflush(stdout) == 0)
        return 0;
    const int error = errno;
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", ProgramName,
                 std::strerror(error));
    return 3;
}

// --version and --help of a parsed command line, on standard output.
std::optional<int> versionOrHelp(const QCommandLineParser& parser) {
    if (parser.isSet(QStringLiteral("version"))) {
        return writeAnswer(QByteArray(calcorella::identity::ApplicationName) + ' ' +
                           calcorella::identity::Version + '\n');
    }
    if (parser.isSet(QStringLiteral("help"))) return writeAnswer(parser.helpText().toLocal8Bit());
    return std::nullopt;
}

// A command line with something the program does not take: the fault and the usage on standard
// error, and status 2.
int refuse(const QCommandLineParser& parser, const QString& fault) {
    std::fputs(qPrintable(fault + u'\n' + parser.helpText()), stderr);
    return 2;
}

// A fault of a parsed command line, in the parser's words.
std::optional<QString> commandLineFault(bool parsed, const QCommandLineParser& parser) {
    if (!parsed) return parser.errorText();
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("Unexpected argument '%1'.")
            .arg(parser.positionalArguments().constFirst());
    return std::nullopt;
}

// --version, --help and a faulty command line, answered before Qt looks for a window system, so
// that they are answered alike where there is none: an SSH session, a build chroot. --help-all
// lists Qt's own options too, and is left to the window's parser.
std::optional<int> answerWithoutWindow(int& argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    describeOptions(parser);
    const bool parsed = parser.parse(arguments);
    if (parsed && parser.isSet(QStringLiteral("help-all"))) return std::nullopt;
    const std::optional<QString> fault = commandLineFault(parsed, parser);
    if (!fault && !parser.isSet(QStringLiteral("version")) && !parser.isSet(QStringLiteral("help")))
        return std::nullopt;
    const QCoreApplication application(argc, argv); // the usage line names the program
    if (fault) return refuse(parser, *fault);
    return versionOrHelp(parser);
}

// --help-all, or a fault in what Qt left of the command line: the program then ends with the
// status returned. Qt has already taken its own options such as -platform.
std::optional<int> commandLineAnswer(const QApplication& application) {
    QCommandLineParser parser;
    describeOptions(parser);
    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (const std::optional<QString> fault = commandLineFault(parsed, parser))
        return refuse(parser, *fault);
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
    calcorella::installAccessibility();
    calcorella::MainWindow window;
    window.show();
    return QApplication::exec();
}
