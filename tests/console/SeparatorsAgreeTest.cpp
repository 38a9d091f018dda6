// SPDX-License-Identifier: GPL-3.0-or-later
// The window and calcorella-cli write a value in the Number format with the same separators.
// Each run of this program starts in the locale its test entry sets (C, French).

#include "WindowTestSupport.h"

#include <QProcess>
#include <clocale>

using namespace windowtest;

namespace {

// The first line calcorella-cli writes for input in the Number format with two digits.
QString terminalLine(const QString& input) {
    QProcess cli;
    cli.start(QStringLiteral(CALCORELLA_CLI_PATH),
              {QStringLiteral("--format"), QStringLiteral("3"), QStringLiteral("--digits"),
               QStringLiteral("2")});
    if (!cli.waitForStarted()) return QStringLiteral("(calcorella-cli did not start)");
    cli.write((input + QLatin1Char('\n')).toUtf8());
    cli.closeWriteChannel();
    cli.waitForFinished();
    return QString::fromUtf8(cli.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
}

// The line the window appends below the prompt for input.
QString windowLine(MainWindow& form, const QString& input) {
    const qsizetype before = consoleText(form).size();
    enter(form, input);
    return consoleText(form).mid(before).section(QLatin1Char('\n'), 1, 1);
}

} // namespace

class SeparatorsAgreeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void numberLinesAgree_data();
    void numberLinesAgree();

private:
    ConfigFolder config;
};

void SeparatorsAgreeTest::initTestCase() {
    // A locale the machine cannot provide would leave both programs in C and prove nothing.
    const QByteArray wanted = qgetenv("LC_ALL");
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    QVERIFY2(numeric != nullptr && wanted == numeric,
             qPrintable(QStringLiteral("locale %1 is not available").arg(wanted)));
}

void SeparatorsAgreeTest::numberLinesAgree_data() {
    QTest::addColumn<QString>("input");
    QTest::newRow("grouped") << "1234567.891";
    QTest::newRow("negative") << "-9876543.21";
    QTest::newRow("below a thousand") << "2.5";
    QTest::newRow("large") << "10^15";
}

void SeparatorsAgreeTest::numberLinesAgree() {
    QFETCH(QString, input);
    const auto form = openMainWindow();
    windowtest::chooseNumberFormat(*form, calcorella::FloatFormatKind::Number, 15, 2);
    const QString window = windowLine(*form, input);
    QVERIFY2(window.startsWith(QStringLiteral("= ")), qPrintable(window));
    QCOMPARE(terminalLine(input), window);
}

QTEST_MAIN(SeparatorsAgreeTest)
#include "SeparatorsAgreeTest.moc"
