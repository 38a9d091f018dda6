// SPDX-License-Identifier: GPL-3.0-or-later
// The settings key, its file format and the store that keeps it in a file.

#include "settings/SettingsFile.h"

#include "SettingsWarnings.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <sys/stat.h>
#include <thread>

using namespace calcorella;

namespace {

// Ends in a newline so that value lines can be appended straight to it. Header.chopped(1) gives
// the bare line, and Header.size() counts the newline where a test fills a file up to the size
// limit.
const QByteArray Header = QByteArrayLiteral("[\\Software\\Quorvanthesoft\\Calcorella]\n");

// A file that cannot be opened gives an empty array, the same as an empty file. Tests use that to
// say that nothing was moved aside, and check existence on its own where the two must be told
// apart.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes straight to the path, past the store, and truncates what was there. QVERIFY and QCOMPARE
// return from this helper alone: a failure in here is recorded, but the calling test goes on to
// its next line.
void writeFile(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

bool makeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// lstat looks at the path itself, so a link to a FIFO does not count as one. The check never opens
// the FIFO, since opening one for reading waits until a writer comes.
bool isFifo(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// The number tells one write from another when the file is read back. Version is written before E,
// so a file that has E first shows that the lines were placed by the old file and not by the key.
SettingsKey keyWithE(int e) {
    SettingsKey key;
    key.writeString(QStringLiteral("Version"), QStringLiteral("2"));
    key.writeInteger(QStringLiteral("E"), e);
    return key;
}

// The key's values as written, in no particular order.
QList<QByteArray> valueLines(const SettingsKey& key) {
    // The header line and the empty piece after the last newline are in the list too; both keys
    // compared have them. Sorting is needed because a rewritten file keeps its own order: N=3, E=1
    // written over a file with E first reads back as E, N.
    QList<QByteArray> lines = serializeSettings(key).split('\n');
    std::sort(lines.begin(), lines.end());
    return lines;
}

// What a link to the settings file points at.
enum class Target { SettingsFile, LinkToSettingsFile, NoSettings, Nothing, Fifo, Folder };

} // namespace

// Lets a test table column hold the enum, which addColumn and QFETCH need. The macro specialises a
// Qt template and so has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Target)

class SettingsFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these slots by name: one ending in _data fills a table, and the slot of the
    // same name without the ending then runs once for each row. A renamed test must take its _data
    // slot along, or it runs without its rows.
    void readsTypedValues_data();
    void readsTypedValues();
    void noSettingsAtAll_data();
    void noSettingsAtAll();
    void valueLineCountsOverUnreadLine_data();
    void valueLineCountsOverUnreadLine();
    void rewriteKeepsEveryOtherLine();
    void rewriteKeepsEachLineWhereItStood_data();
    void rewriteKeepsEachLineWhereItStood();
    void otherKeysValuesAreNotRead();
    void writtenKeyReadsBack();
    void valueNamesIgnoreCase();
    void otherTypeKeepsItsDataOverRewrites();
    void storeWithoutFileHasNoKey();
    void storeWritesAndDeletes();
    void storeKeepsUnreadLines_data();
    void storeKeepsUnreadLines();
    void storeMovesNoSettingsAside_data();
    void storeMovesNoSettingsAside();
    void storeNeverMovesOverAnEarlierFile();
    void storeTakesAnEmptyFileForNoKey();
    void storeReadsPastAByteOrderMark();
    void storeNamesItsFolderByTheVariablesBytes();
    void storeMovesAsideWhatWouldOutgrowTheLimit();
    void storeLeavesWhatIsNoRegularFile_data();
    void storeLeavesWhatIsNoRegularFile();
    void storeFollowsLinksToRegularFilesOnly_data();
    void storeFollowsLinksToRegularFilesOnly();
    void deleteKeepsUnreadLines();
    void deleteThroughLinkKeepsTheLink();
    void concurrentWritesKeepTheFileWhole();
};

// An invalid QVariant() in a column means that reading the value as that type must give nothing. A
// row sets at most one of the two columns.
void SettingsFileTest::readsTypedValues_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("asString");
    QTest::addColumn<QVariant>("asInteger");
    QTest::newRow("string") << QByteArray("FontName=string:Consolas") << "FontName"
                            << QVariant("Consolas") << QVariant();
    // After the C++ escapes the line holds a, two backslashes, b, backslash n, c, backslash r, d.
    // Reading turns these into one backslash, a real newline and a real carriage return.
    QTest::newRow("string escapes")
        << QByteArray("S=string:a\\\\b\\nc\\rd") << "S" << QVariant("a\\b\nc\rd") << QVariant();
    QTest::newRow("string keeps spaces")
        << QByteArray("S=string: x ") << "S" << QVariant(" x ") << QVariant();
    // QVariant("") is valid, so the value must be found and be empty, which is not the same as a
    // missing one.
    QTest::newRow("empty string") << QByteArray("S=string:") << "S" << QVariant("") << QVariant();
    QTest::newRow("UTF-8 string") << QByteArray("S=string:\xD9\xA4") << "S"
                                  << QVariant(QStringLiteral("\u0664")) << QVariant();
    QTest::newRow("integer") << QByteArray("Color=dword:00305040") << "Color" << QVariant()
                             << QVariant(0x305040);
    QTest::newRow("short integer") << QByteArray("E=dword:1") << "E" << QVariant() << QVariant(1);
    // The eight digits are the 32 bits of a signed number in two's complement: FFFFFFFE is -2.
    QTest::newRow("negative integer")
        << QByteArray("N=dword:FFFFFFFE") << "N" << QVariant() << QVariant(-2);
    // A type that is neither string nor dword still makes a value in the key, but neither reader
    // gives it out.
    QTest::newRow("other type") << QByteArray("B=hex:01,02") << "B" << QVariant() << QVariant();
    // The carriage return has to go before the digits are read, as it is no hexadecimal digit and
    // would make the line unreadable.
    QTest::newRow("windows line end")
        << QByteArray("E=dword:00000001\r") << "E" << QVariant() << QVariant(1);
}

// Each value reads only as its own type.
void SettingsFileTest::readsTypedValues() {
    QFETCH(QByteArray, line);
    QFETCH(QString, name);
    QFETCH(QVariant, asString);
    QFETCH(QVariant, asInteger);
    // The comment and the blank line before the header must be passed over without ending the
    // search for it.
    const auto key = parseSettingsFile("; comment\n\n" + Header + line + '\n');
    QVERIFY(key.has_value());
    // Shows that the line became a value even in the row where both readers give nothing.
    QCOMPARE(key->values().size(), std::size_t(1));
    QCOMPARE(key->values().front().name, name);
    const std::optional<QString> text = key->readString(name);
    // Presence is compared first and ends the test on a mismatch; the optional is then
    // dereferenced just where it holds something.
    QCOMPARE(text.has_value(), asString.isValid());
    if (text) QCOMPARE(*text, asString.toString());
    const std::optional<qint32> integer = key->readInteger(name);
    QCOMPARE(integer.has_value(), asInteger.isValid());
    if (integer) QCOMPARE(*integer, asInteger.toInt());
    QVERIFY(!key->readString(u"Missing"));
    QVERIFY(!key->readInteger(u"Missing"));
}

void SettingsFileTest::noSettingsAtAll_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("comments only") << QByteArray("; nothing\n# here\n");
    QTest::newRow("other key") << QByteArray("[\\Software\\Other]\nE=dword:1\n");
    // The right header does follow, but a value line ahead of it is enough to make the bytes no
    // settings. Comments, blank lines and a byte order mark may stand there, as other tests show.
    QTest::newRow("value before header") << "E=dword:1\n" + Header;
    QTest::newRow("header not UTF-8")
        << QByteArray("[\\Software\\Quorvanthesoft\\Calcorell\xE1]\nE=dword:1\n");
    // The length is given because the first byte is zero: without it the constructor would stop
    // there and the row would be the same as the empty one.
    QTest::newRow("binary garbage") << QByteArray("\x00\xFF\xFE[\x01", 5);
    // Apart from its size this is a good file, a header and one long comment. It is over the limit
    // by the length of the header, so nothing but the size can refuse it.
    QTest::newRow("oversized") << Header + QByteArray(MaxSettingsFileBytes, ';');
}

void SettingsFileTest::noSettingsAtAll() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!parseSettingsDocument(bytes).has_value());
}

void SettingsFileTest::valueLineCountsOverUnreadLine_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::newRow("unread line first") << QByteArray("E=dword:zz\nE=dword:0\n");
    QTest::newRow("unread line last") << QByteArray("E=dword:0\nE=dword:zz\n");
    // The first line has no digits after dword: and cannot be read. Its name differs from the
    // second in case alone, so it stands for the same value and must still give way.
    QTest::newRow("other case") << QByteArray("e=dword:\nE=dword:0\n");
}

// Otherwise a line this program cannot read would hide the value it writes at every close.
void SettingsFileTest::valueLineCountsOverUnreadLine() {
    QFETCH(QByteArray, lines);
    const auto document = parseSettingsDocument(Header + lines);
    QVERIFY(document.has_value());
    // The optional is compared with the number, so a value hidden by the bad line fails here as
    // well as a wrong one.
    QCOMPARE(document->key.readInteger(u"E"), 0);
    // The bad line loses to the good one but is not forgotten: the document still reports it, and
    // deleting relies on that.
    QVERIFY(holdsUnreadLines(*document));
}

// Each value stays on its line, new ones come after the key's last line; comments, the header
// and unread lines stay as they were, in their order, byte for byte.
void SettingsFileTest::rewriteKeepsEveryOtherLine() {
    // Each line meets another rule. E changes from 1 to 0x1E and is written anew in the store's
    // own form, without spaces. Note has an unknown escape and Bad a byte that is not UTF-8, so
    // both stay. Gone is not in the new key and its line goes. Version is new and lands after Bad,
    // the last line before the other header. The final comment had no newline and gets one.
    const QByteArray bytes = "; top\r\n" + Header +
                             "# about E\nE = dword:1\nNote=string:C:\\x\r\n"
                             "Gone=dword:5\n\nBad=string:caf\xE9\n[Other]\n# end";
    const auto document = parseSettingsDocument(bytes);
    QVERIFY(document.has_value());
    SettingsKey key;
    key.writeString(QStringLiteral("Version"), QStringLiteral("2"));
    key.writeInteger(QStringLiteral("E"), 0x1E);
    QCOMPARE(rewriteSettings(*document, key),
             "; top\r\n" + Header +
                 "# about E\nE=dword:0000001e\nNote=string:C:\\x\r\n"
                 "\nBad=string:caf\xE9\nVersion=string:2\n[Other]\n# end\n");
}

// The middle column holds value lines without a header; the test puts the header before them and
// parses them into the key to write. Their order may differ from the file's on purpose.
void SettingsFileTest::rewriteKeepsEachLineWhereItStood_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("values"); // of the key written
    QTest::addColumn<QByteArray>("after");
    const QByteArray other = "[\\Software\\Other]\n";
    const QByteArray mark = "\xEF\xBB\xBF";
    QTest::newRow("comments stay above their values")
        << Header + "# E\nE=dword:1\n# N\nN=dword:2\n"
        << QByteArray("N=dword:3\nE=dword:1\n")
        << Header + "# E\nE=dword:1\n# N\nN=dword:00000003\n";
    // Both spellings mean 1. Values are compared, not bytes, so a line the user spaced or
    // shortened by hand is not reformatted while its value stays the same.
    QTest::newRow("a value unchanged keeps its bytes")
        << Header + "E = dword:1\n"
        << QByteArray("E=dword:00000001\n") << Header + "E = dword:1\n";
    // The last line here is the last value line, so N goes between E and the closing comment and
    // not at the end of the file.
    QTest::newRow("new values after the key's last line")
        << Header + "E=dword:1\n; end\n"
        << QByteArray("E=dword:1\nN=dword:2\n") << Header + "E=dword:1\nN=dword:00000002\n; end\n";
    // Of two lines with one name the later counts, so X is b in the file and b in the key:
    // unchanged, and both lines stay. E alone is rewritten.
    QTest::newRow("two lines of one name unknown")
        << Header + "X=string:a\nE=dword:1\nX=string:b\n"
        << QByteArray("X=string:b\nE=dword:2\n")
        << Header + "X=string:a\nE=dword:00000002\nX=string:b\n";
    // X reads as b, from the second line, so c replaces that one. Changing the first line instead
    // would leave b in force at the next read.
    QTest::newRow("of two lines the one that counts changes")
        << Header + "X=string:a\nX=string:b\n"
        << QByteArray("X=string:c\n") << Header + "X=string:a\nX=string:c\n";
    // If the later X alone were dropped, the earlier one would count at the next read and the
    // value would come back as a.
    QTest::newRow("a value left out goes with its every line")
        << Header + "X=string:a\nE=dword:1\nX=string:b\n"
        << QByteArray("E=dword:1\n") << Header + "E=dword:1\n";
    // The key's header may come twice with another key between. New goes to the end of the second
    // part, the key's last line in the file, while the other key's E stays 9 although this key's E
    // becomes 2.
    QTest::newRow("another key's lines stay where they are")
        << Header + "E=dword:1\n" + other + "E=dword:9\nF=dword:5\n" + Header + "N=dword:3\n"
        << QByteArray("E=dword:2\nN=dword:3\nNew=dword:4\n")
        << Header + "E=dword:00000002\n" + other + "E=dword:9\nF=dword:5\n" + Header +
               "N=dword:3\nNew=dword:00000004\n";
    QTest::newRow("byte order mark")
        << mark + Header + "E=dword:1\n"
        << QByteArray("E=dword:2\n") << mark + Header + "E=dword:00000002\n";
}

void SettingsFileTest::rewriteKeepsEachLineWhereItStood() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, values);
    QFETCH(QByteArray, after);
    const auto document = parseSettingsDocument(before);
    QVERIFY(document.has_value());
    const auto key = parseSettingsFile(Header + values);
    QVERIFY(key.has_value());
    const QByteArray written = rewriteSettings(*document, *key);
    QCOMPARE(written, after);
    // Reads the result back to show that kept lines do not win over what was written: with X=a
    // kept above X=c, the key must read X as c and hold nothing else.
    const auto again = parseSettingsDocument(written);
    QVERIFY(again.has_value());
    QCOMPARE(valueLines(again->key), valueLines(*key));
}

// Under another key's header, up to this key's header again, nothing is this program's.
void SettingsFileTest::otherKeysValuesAreNotRead() {
    // E must stay 1 and not become 9, N is read again after the second header, and F must be
    // missing. The other program's lines count as unread lines, so deleting the key would not drop
    // them.
    const auto document = parseSettingsDocument(Header +
                                                "E=dword:1\n[Other Program]\nE=dword:9\n"
                                                "F=dword:5\n" +
                                                Header + "N=dword:3\n");
    QVERIFY(document.has_value());
    QCOMPARE(document->key.readInteger(u"E"), 1);
    QCOMPARE(document->key.readInteger(u"N"), 3);
    QVERIFY(!document->key.readInteger(u"F"));
    QVERIFY(holdsUnreadLines(*document));
}

// A string with the format's own marks in it, from the equals sign to brackets and line ends, must
// come back whole; an unescaped newline would cut the value into two lines.
void SettingsFileTest::writtenKeyReadsBack() {
    SettingsKey key;
    key.writeString(QStringLiteral("Version"), QStringLiteral("2"));
    key.writeInteger(QStringLiteral("E"), 1);
    // The lowest 32-bit number, written as a sum because 2147483648 does not fit an int before the
    // minus sign is applied.
    key.writeInteger(QStringLiteral("Low"), -2147483647 - 1);
    key.writeString(QStringLiteral("Odd"), QStringLiteral("a=b:c\\d\ne\r;#[x]"));
    key.writeOther(QStringLiteral("Blob"), QStringLiteral("hex"), QStringLiteral("01,02"));
    const QByteArray bytes = serializeSettings(key);
    QVERIFY(bytes.startsWith(Header));
    // Integers are written with eight hexadecimal digits, padded with zeros.
    QVERIFY(bytes.contains("\nE=dword:00000001\n"));
    const auto read = parseSettingsFile(bytes);
    QVERIFY(read.has_value());
    QCOMPARE(read->readString(u"Version"), QStringLiteral("2"));
    QCOMPARE(read->readInteger(u"E"), 1);
    QCOMPARE(read->readInteger(u"Low"), -2147483647 - 1);
    QCOMPARE(read->readString(u"Odd"), QStringLiteral("a=b:c\\d\ne\r;#[x]"));
    // Writing what was read gives the same bytes. This also covers Blob, whose data neither
    // readString nor readInteger would show.
    QCOMPARE(serializeSettings(*read), bytes);
}

// Found by fuzzing: trailing carriage returns in such data lost one per write.
void SettingsFileTest::otherTypeKeepsItsDataOverRewrites() {
    // The first read drops all three carriage returns at once, so the next write and read have
    // nothing left to change.
    const auto read = parseSettingsFile(Header + "B=hex:01\r\r\r\n");
    QVERIFY(read.has_value());
    const QByteArray written = serializeSettings(*read);
    const auto again = parseSettingsFile(written);
    QVERIFY(again.has_value());
    QCOMPARE(serializeSettings(*again), written);
    QVERIFY(written.endsWith("\nB=hex:01\n"));
}

// The second write finds the first value by its name without regard to case and replaces it, so
// one value is left, and a third spelling finds it too.
void SettingsFileTest::valueNamesIgnoreCase() {
    SettingsKey key;
    key.writeInteger(QStringLiteral("Color"), 1);
    key.writeInteger(QStringLiteral("COLOR"), 2);
    QCOMPARE(key.values().size(), std::size_t(1));
    QCOMPARE(key.readInteger(u"color"), 2);
}

// Neither the file nor its folder exists; opening must report no key, just as for a missing file
// in a folder that is there.
void SettingsFileTest::storeWithoutFileHasNoKey() {
    const QTemporaryDir dir;
    const SettingsStore store(dir.filePath(QStringLiteral("none/Calcorella.conf")));
    QVERIFY(!store.openKey().has_value());
}

// The folder is not there at first, so writeKey has to create it. This key holds no line that
// cannot be read, and so deleteKey removes the file outright.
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

void SettingsFileTest::storeKeepsUnreadLines_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("unknown escape") << QByteArray("Note=string:C:\\Fonts\\x");
    QTest::newRow("escape at the end") << QByteArray("Note=string:a\\");
    QTest::newRow("string not UTF-8") << QByteArray("Note=string:caf\xE9");
    // The first two bytes of a three-byte sequence, with the third missing.
    QTest::newRow("cut UTF-8 sequence") << QByteArray("Note=string:\xE2\x82");
    // These bytes would decode to U+D800, half of a surrogate pair, which UTF-8 does not allow.
    QTest::newRow("encoded surrogate") << QByteArray("Note=string:\xED\xA0\x80");
    // QByteArrayLiteral takes the length from the literal. A QByteArray built from the plain
    // pointer would end at the zero byte and lose the last two bytes of the row.
    QTest::newRow("other type not UTF-8") << QByteArrayLiteral("Blob=hex:\xFF\xFE\x00\x01");
    QTest::newRow("name not UTF-8") << QByteArray("N\xFFte=dword:1");
    QTest::newRow("no equals sign") << QByteArray("this is not a value");
    QTest::newRow("no name") << QByteArray("=dword:1");
    QTest::newRow("no type") << QByteArray("Note=1");
    QTest::newRow("bad type name") << QByteArray("Note=d word:1");
    QTest::newRow("integer not hexadecimal") << QByteArray("Count=dword:12G");
    // Nine digits, one more than 32 bits can hold.
    QTest::newRow("integer too long") << QByteArray("Count=dword:123456789");
    QTest::newRow("integer empty") << QByteArray("Count=dword:");
    QTest::newRow("integer with sign") << QByteArray("Count=dword:-1");
    // The test adds the newline itself, so it is cut off here. The second header opens the same
    // key again, so E below it is still read, and the line must outlast the rewrite.
    QTest::newRow("second header") << QByteArray(Header.chopped(1));
    // The unknown escape makes the line unreadable; the carriage return, dropped from lines that
    // are read, must then stay with the rest.
    QTest::newRow("carriage return kept") << QByteArray("Note=string:\\q\r");
}

// A line this program cannot read is kept as it was, byte for byte, when the key is written
// again; the values around it are read and written as ever.
void SettingsFileTest::storeKeepsUnreadLines() {
    // The line stands between two good values, which shows that reading goes on after it.
    QFETCH(QByteArray, line);
    const QTemporaryDir dir;
    const SettingsStore store(dir.filePath(QStringLiteral("Calcorella.conf")));
    writeFile(store.filePath(), Header + "Version=string:2\n" + line + "\nE=dword:1\n");
    auto key = store.openKey();
    QVERIFY(key.has_value());
    QCOMPARE(key->readString(u"Version"), QStringLiteral("2"));
    QCOMPARE(key->readInteger(u"E"), 1);
    // Two values and not three: the unread line is kept beside the key and does not show up as a
    // value.
    QCOMPARE(key->values().size(), std::size_t(2));
    key->writeInteger(QStringLiteral("E"), 0);
    key->writeString(QStringLiteral("FontName"), QStringLiteral("Courier"));
    QVERIFY(store.writeKey(*key));
    const QByteArray written = fileBytes(store.filePath());
    // The newlines on both sides make sure that the whole line is found, not a piece of a longer
    // one.
    QVERIFY2(written.contains('\n' + line + '\n'), written.constData());
    const auto again = store.openKey();
    QVERIFY(again.has_value());
    QCOMPARE(again->readInteger(u"E"), 0);
    QCOMPARE(again->readString(u"FontName"), QStringLiteral("Courier"));
    // A second write with nothing changed must give the same bytes; a kept line that was added
    // again or altered at each write would show here.
    QVERIFY(store.writeKey(*again));
    QCOMPARE(fileBytes(store.filePath()), written);
}

void SettingsFileTest::storeMovesNoSettingsAside_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no header") << QByteArray("E=dword:0\nmy notes\n");
    QTest::newRow("other key") << QByteArray("[\\Software\\Other]\nE=dword:0\n");
    // Six bytes with a zero among them, so the length has to be given.
    QTest::newRow("not UTF-8") << QByteArray("\xFF\xFE[\x00\x01\n", 6);
    QTest::newRow("over the size limit")
        << Header + "E=dword:0\n" + QByteArray(MaxSettingsFileBytes, ';') + '\n';
}

// A file that does not read as settings at all is kept under another name before a new one is
// written, never replaced.
void SettingsFileTest::storeMovesNoSettingsAside() {
    QFETCH(QByteArray, bytes);
    const QTemporaryDir dir;
    const SettingsStore store(dir.filePath(QStringLiteral("Calcorella.conf")));
    writeFile(store.filePath(), bytes);
    QVERIFY(!store.openKey().has_value());
    const SettingsWarnings warnings;
    QVERIFY(store.writeKey(keyWithE(0)));
    // The old file must be there byte for byte under the new name, while the store's own path
    // already holds the new key.
    QCOMPARE(fileBytes(store.filePath() + QStringLiteral(".unreadable")), bytes);
    QCOMPARE(store.openKey()->readInteger(u"E"), 0);
    QCOMPARE(warnings.messages().size(), 1);
    // The one message has to name the file that was moved to, as it is what tells the user where
    // the old contents are.
    QVERIFY(warnings.messages().front().contains(QStringLiteral("Calcorella.conf.unreadable")));
}

// The plain name is taken by the first file and .2 by a link to nothing, so the second file goes
// to .3 and the third to .4. A check that follows links would take .2 for free, because its target
// does not exist.
void SettingsFileTest::storeNeverMovesOverAnEarlierFile() {
    const QTemporaryDir dir;
    const SettingsStore store(dir.filePath(QStringLiteral("Calcorella.conf")));
    const QString aside = store.filePath() + QStringLiteral(".unreadable");
    writeFile(aside, "first");
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), aside + QStringLiteral(".2")));
    writeFile(store.filePath(), "second");
    QVERIFY(store.writeKey(keyWithE(0)));
    writeFile(store.filePath(), "third");
    QVERIFY(store.writeKey(keyWithE(1)));
    QCOMPARE(fileBytes(aside), QByteArray("first"));
    // Had anything been written through the dangling link, its target would now exist.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nowhere"))));
    QCOMPARE(fileBytes(aside + QStringLiteral(".3")), QByteArray("second"));
    QCOMPARE(fileBytes(aside + QStringLiteral(".4")), QByteArray("third"));
    QCOMPARE(store.openKey()->readInteger(u"E"), 1);
}

// An empty file is no key, not a file of something else: nothing is moved aside or kept.
void SettingsFileTest::storeTakesAnEmptyFileForNoKey() {
    const QTemporaryDir dir;
    const SettingsStore store(dir.filePath(QStringLiteral("Calcorella.conf")));
    writeFile(store.filePath(), QByteArray());
    const SettingsWarnings warnings;
    QVERIFY(!store.openKey().has_value());
    QVERIFY(store.writeKey(keyWithE(0)));
    // The file equals a key serialized on its own, so nothing was carried over from the empty one.
    QCOMPARE(fileBytes(store.filePath()), serializeSettings(keyWithE(0)));
    writeFile(store.filePath(), QByteArray());
    store.deleteKey();
    // deleteKey must remove the empty file and not move it aside. Hidden entries are listed too,
    // so that a leftover dot file would show.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(warnings.messages().isEmpty());
}

// Some editors start a UTF-8 file with a byte order mark.
void SettingsFileTest::storeReadsPastAByteOrderMark() {
    const QTemporaryDir dir;
    const SettingsStore store(dir.filePath(QStringLiteral("Calcorella.conf")));
    const QByteArray mark = "\xEF\xBB\xBF";
    writeFile(store.filePath(), mark + Header + "E=dword:1\n");
    const SettingsWarnings warnings;
    const auto key = store.openKey();
    QVERIFY(key.has_value());
    QCOMPARE(key->readInteger(u"E"), 1);
    QVERIFY(store.writeKey(keyWithE(0)));
    // The mark stays in front of the header. E comes first because it keeps its line, and Version,
    // new to this file, is added after it.
    QCOMPARE(fileBytes(store.filePath()), mark + Header + "E=dword:00000000\nVersion=string:2\n");
    QVERIFY(warnings.messages().isEmpty());
}

// Qt reads $XDG_CONFIG_HOME as UTF-8; a folder named in another encoding is still that folder.
void SettingsFileTest::storeNamesItsFolderByTheVariablesBytes() {
    const QTemporaryDir dir;
    // Put together as bytes: a lone E9 is not valid UTF-8 and would not survive a trip through
    // QString.
    const QByteArray folder = QFile::encodeName(dir.path()) + "/caf\xE9";
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    // qgetenv gives an empty array both for an unset variable and for an empty one, so this is
    // asked separately to restore the right state.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", folder);
    // Each store is built while the variable is set and takes its path from it. The results are
    // kept and checked later.
    const bool written = SettingsStore().writeKey(keyWithE(3));
    const auto read = SettingsStore().openKey();
    // Comes before the first QVERIFY, which returns on failure and would leave the changed
    // variable to the tests that follow.
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", previous);
    else
        qunsetenv("XDG_CONFIG_HOME");
    QVERIFY(written);
    QVERIFY(read.has_value());
    QCOMPARE(read->readInteger(u"E"), 3);
    const QByteArray file = folder + "/Quorvanthesoft/Calcorella.conf";
    // Looks for the file by its raw bytes, independent of the store, to prove that the folder has
    // the very name given and not a converted one.
    struct stat status {};
    const bool there = ::stat(file.constData(), &status) == 0;
    std::filesystem::remove_all(folder.toStdString()); // a name Qt cannot give back to remove
    QVERIFY2(there, file.constData());
}

// Kept lines and new values together over the size limit would make a file that no later start
// reads; the old file is kept aside and the key written alone.
void SettingsFileTest::storeMovesAsideWhatWouldOutgrowTheLimit() {
    const QTemporaryDir dir;
    const SettingsStore store(dir.filePath(QStringLiteral("Calcorella.conf")));
    // Fills the file to the limit exactly: header, then limit minus header minus 1 semicolons,
    // then a newline. That is still read, but the lines for E and Version no longer fit.
    const QByteArray notes = QByteArray(MaxSettingsFileBytes - Header.size() - 1, ';') + '\n';
    writeFile(store.filePath(), Header + notes);
    QVERIFY(store.openKey().has_value());
    QVERIFY(store.writeKey(keyWithE(0)));
    QCOMPARE(fileBytes(store.filePath() + QStringLiteral(".unreadable")), Header + notes);
    // Without the notes the new file is well under the limit, and the next start can read it.
    QCOMPARE(fileBytes(store.filePath()), serializeSettings(keyWithE(0)));
}

void SettingsFileTest::storeLeavesWhatIsNoRegularFile_data() {
    QTest::addColumn<bool>("fifo"); // otherwise a folder
    QTest::newRow("FIFO") << true;
    QTest::newRow("folder") << false;
}

// Nothing that is not a regular file is opened, so a FIFO cannot hold up start or close, nor
// replaced; the refused write is the one warning.
void SettingsFileTest::storeLeavesWhatIsNoRegularFile() {
    QFETCH(bool, fifo);
    const QTemporaryDir dir;
    const SettingsStore store(dir.filePath(QStringLiteral("Calcorella.conf")));
    QVERIFY(fifo ? makeFifo(store.filePath()) : QDir().mkpath(store.filePath()));
    const SettingsWarnings warnings;
    QVERIFY(!store.openKey().has_value());
    // Has to leave the path alone and stay silent; a warning from here would make the count at the
    // end two.
    store.deleteKey();
    QVERIFY(!store.writeKey(keyWithE(0)));
    QVERIFY(fifo ? isFifo(store.filePath()) : QFileInfo(store.filePath()).isDir());
    // QDir::System makes the list include FIFOs. One entry means that nothing was moved aside and
    // no temporary file stayed behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Calcorella.conf")});
    QCOMPARE(warnings.messages().size(), 1);
}

void SettingsFileTest::storeFollowsLinksToRegularFilesOnly_data() {
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("written");
    QTest::newRow("settings file") << Target::SettingsFile << true;
    QTest::newRow("link to a settings file") << Target::LinkToSettingsFile << true;
    // The one row where nothing can be opened and yet the write succeeds, since the old contents
    // can be moved aside first.
    QTest::newRow("file of no settings") << Target::NoSettings << true;
    QTest::newRow("nothing") << Target::Nothing << false;
    QTest::newRow("FIFO") << Target::Fifo << false;
    QTest::newRow("folder") << Target::Folder << false;
}

// Settings kept in a dotfiles folder and linked into place are read and written there; the link
// stays. A link to nothing, or to anything but a regular file, is neither read nor written
// through.
void SettingsFileTest::storeFollowsLinksToRegularFilesOnly() {
    QFETCH(Target, target);
    QFETCH(bool, written);
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dotfiles/Calcorella.conf"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("dotfiles"))));
    QString linked = file;
    // Sets up what the store's link leads to. The link to a link is made before its target exists,
    // which a symbolic link allows, and then falls through to write the same settings file.
    switch (target) {
    case Target::LinkToSettingsFile:
        linked = dir.filePath(QStringLiteral("dotfiles/current.conf"));
        QVERIFY(QFile::link(file, linked));
        [[fallthrough]];
    case Target::SettingsFile: writeFile(file, serializeSettings(keyWithE(1))); break;
    case Target::NoSettings: writeFile(file, "my notes\n"); break;
    case Target::Nothing: break;
    case Target::Fifo: QVERIFY(makeFifo(file)); break;
    case Target::Folder: QVERIFY(QDir().mkpath(file)); break;
    }
    const SettingsStore store(dir.filePath(QStringLiteral("config/Calcorella.conf")));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("config"))));
    QVERIFY(QFile::link(linked, store.filePath()));
    const bool holdsSettings =
        target == Target::SettingsFile || target == Target::LinkToSettingsFile;
    QCOMPARE(store.openKey().has_value(), holdsSettings);
    QCOMPARE(store.writeKey(keyWithE(0)), written);
    // Replacing the file at the store's path would turn the link into a plain file. Both links,
    // the store's and the one in between, must still point where they did.
    QCOMPARE(QFileInfo(store.filePath()).symLinkTarget(), linked);
    QCOMPARE(QFileInfo(linked).symLinkTarget(),
             target == Target::LinkToSettingsFile ? file : QString());
    if (written) QCOMPARE(parseSettingsFile(fileBytes(file))->readInteger(u"E"), 0);
    // The old file is set aside next to the link's target, in the dotfiles folder, not next to the
    // link.
    QCOMPARE(fileBytes(file + QStringLiteral(".unreadable")),
             target == Target::NoSettings ? QByteArray("my notes\n") : QByteArray());
    // A write through a link to nothing must not create the target, and a FIFO or folder must
    // still be what it was.
    QCOMPARE(QFileInfo::exists(file), target != Target::Nothing);
    QCOMPARE(isFifo(file), target == Target::Fifo);
    QCOMPARE(QFileInfo(file).isDir(), target == Target::Folder);
}

// A key of another layout that holds lines this program cannot read is kept aside, not deleted.
void SettingsFileTest::deleteKeepsUnreadLines() {
    const QTemporaryDir dir;
    const SettingsStore store(dir.filePath(QStringLiteral("Calcorella.conf")));
    // The unknown escape in Note makes that line unreadable, and this is why the file is moved and
    // not removed.
    const QByteArray bytes = Header + "Version=string:1\nNote=string:C:\\x\n";
    writeFile(store.filePath(), bytes);
    store.deleteKey();
    QVERIFY(!QFile::exists(store.filePath()));
    QCOMPARE(fileBytes(store.filePath() + QStringLiteral(".unreadable")), bytes);
}

// Deleting the target would leave a link to nothing, which is never written through.
void SettingsFileTest::deleteThroughLinkKeepsTheLink() {
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Calcorella.conf"));
    const SettingsStore store(dir.filePath(QStringLiteral("link.conf")));
    writeFile(file, serializeSettings(keyWithE(1)));
    QVERIFY(QFile::link(file, store.filePath()));
    store.deleteKey();
    QVERIFY(QFileInfo(store.filePath()).isSymLink());
    // The key is there but has no values. The file therefore cannot have been cut to zero bytes,
    // as an empty file opens as no key.
    const auto emptied = store.openKey();
    QVERIFY(emptied.has_value());
    QVERIFY(emptied->values().empty());
    QVERIFY(store.writeKey(keyWithE(0)));
    QCOMPARE(parseSettingsFile(fileBytes(file))->readInteger(u"E"), 0);
}

// Two windows closing at once are two writers of one file; whatever a reader meets meanwhile is
// a whole key, and nothing is left beside the file.
void SettingsFileTest::concurrentWritesKeepTheFileWhole() {
    constexpr int Rounds = 150;
    const QTemporaryDir dir;
    const SettingsStore store(dir.filePath(QStringLiteral("Calcorella.conf")));
    // The file has to exist before the threads start: the reader below counts a missing or empty
    // file as broken.
    QVERIFY(store.writeKey(keyWithE(0)));
    std::atomic<int> failures = 0;
    std::atomic<int> running = 2;
    // Failures are counted and checked in the main thread, because a QVERIFY in here would just
    // return from the lambda. The locals taken by reference outlive both threads, which are joined
    // below.
    const auto writer = [&](int e) {
        for (int round = 0; round < Rounds; ++round) {
            std::optional<SettingsKey> key = store.openKey();
            if (!key) key = SettingsKey();
            key->writeString(QStringLiteral("Version"), QStringLiteral("2"));
            key->writeInteger(QStringLiteral("E"), e);
            key->writeInteger(QStringLiteral("Round"), round);
            if (!store.writeKey(*key)) ++failures;
        }
        --running;
    };
    std::thread first(writer, 0);
    std::thread second(writer, 1);
    int broken = 0;
    while (running > 0) {
        // Reads the file's bytes directly while the writers run. Half a file would lack the
        // header, a value or part of a line, and each round writes both Version and E, so neither
        // may be missing.
        const auto read = parseSettingsDocument(fileBytes(store.filePath()));
        if (!read || holdsUnreadLines(*read) ||
            read->key.readString(u"Version") != QStringLiteral("2") || !read->key.readInteger(u"E"))
            ++broken;
    }
    // Joined before the first check: a QCOMPARE that returned early would destroy a running
    // thread, and that ends the whole program.
    first.join();
    second.join();
    QCOMPARE(broken, 0);
    QCOMPARE(failures.load(), 0);
    // Whichever thread writes last does so in its final round, so Round must be 149. E may be 0 or
    // 1, depending on who came last, and is not checked.
    QCOMPARE(store.openKey()->readInteger(u"Round"), Rounds - 1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Calcorella.conf")});
}

// Runs the tests under a QCoreApplication, so they need no display. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(SettingsFileTest)
#include "SettingsFileTest.moc"
