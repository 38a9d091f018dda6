// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/HistoryFile.h"

#include "TestPaths.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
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
// what they typed, and no temporary file stays behind.
TEST_F(HistoryFileTest, SessionsEndingTogetherLeaveAWholeFile) {
    constexpr int Sessions = 8;
    constexpr int Rounds = 25;
    std::vector<std::thread> threads;
    for (int s = 0; s < Sessions; ++s) {
        threads.emplace_back([this, s] {
            for (int r = 0; r < Rounds; ++r) {
                HistoryFile history(Path());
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
    for (const std::string& line : check.Load()) {
        EXPECT_EQ(line.front(), 's') << line;
        EXPECT_NE(line.find('r'), std::string::npos) << line;
    }
    EXPECT_EQ(check.TakeWarning(), std::nullopt);
    EXPECT_EQ(std::distance(fs::directory_iterator(Path().parent_path()), {}), 1);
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
    WriteFile(Path(), "\xFF\n");
    HistoryFile history(Path());
    EXPECT_TRUE(history.Load().empty());
    history.Add("1");
    history.Save();
    EXPECT_NE(history.TakeWarning(), std::nullopt);
    history.Save();
    EXPECT_EQ(history.TakeWarning(), std::nullopt);
    EXPECT_EQ(ReadFile(Path()), "\xFF\n");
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
