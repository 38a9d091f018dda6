// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file when things go wrong: a write that cannot finish leaves the previous file
// whole and readable, and a file of another layout is replaced whole at close, never merged.

#include "WindowTestSupport.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>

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

// The folder takes no new files while this lives.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path) : m_path(std::move(path)) {
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~ReadOnlyFolder() {
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Root, for one, writes there all the same.
    bool refusesWriting() const {
        QFile probe(m_path + QStringLiteral("/probe"));
        if (!probe.open(QIODevice::WriteOnly)) return true;
        probe.remove();
        return false;
    }

private:
    QString m_path;
};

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
    void init() { QFile::remove(SettingsStore::defaultFilePath()); }

    void interruptedWriteKeepsPreviousFile_data();
    void interruptedWriteKeepsPreviousFile();
    void otherLayoutIsReplacedWhole_data();
    void otherLayoutIsReplacedWhole();

private:
    ConfigFolder config;
};

void SettingsRobustnessTest::interruptedWriteKeepsPreviousFile_data() {
    QTest::addColumn<bool>("deviceFull");
    QTest::newRow("device fills up part-way") << true;
    QTest::newRow("read-only folder") << false;
}

// A close whose write cannot finish leaves the file of the previous close as it was, complete
// and readable, and nothing beside it; the store reports the failure.
void SettingsRobustnessTest::interruptedWriteKeepsPreviousFile() {
    QFETCH(bool, deviceFull);
    {
        const auto form = openMainForm();
        form->findChild<QAction*>(QStringLiteral("N3"))->trigger();
        form->close();
    }
    const QByteArray previous = storedBytes();
    QVERIFY(previous.size() > 100);
    const auto form = openMainForm();
    QCOMPARE(static_cast<int>(form->Settings.NumeralStyle), 2);
    form->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    SettingsKey key = *SettingsStore().openKey();
    key.writeInteger(QStringLiteral("Numeral"), 1);
    if (deviceFull) {
        const FileSizeLimit limit(64);
        form->close();
        QVERIFY(!SettingsStore().writeKey(key));
    } else {
        const ReadOnlyFolder folder(settingsFolder());
        if (!folder.refusesWriting()) QSKIP("this user writes into read-only folders");
        form->close();
        QVERIFY(!SettingsStore().writeKey(key));
    }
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
    const auto form = openMainForm();
    QVERIFY(!QFile::exists(SettingsStore::defaultFilePath()));
    QCOMPARE(static_cast<int>(form->Settings.NumeralStyle), 0);
    if (whileRunning) storeBytes(otherLayout(version));
    form->close();
    const auto key = SettingsStore().openKey();
    QVERIFY(key.has_value());
    QCOMPARE(valueNames(*key), EightValues);
    QCOMPARE(key->readString(u"Version"), QStringLiteral("2"));
    QCOMPARE(key->readInteger(u"E"), 1);
    QCOMPARE(key->readInteger(u"Numeral"), 0);
    QCOMPARE(key->readInteger(u"Color"), 0x305040);
}

QTEST_MAIN(SettingsRobustnessTest)
#include "SettingsRobustnessTest.moc"
