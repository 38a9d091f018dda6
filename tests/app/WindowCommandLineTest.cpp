// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's command line, run as a separate process: --help and --version answer on
// standard output with status 0, or status 3 and a line saying why when that cannot be written;
// anything else gets the usage on standard error and status 2, and no window, display or not.
// Without a window system the window gets Qt's message and status 1, not an abort.

#include "identity/Identity.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class WindowCommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
    void answerThatCannotBeWritten_data();
    void answerThatCannotBeWritten();
    void windowWithoutDisplay();
};

namespace {

// The environment of an SSH session or a build chroot: no display, and no platform asked for.
QProcessEnvironment withoutDisplay(QProcessEnvironment environment) {
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    return environment;
}

// A standard stream's text; a Windows program writes it in text mode, its lines ending in CR LF.
QString lines(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
#ifdef Q_OS_WIN
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
    return text;
}

// The window program run with these arguments, in a private runtime folder as the platform wants.
struct Run {
    QProcess::ExitStatus exitStatus;
    int exitCode;
    QString out;
    QString err;
};

Run run(const QStringList& arguments, bool display, const QString& outputFile = {}) {
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess window;
    window.setProcessEnvironment(display ? environment : withoutDisplay(environment));
    if (!outputFile.isEmpty()) window.setStandardOutputFile(outputFile);
    window.start(QStringLiteral(CALCORELLA_PATH), arguments);
    if (!runtime.isValid() || !window.waitForFinished(30000))
        return {QProcess::CrashExit, -1, {}, {}};
    return {window.exitStatus(), window.exitCode(), lines(window.readAllStandardOutput()),
            lines(window.readAllStandardError())};
}

} // namespace

void WindowCommandLineTest::answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::addColumn<QString>("err"); // the start of standard error
    const QString version = QStringLiteral("Calcorella %1\n").arg(calcorella::identity::Version);
    QTest::newRow("--version") << QStringList{"--version"} << true << 0 << version << "";
    QTest::newRow("-v") << QStringList{"-v"} << true << 0 << version << "";
    QTest::newRow("--help") << QStringList{"--help"} << true << 0 << "Usage: "
                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << true << 0 << "Usage: "
                        << "";
    QTest::newRow("--help-all") << QStringList{"--help-all"} << true << 0 << "Usage: "
                                << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << true << 2 << ""
                                    << "Unknown option 'bogus'.\nUsage: ";
    QTest::newRow("unknown short option") << QStringList{"-x"} << true << 2 << ""
                                          << "Unknown option 'x'.\nUsage: ";
    QTest::newRow("argument") << QStringList{"notes.txt"} << true << 2 << ""
                              << "Unexpected argument 'notes.txt'.\nUsage: ";
    QTest::newRow("version with an argument") << QStringList{"--version", "x"} << true << 2 << ""
                                              << "Unexpected argument 'x'.\nUsage: ";
    QTest::newRow("Qt's option, then --version")
        << QStringList{"-platform", "offscreen", "--version"} << true << 0 << version << "";
    QTest::newRow("--version without a display")
        << QStringList{"--version"} << false << 0 << version << "";
    QTest::newRow("-v without a display") << QStringList{"-v"} << false << 0 << version << "";
    QTest::newRow("--help without a display") << QStringList{"--help"} << false << 0 << "Usage: "
                                              << "";
    QTest::newRow("-h and -v without a display")
        << QStringList{"-h", "-v"} << false << 0 << version << "";
    QTest::newRow("unknown option without a display") << QStringList{"--bogus"} << false << 2 << ""
                                                      << "Unknown option 'bogus'.\nUsage: ";
    QTest::newRow("unknown word option without a display")
        << QStringList{"-bogus"} << false << 2 << ""
        << "Unknown option 'bogus'.\nUsage: ";
    QTest::newRow("argument without a display") << QStringList{"notes.txt"} << false << 2 << ""
                                                << "Unexpected argument 'notes.txt'.\nUsage: ";
    QTest::newRow("Qt's options, then a fault, without a display")
        << QStringList{"-platform", "xcb", "-style=fusion", "-reverse", "-x"} << false << 2 << ""
        << "Unknown option 'x'.\nUsage: ";
    QTest::newRow("Qt's options, then --help, without a display")
        << QStringList{"-display", ":99", "-stylesheet", "none.qss", "--help"} << false << 0
        << "Usage: "
        << "";
}

void WindowCommandLineTest::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run window = run(arguments, display);
    QCOMPARE(window.exitStatus, QProcess::NormalExit);
    QCOMPARE(window.exitCode, exitCode);
    QVERIFY2(out.isEmpty() ? window.out.isEmpty() : window.out.startsWith(out),
             qPrintable(window.out));
    QVERIFY2(err.isEmpty() ? window.err.isEmpty() : window.err.startsWith(err),
             qPrintable(window.err));
    if (out.startsWith(u"Usage")) {
        QVERIFY(window.out.contains(u"--version"));
        QVERIFY2(window.out.startsWith(
                     QStringLiteral("Usage: %1 ")
                         .arg(QDir::toNativeSeparators(QStringLiteral(CALCORELLA_PATH)))),
                 qPrintable(window.out));
    }
    if (!err.isEmpty()) QVERIFY(window.err.contains(u"--help"));
}

// Standard output on a full disk: one line on standard error and status 3, display or not.
void WindowCommandLineTest::answerThatCannotBeWritten_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("display");
    for (const bool display : {true, false}) {
        for (const char* option : {"--version", "--help"}) {
            const QByteArray row = QByteArray(option) + (display ? "" : " without a display");
            QTest::newRow(row.constData()) << QString::fromLatin1(option) << display;
        }
    }
}

void WindowCommandLineTest::answerThatCannotBeWritten() {
#ifdef Q_OS_WIN
    QSKIP("Windows has no device that is always full, as /dev/full is");
#endif
    QFETCH(QString, option);
    QFETCH(bool, display);
    const Run window = run({option}, display, QStringLiteral("/dev/full"));
    QCOMPARE(window.exitStatus, QProcess::NormalExit);
    QCOMPARE(window.exitCode, 3);
    QCOMPARE(
        window.err,
        QStringLiteral("calcorella: cannot write to standard output: No space left on device\n"));
}

// Where no window system can be reached, the window ends with Qt's message and status 1
// instead of Qt's abort and a core dump.
void WindowCommandLineTest::windowWithoutDisplay() {
#ifdef Q_OS_WIN
    QSKIP("A Windows session always has its window system");
#endif
    const Run window = run({}, false);
    QCOMPARE(window.exitStatus, QProcess::NormalExit);
    QCOMPARE(window.exitCode, 1);
    QVERIFY(window.out.isEmpty());
    QVERIFY2(window.err.contains(u"no Qt platform plugin could be initialized"),
             qPrintable(window.err));
}

QTEST_GUILESS_MAIN(WindowCommandLineTest)
#include "WindowCommandLineTest.moc"
