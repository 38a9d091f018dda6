// SPDX-License-Identifier: GPL-3.0-or-later
// Every console line is laid out left to right in the order of its text, whatever digits and
// direction marks it holds: each character's caret place lies right of the one before it.

#include "WindowTestSupport.h"

#include <QTextLayout>

using namespace windowtest;

namespace {

// The first character of the block whose caret place is not right of the previous one's, or -1.
// Characters of no width (direction marks) may share their place with their neighbour.
int firstOutOfOrder(const QTextBlock& block) {
    const QTextLine line = block.layout()->lineForTextPosition(0);
    const QString text = block.text();
    for (int i = 1; i < text.size(); ++i) {
        const qreal before = line.cursorToX(i - 1);
        const qreal at = line.cursorToX(i);
        const bool zeroWidth = text[i - 1].category() == QChar::Other_Format;
        if (zeroWidth ? at < before : at <= before) return i;
    }
    return -1;
}

} // namespace

class TextOrderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { form = openMainWindow(); }
    void cleanup() { form.reset(); }

    void linesReadLeftToRight_data();
    void linesReadLeftToRight();

private:
    ConfigFolder config;
    std::unique_ptr<MainWindow> form;
};

void TextOrderTest::linesReadLeftToRight_data() {
    QTest::addColumn<QString>("numerals");
    QTest::addColumn<QString>("input");
    const QStringList inputs{QStringLiteral("10^20"), QStringLiteral("1.25#+01*2;1/3;-2^0.5"),
                             QStringLiteral("(12-3)/4"), QStringLiteral("1+\u202E2-3"),
                             QStringLiteral("\u202E")};
    for (const char* numerals : {"N4561", "N2", "N3"})
        for (const QString& input : inputs)
            QTest::addRow("%s %s", numerals, qPrintable(input)) << numerals << input;
}

void TextOrderTest::linesReadLeftToRight() {
    QFETCH(QString, numerals);
    QFETCH(QString, input);
    auto* style = form->findChild<QAction*>(numerals);
    QVERIFY(style);
    style->trigger();
    // Typed, or pasted where the keyboard has no key for a character.
    const auto write = [this, &input] {
        if (input.contains(QChar(u'\u202E')))
            form->console()->insertPlainText(input);
        else
            type(*form, input);
    };
    write();
    key(*form, Qt::Key_Return);
    write();
    const QString text = consoleText(*form);
    for (QTextBlock block = form->console()->document()->begin(); block.isValid();
         block = block.next()) {
        form->console()->document()->documentLayout()->blockBoundingRect(block);
        const int at = firstOutOfOrder(block);
        QVERIFY2(at < 0, qPrintable(QStringLiteral("line %1 \"%2\", character %3")
                                        .arg(block.blockNumber())
                                        .arg(block.text())
                                        .arg(at)));
    }
    QCOMPARE(consoleText(*form), text); // the layout changes no text
}

QTEST_MAIN(TextOrderTest)
#include "TextOrderTest.moc"
