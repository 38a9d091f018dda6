// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file when things go wrong: a write that cannot finish leaves the previous file
// whole and readable, and a file of another layout is replaced whole at close, never merged.
// What cannot be read is never destroyed, and nothing but a regular file is opened.

#include "settings/SettingsStore.h"
#include "tests/console/WindowTestSupport.h"
#include "tests/settings/SettingsWarnings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace windowtest;
using calcorella::SettingsKey;
using calcorella::SettingsStore;

namespace {

const QStringList EightValues{"Version",  "E",        "Numeral",   "Color",
                              "FontName", "FontSize", "FontColor", "FontStyle"};

QString settingsFolder() {
    return QFileInfo(SettingsStore::defaultFilePath()).absolutePath();
}

QByteArray storedBytes() {
    QFile file(SettingsStore::defaultFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void storeBytes(const QByteArray& bytes) {
    QDir().mkpath(settingsFolder());
    QFile file(SettingsStore::defaultFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList valueNames(const SettingsKey& key) {
    QStringList names;
    for (const calcorella::StoredValue& value : key.values()) names << value.name;
    return names;
}

QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

// Files of this process stop growing at bytes, as on a device that fills up: a write beyond
// ends part-way with an error (the signal that would end the process is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : m_signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_signal)(int);
};

// No file can be opened while this lives, as when the folder takes no new files; permissions
// would not stop root, who runs the tests in CI, but the limit on descriptors does.
class NoFileOpens {
public:
    NoFileOpens() {
        getrlimit(RLIMIT_NOFILE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = lowestFreeDescriptor();
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~NoFileOpens() { setrlimit(RLIMIT_NOFILE, &m_old); }
    NoFileOpens(const NoFileOpens&) = delete;
    NoFileOpens& operator=(const NoFileOpens&) = delete;

private:
    static rlim_t lowestFreeDescriptor() {
        const int fd = ::open("/dev/null", O_RDONLY);
        ::close(fd);
        return static_cast<rlim_t>(fd);
    }

    rlimit m_old{};
};

bool isFifo(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

QStringList folderEntries() {
    return QDir(settingsFolder())
        .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A complete key of the current layout, as the user last closed the window.
const QByteArray UserKey = "[\\Software\\Quorvanthesoft\\Calcorella]\nVersion=string:2\n"
                           "E=dword:00000000\nNumeral=dword:00000001\nColor=dword:00112233\n"
                           "FontName=string:Courier\nFontSize=dword:0000000c\n"
                           "FontColor=dword:00445566\nFontStyle=dword:00000000\n";

// The old program's key, with values this program does not know and one of another type.
QByteArray otherLayout(const QByteArray& version) {
    QByteArray bytes = "[\\Software\\Quorvanthesoft\\Calcorella]\n";
    if (!version.isEmpty()) bytes += "Version=" + version + '\n';
    return bytes + "E=dword:00000000\nNumeral=dword:00000001\nOldWindow=dword:00000005\n"
                   "OldName=string:kept\nColor=hex:01,02\n";
}

} // namespace

class SettingsRobustnessTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QDir(settingsFolder()).removeRecursively(); }

    void interruptedWriteKeepsPreviousFile_data();
    void interruptedWriteKeepsPreviousFile();
    void otherLayoutIsReplacedWhole_data();
    void otherLayoutIsReplacedWhole();
    void unreadLinesOutliveTheWindow();
    void fileOfNoSettingsIsMovedAside_data();
    void fileOfNoSettingsIsMovedAside();
    void fifoIsNeverOpened();

private:
    ConfigFolder config;
};

void SettingsRobustnessTest::interruptedWriteKeepsPreviousFile_data() {
    QTest::addColumn<bool>("deviceFull"); // otherwise no file can be opened
    QTest::newRow("device fills up part-way") << true;
    QTest::newRow("no file can be opened") << false;
}

// A close whose write cannot finish leaves the file of the previous close as it was, complete
// and readable, and nothing beside it; the store reports the failure, and the close logs it.
void SettingsRobustnessTest::interruptedWriteKeepsPreviousFile() {
    QFETCH(bool, deviceFull);
    {
        const auto form = openMainWindow();
        form->findChild<QAction*>(QStringLiteral("N3"))->trigger();
        form->close();
    }
    const QByteArray previous = storedBytes();
    QVERIFY(previous.size() > 100);
    const auto form = openMainWindow();
    QCOMPARE(static_cast<int>(form->display().NumeralStyle), 2);
    form->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    SettingsKey key = *SettingsStore().openKey();
    key.writeInteger(QStringLiteral("Numeral"), 1);
    const SettingsWarnings warnings;
    if (deviceFull) {
        const FileSizeLimit limit(64);
        form->close();
        QVERIFY(!SettingsStore().writeKey(key));
    } else {
        const NoFileOpens noFiles;
        form->close();
        QVERIFY(!SettingsStore().writeKey(key));
    }
    QCOMPARE(warnings.messages().size(), 2);
    QVERIFY(warnings.messages().front().contains(SettingsStore::defaultFilePath()));
    QCOMPARE(storedBytes(), previous);
    const auto stored = SettingsStore().openKey();
    QVERIFY(stored.has_value());
    QCOMPARE(valueNames(*stored), EightValues);
    QCOMPARE(stored->readInteger(u"Numeral"), 2);
    QCOMPARE(QDir(settingsFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Calcorella.conf")});
}

void SettingsRobustnessTest::otherLayoutIsReplacedWhole_data() {
    QTest::addColumn<QByteArray>("version"); // empty: no "Version" value
    QTest::addColumn<bool>("whileRunning");  // the file appears after start-up
    for (const bool whileRunning : {false, true}) {
        const char* when = whileRunning ? "while running" : "at start-up";
        QTest::addRow("Version 1, %s", when) << QByteArray("string:1") << whileRunning;
        QTest::addRow("Version 3, %s", when) << QByteArray("string:3") << whileRunning;
        QTest::addRow("no Version, %s", when) << QByteArray() << whileRunning;
        QTest::addRow("Version as integer, %s", when) << QByteArray("dword:2") << whileRunning;
    }
}

// A key of another layout is deleted at start-up and never read; whenever it is found, the
// close writes a key of exactly the eight values of this run, keeping nothing of the old one.
void SettingsRobustnessTest::otherLayoutIsReplacedWhole() {
    QFETCH(QByteArray, version);
    QFETCH(bool, whileRunning);
    if (!whileRunning) storeBytes(otherLayout(version));
    const auto form = openMainWindow();
    QVERIFY(!QFile::exists(SettingsStore::defaultFilePath()));
    QCOMPARE(static_cast<int>(form->display().NumeralStyle), 0);
    if (whileRunning) storeBytes(otherLayout(version));
    form->close();
    const auto key = SettingsStore().openKey();
    QVERIFY(key.has_value());
    // A value keeps the line of the old one of its name.
    QCOMPARE(sorted(valueNames(*key)), sorted(EightValues));
    QCOMPARE(key->readString(u"Version"), QStringLiteral("2"));
    QCOMPARE(key->readInteger(u"E"), 1);
    QCOMPARE(key->readInteger(u"Numeral"), 0);
    QCOMPARE(key->readInteger(u"Color"), 0x305040);
}

// A line the reader does not accept costs nothing but itself: the values around it are read,
// and it stays, with another program's value that is not UTF-8, byte for byte at close.
void SettingsRobustnessTest::unreadLinesOutliveTheWindow() {
    const QByteArray kept = "Note=string:C:\\Fonts\\x\nTheirs=string:caf\xE9\n";
    storeBytes(UserKey + kept);
    const auto form = openMainWindow();
    QCOMPARE(static_cast<int>(form->display().ExpSymbol), 0);
    QCOMPARE(static_cast<int>(form->display().NumeralStyle), 1);
    QCOMPARE(form->console()->font().family(), QStringLiteral("Courier"));
    form->findChild<QAction*>(QStringLiteral("N3"))->trigger();
    form->close();
    const QByteArray written = storedBytes();
    QVERIFY2(written.endsWith("\n" + kept), written.constData());
    QCOMPARE(valueNames(*SettingsStore().openKey()), EightValues);
    QCOMPARE(SettingsStore().openKey()->readInteger(u"Numeral"), 2);
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("Calcorella.conf")});
}

void SettingsRobustnessTest::fileOfNoSettingsIsMovedAside_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("notes without the header") << QByteArray("Color is 00112233\n");
    QTest::newRow("over the size limit") << UserKey + QByteArray(64 * 1024, ';') + '\n';
}

// A file that cannot be read as settings at all starts the window with the defaults; the close
// keeps it under another name before it writes a new one.
void SettingsRobustnessTest::fileOfNoSettingsIsMovedAside() {
    QFETCH(QByteArray, bytes);
    storeBytes(bytes);
    const auto form = openMainWindow();
    QCOMPARE(static_cast<int>(form->display().NumeralStyle), 0);
    const SettingsWarnings warnings;
    form->close();
    QCOMPARE(warnings.messages().size(), 1);
    QFile aside(SettingsStore::defaultFilePath() + QStringLiteral(".unreadable"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), bytes);
    QCOMPARE(valueNames(*SettingsStore().openKey()), EightValues);
}

// A FIFO at the settings path holds up neither start nor close: the window starts with the
// defaults, writes nothing, and says so once.
void SettingsRobustnessTest::fifoIsNeverOpened() {
    QDir().mkpath(settingsFolder());
    QVERIFY(::mkfifo(QFile::encodeName(SettingsStore::defaultFilePath()).constData(), 0600) == 0);
    const SettingsWarnings warnings;
    const auto form = openMainWindow();
    QCOMPARE(static_cast<int>(form->display().ExpSymbol), 1);
    QCOMPARE(static_cast<int>(form->display().NumeralStyle), 0);
    form->findChild<QAction*>(QStringLiteral("N3"))->trigger();
    form->close();
    QVERIFY(isFifo(SettingsStore::defaultFilePath()));
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("Calcorella.conf")});
    QCOMPARE(warnings.messages().size(), 1);
}

QTEST_MAIN(SettingsRobustnessTest)
#include "SettingsRobustnessTest.moc"
