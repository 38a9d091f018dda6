// SPDX-License-Identifier: GPL-3.0-or-later
// calcorella-cli at a terminal: line editing, recall, completion, Ctrl+C, Ctrl+D, Ctrl+Z and the
// signals that end a session, and the history kept between runs, driven through a
// pseudo-terminal.

#include "PtyRun.h"
#include "TestPaths.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using ptytest::PtyCommand;
using ptytest::PtyRun;

constexpr std::string_view Enter = "\r";
constexpr std::string_view Up = "\x1B[A";
constexpr std::string_view Left = "\x1B[D";
constexpr std::string_view Tab = "\t";
constexpr std::string_view CtrlC = "\x03";
constexpr std::string_view CtrlD = "\x04";
constexpr std::string_view CtrlZ = "\x1A";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test has a home, a state folder and an empty inputrc of its own, so neither the
// machine's key bindings nor an earlier test's history can change what it sees.
class CliInteractiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testpaths::TestTempPath("calcorella_pty");
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "home");
        fs::create_directories(m_dir / "state");
        std::ofstream(m_dir / "inputrc");
    }

    void TearDown() override {
        std::error_code ec;
        fs::permissions(HistoryFile(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_dir, ec);
    }

    fs::path HistoryFile() const { return m_dir / "state" / "calcorella" / "history"; }
    fs::path ErrorFile() const { return m_dir / "stderr"; }
    std::string Errors() const { return ReadFile(ErrorFile()); }

    PtyCommand JobCommand() const {
        PtyCommand command = Command();
        command.jobControl = true;
        return command;
    }

    PtyCommand Command(std::vector<std::string> args = {}) const {
        PtyCommand command;
        command.args = std::move(args);
        command.environment = {{"TERM", "xterm"},
                               {"LC_ALL", "C.UTF-8"},
                               {"INPUTRC", (m_dir / "inputrc").string()},
                               {"HOME", (m_dir / "home").string()},
                               {"XDG_STATE_HOME", (m_dir / "state").string()}};
        command.unset = {"NO_COLOR"};
        command.errorFile = ErrorFile().string();
        return command;
    }

    // Types one line after the prompt and waits for its answer.
    static void EnterLine(PtyRun& run, std::string_view keys, std::string_view answer) {
        ASSERT_TRUE(run.Expect("? ")) << run.Screen();
        run.Type(keys);
        run.Type(Enter);
        ASSERT_TRUE(run.Expect(answer)) << run.Screen();
    }

    // Ctrl+D at the next prompt; the exit status.
    static int End(PtyRun& run) {
        EXPECT_TRUE(run.Expect("? ")) << run.Screen();
        run.Type(CtrlD);
        return run.Finish();
    }

    fs::path m_dir;
};

TEST_F(CliInteractiveTest, EditsAndRecallsTheLine) {
    PtyRun run(Command());
    EnterLine(run, "2+3", "= 5");
    std::string keys(Up);
    for (int i = 0; i < 3; ++i) keys += Left;
    // The recalled "2+3" with the caret moved to its start: "10*2+3".
    EnterLine(run, keys + "10*", "= 23");
    EXPECT_EQ(End(run), 0);
    EXPECT_EQ(Errors(), "");
}

TEST_F(CliInteractiveTest, CtrlCClearsTheLineAndKeepsTheSession) {
    PtyRun run(Command());
    EnterLine(run, "x=7", "= 7");
    ASSERT_TRUE(run.Expect("? "));
    run.Type("1+");
    ASSERT_TRUE(run.Expect("1+"));
    run.Type(CtrlC);
    // Had the line stayed, "1+x*2" would give 15.
    EnterLine(run, "x*2", "= 14");
    EnterLine(run, "ans+x", "= 21");
    EXPECT_EQ(End(run), 0);
}

TEST_F(CliInteractiveTest, CtrlDEndsOnlyAnEmptyLine) {
    PtyRun run(Command());
    ASSERT_TRUE(run.Expect("? "));
    run.Type("1+2");
    run.Type(CtrlD);
    run.Type(Enter);
    ASSERT_TRUE(run.Expect("= 3")) << run.Screen();
    EXPECT_EQ(End(run), 0);
}

struct CompletionCase {
    std::string name;
    std::vector<std::string> before; // lines entered first
    std::string keys;                // Tab among them
    std::string answer;
};

std::ostream& operator<<(std::ostream& os, const CompletionCase& c) {
    return os << c.name;
}

class CliCompletionTest : public CliInteractiveTest,
                          public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CliCompletionTest, TabCompletesKnownNames) {
    const CompletionCase& c = GetParam();
    PtyRun run(Command());
    for (const std::string& line : c.before) EnterLine(run, line, "= ");
    EnterLine(run, c.keys, c.answer);
    EXPECT_EQ(End(run), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CliCompletionTest,
    ::testing::Values(CompletionCase{"FunctionGetsItsParenthesis", {}, "sqr\t16)", "= 4"},
                      CompletionCase{"CaseFolded", {}, "SQR\t9)", "= 3"},
                      CompletionCase{"Constant", {}, "eul\t-euler", "= 0"},
                      CompletionCase{"Ans", {"20"}, "an\t+1", "= 21"},
                      CompletionCase{"UserVariable", {"myvar=3"}, "myv\t*2", "= 6"},
                      CompletionCase{
                          "VariableOfThisSession", {"rate=2", "ratio=5"}, "rati\t+1", "= 6"}));

TEST_F(CliInteractiveTest, SecondTabListsTheChoices) {
    PtyRun run(Command());
    ASSERT_TRUE(run.Expect("? "));
    run.Type("sq");
    run.Type(Tab);
    run.Type(Tab);
    ASSERT_TRUE(run.Expect("sqdev(")) << run.Screen();
    ASSERT_TRUE(run.Expect("sqrt(")) << run.Screen();
    run.Type("r");
    run.Type(Tab);
    run.Type("4)");
    run.Type(Enter);
    ASSERT_TRUE(run.Expect("= 2")) << run.Screen();
    EXPECT_EQ(End(run), 0);
}

TEST_F(CliInteractiveTest, SecondRunRecallsTheFirstRunsLastLine) {
    {
        PtyRun first(Command());
        EnterLine(first, "1+1", "= 2");
        EnterLine(first, "6*7", "= 42");
        ASSERT_EQ(End(first), 0);
    }
    PtyRun second(Command());
    EnterLine(second, std::string(Up), "= 42");
    EXPECT_EQ(End(second), 0);
    EXPECT_EQ(Errors(), "");
}

TEST_F(CliInteractiveTest, HistoryKeepsNeitherEmptyLinesNorRepeats) {
    PtyRun run(Command());
    EnterLine(run, "6*7", "= 42");
    ASSERT_TRUE(run.Expect("? "));
    run.Type(Enter);
    EnterLine(run, "6*7", "= 42");
    EnterLine(run, "2+", "Wrong Place");
    EnterLine(run, "   ", "! ");
    EnterLine(run, "1", "= 1");
    ASSERT_EQ(End(run), 0);
    EXPECT_EQ(ReadFile(HistoryFile()), "6*7\n2+\n1\n");
}

// After Ctrl+Z and fg the prompt and the line come back, and so does line editing: the arrow
// moves the caret instead of being echoed.
TEST_F(CliInteractiveTest, CtrlZAndFgGiveTheLineBack) {
    PtyRun run(JobCommand());
    EnterLine(run, "x=7", "= 7");
    ASSERT_TRUE(run.Expect("? "));
    run.Type("1+x");
    ASSERT_TRUE(run.Expect("1+x"));
    run.Type(CtrlZ);
    ASSERT_TRUE(run.Expect("[stopped]")) << run.Screen();
    ASSERT_TRUE(run.Expect("? 1+x")) << run.Screen();
    run.Type(std::string(Left) + std::string(Left) + "2");
    ASSERT_TRUE(run.Expect("2+x")) << run.Screen();
    run.Type(Enter);
    ASSERT_TRUE(run.Expect("= 19")) << run.Screen();
    EXPECT_EQ(End(run), 0);
    EXPECT_TRUE(run.Expect("[line mode]")) << run.Screen();
}

// SIGHUP (a shell passes it on when its terminal closes) and SIGTERM end the session as Ctrl+D
// does, the terminal back in line mode and the lines kept, and then by the same signal.
class CliEndingSignalTest : public CliInteractiveTest, public ::testing::WithParamInterface<int> {};

TEST_P(CliEndingSignalTest, KeepsTheLinesAndEndsByTheSignal) {
    PtyRun run(JobCommand());
    EnterLine(run, "6*7", "= 42");
    ASSERT_TRUE(run.Expect("? "));
    run.Type("1+");
    ASSERT_TRUE(run.Expect("1+"));
    run.SignalProgram(GetParam());
    ASSERT_TRUE(run.Expect("[line mode]")) << run.Screen();
    EXPECT_EQ(run.Finish(), 128 + GetParam());
    EXPECT_EQ(ReadFile(HistoryFile()), "6*7\n");
    EXPECT_EQ(Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, CliEndingSignalTest, ::testing::Values(SIGHUP, SIGTERM));

// The terminal itself closing: the program leads its session, so the hangup comes to it.
TEST_F(CliInteractiveTest, ClosedTerminalKeepsTheLines) {
    PtyRun run(Command());
    EnterLine(run, "6*7", "= 42");
    ASSERT_TRUE(run.Expect("? "));
    run.Hangup();
    EXPECT_EQ(run.Finish(), 128 + SIGHUP);
    EXPECT_EQ(ReadFile(HistoryFile()), "6*7\n");
    EXPECT_EQ(Errors(), "");
}

// A line that is not UTF-8 (typed at a terminal in a legacy encoding, stored by an earlier
// version) is skipped with one warning, not the whole file, and is not written again.
TEST_F(CliInteractiveTest, StoredLinesThatAreNotUtf8CostOnlyThemselves) {
    fs::create_directories(HistoryFile().parent_path());
    std::ofstream(HistoryFile(), std::ios::binary) << "1+\xFF\xFE\n6*7\n";
    {
        PtyRun run(Command());
        EnterLine(run, std::string(Up), "= 42");
        EnterLine(run, "5", "= 5");
        EXPECT_EQ(End(run), 0);
    }
    EXPECT_EQ(ReadFile(HistoryFile()), "6*7\n5\n");
    const std::string errors = Errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    PtyRun again(Command());
    EnterLine(again, std::string(Up) + std::string(Up), "= 42");
    EXPECT_EQ(End(again), 0);
    EXPECT_EQ(Errors(), "");
}

// A history file that cannot be used: the session works as without one, the file stays as it
// was, and standard error has one warning.
struct UnusableHistoryCase {
    std::string name;
    void (*make)(const fs::path& history);
};

std::ostream& operator<<(std::ostream& os, const UnusableHistoryCase& c) {
    return os << c.name;
}

class CliUnusableHistoryTest : public CliInteractiveTest,
                               public ::testing::WithParamInterface<UnusableHistoryCase> {};

// What stands at the path and at its folder: a file's bytes and permissions, or a mark.
std::string Snapshot(const fs::path& path) {
    std::string shot;
    for (const fs::path& p : {path, path.parent_path()}) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(p, ec);
        switch (status.type()) {
        case fs::file_type::directory: shot += "(folder)"; break;
        case fs::file_type::fifo: shot += "(fifo)"; break;
        case fs::file_type::symlink:
            shot += "(link to " + fs::read_symlink(p).string() + ")";
            break;
        case fs::file_type::regular:
            shot += ReadFile(p) + "|" + std::to_string(static_cast<int>(status.permissions()));
            break;
        default: shot += "(nothing)"; break;
        }
        shot += "\n";
    }
    return shot;
}

TEST_P(CliUnusableHistoryTest, ChangesNothingButOneWarning) {
    fs::create_directories(HistoryFile().parent_path());
    GetParam().make(HistoryFile());
    const std::string before = Snapshot(HistoryFile());
    PtyRun run(Command());
    EnterLine(run, "2*3", "= 6");
    EnterLine(run, std::string(Up) + "+1", "= 7");
    EXPECT_EQ(End(run), 0);
    EXPECT_EQ(Snapshot(HistoryFile()), before);
    const std::string errors = Errors();
    EXPECT_EQ(errors.rfind("calcorella-cli: ", 0), 0u) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, CliUnusableHistoryTest,
    ::testing::Values(
        UnusableHistoryCase{"ReadOnly",
                            [](const fs::path& p) {
                                WriteBytes(p, "6*7\n");
                                fs::permissions(p, fs::perms::owner_read | fs::perms::group_read);
                            }},
        UnusableHistoryCase{"NulBytes",
                            [](const fs::path& p) { WriteBytes(p, std::string("1\0\0\n", 4)); }},
        UnusableHistoryCase{"Folder", [](const fs::path& p) { fs::create_directory(p); }},
        // Opening a FIFO would wait for a writer: it must not even be opened.
        UnusableHistoryCase{"Fifo", [](const fs::path& p) { mkfifo(p.c_str(), 0600); }},
        UnusableHistoryCase{"DanglingLink",
                            [](const fs::path& p) { fs::create_symlink(p.string() + ".gone", p); }},
        UnusableHistoryCase{"FolderCannotBeMade", [](const fs::path& p) {
                                fs::remove(p.parent_path());
                                WriteBytes(p.parent_path(), "a file, not a folder\n");
                            }}));

} // namespace
