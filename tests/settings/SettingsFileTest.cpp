// SPDX-License-Identifier: GPL-3.0-or-later
// The settings key, its file format and the store that keeps it in a file.

#include "settings/SettingsFile.h"

#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace calcorella;

namespace {

const QByteArray Header = QByteArrayLiteral("[\\Software\\Quorvanthesoft\\Calcorella]\n");

} // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTypedValues_data();
    void readsTypedValues();
    void malformedFilesAreNoKey_data();
    void malformedFilesAreNoKey();
    void writtenKeyReadsBack();
    void valueNamesIgnoreCase();
    void otherTypeKeepsItsDataOverRewrites();
    void storeWithoutFileHasNoKey();
    void storeWritesAndDeletes();
    void storeWriteFailureLeavesNoKey();
};

void SettingsFileTest::readsTypedValues_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("asString");
    QTest::addColumn<QVariant>("asInteger");
    QTest::newRow("string") << QByteArray("FontName=string:Consolas") << "FontName"
                            << QVariant("Consolas") << QVariant();
    QTest::newRow("string escapes")
        << QByteArray("S=string:a\\\\b\\nc\\rd") << "S" << QVariant("a\\b\nc\rd") << QVariant();
    QTest::newRow("string keeps spaces")
        << QByteArray("S=string: x ") << "S" << QVariant(" x ") << QVariant();
    QTest::newRow("empty string") << QByteArray("S=string:") << "S" << QVariant("") << QVariant();
    QTest::newRow("UTF-8 string") << QByteArray("S=string:\xD9\xA4") << "S"
                                  << QVariant(QStringLiteral("\u0664")) << QVariant();
    QTest::newRow("integer") << QByteArray("Color=dword:00305040") << "Color" << QVariant()
                             << QVariant(0x305040);
    QTest::newRow("short integer") << QByteArray("E=dword:1") << "E" << QVariant() << QVariant(1);
    QTest::newRow("negative integer")
        << QByteArray("N=dword:FFFFFFFE") << "N" << QVariant() << QVariant(-2);
    QTest::newRow("other type") << QByteArray("B=hex:01,02") << "B" << QVariant() << QVariant();
    QTest::newRow("windows line end")
        << QByteArray("E=dword:00000001\r") << "E" << QVariant() << QVariant(1);
}

// Each value reads only as its own type.
void SettingsFileTest::readsTypedValues() {
    QFETCH(QByteArray, line);
    QFETCH(QString, name);
    QFETCH(QVariant, asString);
    QFETCH(QVariant, asInteger);
    const auto key = parseSettingsFile("; comment\n\n" + Header + line + '\n');
    QVERIFY(key.has_value());
    QCOMPARE(key->values().size(), std::size_t(1));
    QCOMPARE(key->values().front().name, name);
    const std::optional<QString> text = key->readString(name);
    QCOMPARE(text.has_value(), asString.isValid());
    if (text) QCOMPARE(*text, asString.toString());
    const std::optional<qint32> integer = key->readInteger(name);
    QCOMPARE(integer.has_value(), asInteger.isValid());
    if (integer) QCOMPARE(*integer, asInteger.toInt());
    QVERIFY(!key->readString(u"Missing"));
    QVERIFY(!key->readInteger(u"Missing"));
}

void SettingsFileTest::malformedFilesAreNoKey_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("comments only") << QByteArray("; nothing\n# here\n");
    QTest::newRow("other key") << QByteArray("[\\Software\\Other]\nE=dword:1\n");
    QTest::newRow("value before header") << "E=dword:1\n" + Header;
    QTest::newRow("second header") << Header + Header;
    QTest::newRow("no equals sign") << Header + "E dword 1\n";
    QTest::newRow("no name") << Header + "=dword:1\n";
    QTest::newRow("no type") << Header + "E=1\n";
    QTest::newRow("bad type name") << Header + "E=d word:1\n";
    QTest::newRow("integer not hexadecimal") << Header + "E=dword:12G\n";
    QTest::newRow("integer too long") << Header + "E=dword:123456789\n";
    QTest::newRow("integer empty") << Header + "E=dword:\n";
    QTest::newRow("integer with sign") << Header + "E=dword:-1\n";
    QTest::newRow("unknown escape") << Header + "S=string:a\\tb\n";
    QTest::newRow("escape at the end") << Header + "S=string:a\\\n";
    QTest::newRow("binary garbage") << QByteArray("\x00\xFF\xFE[\x01", 5);
    QTest::newRow("oversized") << Header + QByteArray(MaxSettingsFileBytes, ';');
}

void SettingsFileTest::malformedFilesAreNoKey() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!parseSettingsFile(bytes).has_value());
}

void SettingsFileTest::writtenKeyReadsBack() {
    SettingsKey key;
    key.writeString(QStringLiteral("Version"), QStringLiteral("2"));
    key.writeInteger(QStringLiteral("E"), 1);
    key.writeInteger(QStringLiteral("Low"), -2147483647 - 1);
    key.writeString(QStringLiteral("Odd"), QStringLiteral("a=b:c\\d\ne\r;#[x]"));
    key.writeOther(QStringLiteral("Blob"), QStringLiteral("hex"), QStringLiteral("01,02"));
    const QByteArray bytes = serializeSettings(key);
    QVERIFY(bytes.startsWith(Header));
    QVERIFY(bytes.contains("\nE=dword:00000001\n"));
    const auto read = parseSettingsFile(bytes);
    QVERIFY(read.has_value());
    QCOMPARE(read->readString(u"Version"), QStringLiteral("2"));
    QCOMPARE(read->readInteger(u"E"), 1);
    QCOMPARE(read->readInteger(u"Low"), -2147483647 - 1);
    QCOMPARE(read->readString(u"Odd"), QStringLiteral("a=b:c\\d\ne\r;#[x]"));
    QCOMPARE(serializeSettings(*read), bytes);
}

// Found by fuzzing: trailing carriage returns in such data lost one per write.
void SettingsFileTest::otherTypeKeepsItsDataOverRewrites() {
    const auto read = parseSettingsFile(Header + "B=hex:01\r\r\r\n");
    QVERIFY(read.has_value());
    const QByteArray written = serializeSettings(*read);
    const auto again = parseSettingsFile(written);
    QVERIFY(again.has_value());
    QCOMPARE(serializeSettings(*again), written);
    QVERIFY(written.endsWith("\nB=hex:01\n"));
}

void SettingsFileTest::valueNamesIgnoreCase() {
    SettingsKey key;
    key.writeInteger(QStringLiteral("Color"), 1);
    key.writeInteger(QStringLiteral("COLOR"), 2);
    QCOMPARE(key.values().size(), std::size_t(1));
    QCOMPARE(key.readInteger(u"color"), 2);
}

void SettingsFileTest::storeWithoutFileHasNoKey() {
    const QTemporaryDir dir;
    const SettingsStore store(dir.filePath(QStringLiteral("none/Calcorella.conf")));
    QVERIFY(!store.openKey().has_value());
}

void SettingsFileTest::storeWritesAndDeletes() {
    const QTemporaryDir dir;
    const SettingsStore store(dir.filePath(QStringLiteral("Quorvanthesoft/Calcorella.conf")));
    SettingsKey key;
    key.writeString(QStringLiteral("FontName"), QStringLiteral("Consolas"));
    QVERIFY(store.writeKey(key));
    const auto read = store.openKey();
    QVERIFY(read.has_value());
    QCOMPARE(read->readString(u"FontName"), QStringLiteral("Consolas"));
    store.deleteKey();
    QVERIFY(!QFile::exists(store.filePath()));
    QVERIFY(!store.openKey().has_value());
}

// A folder where the file should be cannot be replaced; the write reports it.
void SettingsFileTest::storeWriteFailureLeavesNoKey() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Calcorella.conf"));
    QVERIFY(QDir().mkpath(path));
    const SettingsStore store(path);
    QVERIFY(!store.writeKey(SettingsKey()));
    QVERIFY(!store.openKey().has_value());
}

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "SettingsFileTest.moc"
