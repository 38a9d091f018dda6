// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/HistoryFile.h"

#include "TestPaths.h"
#include "terminal/FileLock.h"

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <mutex>
#include <ostream>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace calcorella {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::set<std::string> FileNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::path& entry : fs::directory_iterator(folder))
        names.insert(entry.filename().string());
    return names;
}

std::string Lines(int from, int to) { // "from\n...to\n"
    std::string text;
    for (int i = from; i <= to; ++i) text += std::to_string(i) + "\n";
    return text;
}

class HistoryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testpaths::TestTempPath("calcorella_history");
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path Path() const { return m_dir / "calcorella" / "history"; }

    // One session: loads, adds the lines, saves; the lines it could recall at start.
    std::vector<std::string> Session(const std::vector<std::string>& typed) {
        HistoryFile history(Path());
        std::vector<std::string> loaded = history.Load();
        for (const std::string& line : typed) history.Add(line);
        history.Save();
        m_warning = history.TakeWarning();
        return loaded;
    }

    fs::path m_dir;
    std::optional<std::string> m_warning;
};

struct SessionCase {
    std::string name;
    std::optional<std::string> before; // the file's bytes, if there is a file
    std::vector<std::string> typed;
    std::vector<std::string> loaded;
    std::string after;
};

std::ostream& operator<<(std::ostream& os, const SessionCase& c) {
    return os << c.name;
}

class HistorySessionTest : public HistoryFileTest,
                           public ::testing::WithParamInterface<SessionCase> {};

TEST_P(HistorySessionTest, LoadsAddsAndSaves) {
    const SessionCase& c = GetParam();
    if (c.before) {
        fs::create_directories(Path().parent_path());
        WriteFile(Path(), *c.before);
    }
    EXPECT_EQ(Session(c.typed), c.loaded);
    EXPECT_EQ(ReadFile(Path()), c.after);
    EXPECT_EQ(m_warning, std::nullopt);
}

std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> lines;
    for (int i = from; i <= to; ++i) lines.push_back(std::to_string(i));
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HistorySessionTest,
    ::testing::Values(
        SessionCase{"NoFileYet", std::nullopt, {"1+1"}, {}, "1+1\n"},
        SessionCase{"NothingTypedWritesNothing", std::nullopt, {}, {}, ""},
        SessionCase{"Appends", "a\nb\n", {"c"}, {"a", "b"}, "a\nb\nc\n"},
        SessionCase{"LastLineWithoutNewline", "a\nb", {"c"}, {"a", "b"}, "a\nb\nc\n"},
        SessionCase{"BlankStoredLinesDropped", "a\n\n  \nb\n", {"c"}, {"a", "b"}, "a\nb\nc\n"},
        SessionCase{"BlankTypedLinesNotKept", "a\n", {"", " ", "\t", "b"}, {"a"}, "a\nb\n"},
        SessionCase{"RepeatsNotKept", "a\n", {"a", "b", "b", "a"}, {"a"}, "a\nb\na\n"},
        SessionCase{"TooLongNotKept", "", {std::string(HistoryLineLimit + 1, '1'), "2"}, {}, "2\n"},
        // A terminal in a legacy encoding sends "café" as "caf\xE9".
        SessionCase{"NotUtf8NotKept", "", {"caf\xE9", "\xFF", "2"}, {}, "2\n"},
        SessionCase{"NulNotKept", "", {std::string("1\0", 2), "2"}, {}, "2\n"},
        SessionCase{"LongestKept",
                    "",
                    {std::string(HistoryLineLimit, '1')},
                    {},
                    std::string(HistoryLineLimit, '1') + "\n"},
        SessionCase{"Utf8Kept",
                    "\xCF\x80*2\n",
                    {"\xE2\x88\x9A"
                     "4"},
                    {"\xCF\x80*2"},
                    "\xCF\x80*2\n\xE2\x88\x9A"
                    "4\n"},
        SessionCase{"BoundedOnLoad", Lines(1, 1005), {}, Numbers(6, 1005), Lines(1, 1005)},
        SessionCase{"BoundedOnSave",
                    Lines(1, 1000),
                    {"x", "y"},
                    Numbers(1, 1000),
                    Lines(3, 1000) + "x\ny\n"}));

TEST_F(HistoryFileTest, AnotherSessionsLinesAreKept) {
    HistoryFile first(Path());
    HistoryFile second(Path());
    first.Load();
    second.Load();
    first.Add("1");
    second.Add("2");
    second.Save();
    first.Save();
    EXPECT_EQ(ReadFile(Path()), "2\n1\n");
}

// Sessions ending at the same moment: whatever the order, the file is always whole lines of
// what they typed, every session's line among them, and no temporary file stays behind. (The
// long wait keeps a busy machine from making a session pass the lock by.)
TEST_F(HistoryFileTest, SessionsEndingTogetherLeaveAWholeFile) {
    constexpr int Sessions = 8;
    constexpr int Rounds = 25;
    std::vector<std::thread> threads;
    for (int s = 0; s < Sessions; ++s) {
        threads.emplace_back([this, s] {
            for (int r = 0; r < Rounds; ++r) {
                HistoryFile history(Path(), std::chrono::seconds(60));
                history.Load();
                history.Add("s" + std::to_string(s) + "r" + std::to_string(r));
                history.Save();
                EXPECT_EQ(history.TakeWarning(), std::nullopt);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    const std::string text = ReadFile(Path());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    HistoryFile check(Path());
    const std::vector<std::string> loaded = check.Load();
    EXPECT_EQ(std::set<std::string>(loaded.begin(), loaded.end()).size(),
              static_cast<std::size_t>(Sessions * Rounds));
    for (const std::string& line : loaded) {
        EXPECT_EQ(line.front(), 's') << line;
        EXPECT_NE(line.find('r'), std::string::npos) << line;
    }
    EXPECT_EQ(check.TakeWarning(), std::nullopt);
    EXPECT_EQ(FileNames(Path().parent_path()), (std::set<std::string>{"history", "history.lock"}));
}

struct SavedTogether {
    bool firstSaved = false;
    bool secondSaved = false;
    std::optional<std::string> firstWarning;
    std::optional<std::string> secondWarning;
};

// Sessions "first" and "second" save at once: the first is held between reading the file and
// replacing it until the second has saved, or for hold at most; the second waits lockWait for
// its turn.
SavedTogether SaveTogether(const fs::path& path, std::chrono::milliseconds hold,
                           std::chrono::milliseconds lockWait) {
    std::mutex mutex;
    std::condition_variable changed;
    bool firstInside = false;
    bool secondDone = false;
    HistoryFile first(path);
    first.Load();
    first.Add("first");
    first.SetBeforeReplace([&] {
        std::unique_lock held(mutex);
        firstInside = true;
        changed.notify_all();
        changed.wait_for(held, hold, [&] { return secondDone; });
    });
    SavedTogether saved;
    std::thread firstSaving([&] { saved.firstSaved = first.Save(); });
    HistoryFile second(path, lockWait);
    second.Load();
    second.Add("second");
    {
        std::unique_lock held(mutex);
        changed.wait(held, [&] { return firstInside; });
    }
    saved.secondSaved = second.Save();
    {
        const std::lock_guard held(mutex);
        secondDone = true;
    }
    changed.notify_all();
    firstSaving.join();
    saved.firstWarning = first.TakeWarning();
    saved.secondWarning = second.TakeWarning();
    return saved;
}

// The first session is held for a while, and the second waits for its turn. Without turns the
// second's lines are lost.
TEST_F(HistoryFileTest, SessionsSavingTogetherKeepBothSessionsLines) {
    const SavedTogether saved =
        SaveTogether(Path(), std::chrono::milliseconds(300), HistoryLockWait);
    EXPECT_EQ(ReadFile(Path()), "first\nsecond\n");
    EXPECT_EQ(saved.firstWarning, std::nullopt);
    EXPECT_EQ(saved.secondWarning, std::nullopt);
}

// The first session is stopped between reading the file and replacing it for longer than the
// second waits for the lock: the second saves without its turn, and the first, going on, must
// not rename its merge over the second's lines.
TEST_F(HistoryFileTest, ASessionStalledPastTheLockWaitKeepsTheOtherSessionsLines) {
    const SavedTogether saved =
        SaveTogether(Path(), std::chrono::minutes(1), std::chrono::milliseconds(20));
    EXPECT_TRUE(saved.firstSaved);
    EXPECT_TRUE(saved.secondSaved);
    EXPECT_EQ(ReadFile(Path()), "second\nfirst\n");
    EXPECT_EQ(saved.firstWarning, std::nullopt);
    EXPECT_EQ(saved.secondWarning, std::nullopt);
}

// Another session saving each time this one is about to replace the file: this one gives up,
// leaves the other's file as it is and says so, even after the session's one warning.
TEST_F(HistoryFileTest, AFileThatKeepsChangingIsLeftAndReported) {
    fs::create_directories(Path().parent_path());
    WriteFile(Path(), "caf\xE9\n");
    HistoryFile history(Path());
    history.Load();
    ASSERT_NE(history.TakeWarning(), std::nullopt);
    history.Add("mine");
    int saves = 0;
    history.SetBeforeReplace([&] { WriteFile(Path(), "other" + std::to_string(++saves) + "\n"); });
    EXPECT_FALSE(history.Save());
    EXPECT_EQ(ReadFile(Path()), "other" + std::to_string(saves) + "\n");
    const std::optional<std::string> warning = history.TakeWarning();
    ASSERT_NE(warning, std::nullopt);
    EXPECT_NE(warning->find("not kept"), std::string::npos) << *warning;
    EXPECT_EQ(FileNames(Path().parent_path()), (std::set<std::string>{"history", "history.lock"}));
}

// A session that holds the lock and never lets go (stopped while saving) keeps no other from
// saving its lines.
TEST_F(HistoryFileTest, ALockHeldTooLongIsPassedBy) {
    fs::create_directories(Path().parent_path());
    const FileLock stuck(Path().string() + ".lock", std::chrono::milliseconds(0));
    ASSERT_TRUE(stuck.Held());
    HistoryFile history(Path(), std::chrono::milliseconds(50));
    history.Load();
    history.Add("1");
    history.Save();
    EXPECT_EQ(ReadFile(Path()), "1\n");
    EXPECT_EQ(history.TakeWarning(), std::nullopt);
}

// Nothing at the lock file's name is waited on or replaced: the lines are saved without a turn.
TEST_F(HistoryFileTest, ALockFileThatIsNoFileIsPassedBy) {
    fs::create_directories(Path().parent_path());
    const fs::path lock = Path().string() + ".lock";
    ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0);
    EXPECT_EQ(Session({"1"}), std::vector<std::string>{});
    EXPECT_EQ(ReadFile(Path()), "1\n");
    EXPECT_EQ(fs::status(lock).type(), fs::file_type::fifo);
}

// A line an earlier version stored as typed costs only itself: the others are recalled, the
// session's lines are kept, and the bad lines are not written again.
TEST_F(HistoryFileTest, SkipsLinesThatAreNotText) {
    fs::create_directories(Path().parent_path());
    WriteFile(Path(), "a\ncaf\xE9\n" + std::string(HistoryLineLimit + 1, '1') + "\nb\n");
    HistoryFile history(Path());
    EXPECT_EQ(history.Load(), (std::vector<std::string>{"a", "b"}));
    history.Add("c");
    history.Save();
    EXPECT_EQ(ReadFile(Path()), "a\nb\nc\n");
    const std::optional<std::string> warning = history.TakeWarning();
    ASSERT_NE(warning, std::nullopt);
    EXPECT_NE(warning->find("2 line(s)"), std::string::npos) << *warning;
    EXPECT_EQ(Session({"d"}), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(m_warning, std::nullopt);
}

// The file replaced keeps its mode, also at the end of a link; a new one is the user's alone.
TEST_F(HistoryFileTest, KeepsTheModeOfTheFileItReplaces) {
    constexpr fs::perms Shared = fs::perms::owner_read | fs::perms::owner_write |
                                 fs::perms::group_read | fs::perms::others_read;
    constexpr fs::perms Private = fs::perms::owner_read | fs::perms::owner_write;
    const fs::path real = m_dir / "kept-elsewhere";
    WriteFile(real, "a\n");
    fs::permissions(real, Shared);
    fs::create_directories(Path().parent_path());
    fs::create_symlink(real, Path());
    Session({"b"});
    EXPECT_EQ(fs::status(real).permissions(), Shared);
    fs::remove(Path());
    Session({"c"});
    EXPECT_EQ(fs::status(Path()).permissions(), Private);
    fs::permissions(Path(), Shared);
    Session({"d"});
    EXPECT_EQ(fs::status(Path()).permissions(), Shared);
    EXPECT_EQ(ReadFile(Path()), "c\nd\n");
}

TEST_F(HistoryFileTest, FollowsALinkToARegularFile) {
    const fs::path real = m_dir / "kept-elsewhere";
    WriteFile(real, "a\n");
    fs::create_directories(Path().parent_path());
    fs::create_symlink(real, Path());
    EXPECT_EQ(Session({"b"}), std::vector<std::string>{"a"});
    EXPECT_TRUE(fs::is_symlink(Path()));
    EXPECT_EQ(ReadFile(real), "a\nb\n");
    EXPECT_EQ(m_warning, std::nullopt);
}

TEST_F(HistoryFileTest, WarnsOnceOnly) {
    fs::create_directories(Path().parent_path());
    const std::string binary("1\0\n", 3);
    WriteFile(Path(), binary);
    HistoryFile history(Path());
    EXPECT_TRUE(history.Load().empty());
    history.Add("1");
    history.Save();
    EXPECT_NE(history.TakeWarning(), std::nullopt);
    history.Save();
    EXPECT_EQ(history.TakeWarning(), std::nullopt);
    EXPECT_EQ(ReadFile(Path()), binary);
}

TEST_F(HistoryFileTest, NoHomeMeansNoFile) {
    HistoryFile history{fs::path()};
    EXPECT_TRUE(history.Load().empty());
    EXPECT_TRUE(history.Add("1"));
    history.Save();
    EXPECT_NE(history.TakeWarning(), std::nullopt);
}

struct PathCase {
    const char* stateHome;
    const char* home;
    std::string path;
};

std::ostream& operator<<(std::ostream& os, const PathCase& c) {
    return os << (c.stateHome ? c.stateHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

class HistoryPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(HistoryPathTest, FollowsTheXdgRules) {
    EXPECT_EQ(HistoryPath(GetParam().stateHome, GetParam().home), fs::path(GetParam().path));
}

INSTANTIATE_TEST_SUITE_P(
    Table, HistoryPathTest,
    ::testing::Values(PathCase{"/s", "/h", "/s/calcorella/history"},
                      PathCase{nullptr, "/h", "/h/.local/state/calcorella/history"},
                      PathCase{"", "/h", "/h/.local/state/calcorella/history"},
                      PathCase{"relative", "/h", "/h/.local/state/calcorella/history"},
                      PathCase{"/s", nullptr, "/s/calcorella/history"},
                      PathCase{nullptr, nullptr, ""}, PathCase{nullptr, "", ""}));

} // namespace
} // namespace calcorella
