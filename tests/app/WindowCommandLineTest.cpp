// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's command line, run as a separate process: --help and --version answer on
// standard output with status 0; anything else gets the usage on standard error and status 2,
// and no window.

#include "identity/Identity.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class WindowCommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
};

void WindowCommandLineTest::answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::addColumn<QString>("err"); // the start of standard error
    const QString version = QStringLiteral("Calcorella %1\n").arg(calcorella::identity::Version);
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << "";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: "
                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: "
                        << "";
    QTest::newRow("--help-all") << QStringList{"--help-all"} << 0 << "Usage: "
                                << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << ""
                                    << "Unknown option 'bogus'.\nUsage: ";
    QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << ""
                                          << "Unknown option 'x'.\nUsage: ";
    QTest::newRow("argument") << QStringList{"notes.txt"} << 2 << ""
                              << "Unexpected argument 'notes.txt'.\nUsage: ";
    QTest::newRow("version with an argument") << QStringList{"--version", "x"} << 2 << ""
                                              << "Unexpected argument 'x'.\nUsage: ";
}

void WindowCommandLineTest::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir runtime; // private, as the platform wants it; quiet about its absence
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess window;
    window.setProcessEnvironment(environment);
    window.start(QStringLiteral(CALCORELLA_PATH), arguments);
    QVERIFY(window.waitForFinished(30000));
    QCOMPARE(window.exitStatus(), QProcess::NormalExit);
    QCOMPARE(window.exitCode(), exitCode);
    const QString stdOut = QString::fromUtf8(window.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(window.readAllStandardError());
    QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), qPrintable(stdOut));
    QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.startsWith(err), qPrintable(stdErr));
    if (out.startsWith(u"Usage")) QVERIFY(stdOut.contains(u"--version"));
    if (!err.isEmpty()) QVERIFY(stdErr.contains(u"--help"));
}

QTEST_GUILESS_MAIN(WindowCommandLineTest)
#include "WindowCommandLineTest.moc"
