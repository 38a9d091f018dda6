// SPDX-License-Identifier: GPL-3.0-or-later
// Random lines, from raw UTF-16 (lone surrogates included) to soups of the language's own pieces:
// every line must end in results or in messages on tokens, tokens must view the working text in
// order, and letter case must not change the tokens.

#include "EngineTestSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace mec::test {
namespace {

// Random lines go through the engine in three ways: raw code units, lines built to be accepted,
// and built lines damaged by up to three edits. Raw and damaged lines share one checker, which
// runs a twin engine on the upper-cased line and compares outcome, tokens and results. Built lines
// must parse and give a predictable number of results. The seeds are fixed, but engines live for a
// whole test, so a failing line may depend on variables and "ans" left by the lines before it.
constexpr std::array<std::u16string_view, 12> Messages{
    msg::WrongWord,       msg::WrongNumber, msg::WrongOperator, msg::UnknownIden,
    msg::OverflowIden,    msg::WrongPlace,  msg::MissingOpen,   msg::MissingClose,
    msg::ParamDeficiency, msg::TooParam,    msg::TooParamLeft,  msg::TooParamRight};

constexpr std::array<std::u16string_view, 48> Pieces{
    u"1",        u"2.5",    u"0",        u"7#-3",     u"1\u1D3130",
    u"30\u00B0", u"\u06F4", u" ",        u"+",        u"-",
    u"*",        u"/",      u"^",        u"*/",       u"~/",
    u"\u221A",   u"||",     u"++",       u"**",       u"--",
    u"^^",       u"//",     u"\\\\",     u"*^",       u"(",
    u")",        u",",      u";",        u"=",        u"x",
    u"y",        u"ans",    u"sum",      u"sin",      u"logb",
    u"triangle", u"max",    u"vars",     u"\u00B2",   u"\u207B\u00B9",
    u"pi",       u"\u03C0", u"maxfloat", u"minfloat", u"#",
    u"\u00D7",   u"\u00B7", u"$"};

std::u16string upperCased(std::u16string line) {
    for (char16_t& c : line)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    return line;
}

// Owns the token's characters, because the engine's token only views its working text. The
// defaulted comparison goes by content, not address, so tokens of two engines can be equal.
struct TokenCopy {
    std::u16string text;
    std::u16string_view emsg;
    char16_t name;
    bool operator==(const TokenCopy&) const = default;
};

std::vector<TokenCopy> tokensOf(const Engine& engine) {
    std::vector<TokenCopy> tokens;
    for (int k = 1; k <= engine.TokenCount; ++k) {
        const TToken& t = engine.Tokens[k];
        tokens.push_back({std::u16string(t.text), t.emsg, t.name});
    }
    return tokens;
}

// Compares by content; a message the engine can give must be listed in Messages, or the checker
// fails on it.
bool isKnownMessage(std::u16string_view m) {
    return std::any_of(Messages.begin(), Messages.end(),
                       [m](std::u16string_view known) { return known == m; });
}

// Checks what every parse must leave behind, then evaluates a successful line. The twin engine
// gets every line upper-cased: names are read without regard to case, so its tokens and results
// must be the same.
void checkLine(Engine& engine, Engine& twin, const std::u16string& line) {
    engine.ExprText = line;
    const bool ok = engine.ParseExpression();
    ASSERT_LE(engine.TokenCount, MaxTokens);
    if (engine.TokenCount > 0) {
        // Finds the start of the working text from the first token, which must sit on the first
        // non-blank. For "  2+3" first is 2, so base lies two units before that token's text and
        // offsets count from the line's start.
        const auto first = line.find_first_not_of(u' ');
        ASSERT_NE(first, std::u16string::npos);
        const char16_t* base = engine.Tokens[1].text.data() - first;
        const char16_t* end = base;
        for (int k = 1; k <= engine.TokenCount; ++k) {
            const TToken& t = engine.Tokens[k];
            ASSERT_FALSE(t.text.empty());
            // Here end is one past the previous token: gaps for blanks or dropped semicolons are
            // fine, overlap or going backwards is not.
            ASSERT_GE(t.text.data(), end);
            const auto offset = static_cast<std::size_t>(t.text.data() - base);
            ASSERT_LE(offset + t.text.size(), line.size());
            end = t.text.data() + t.text.size();
            ASSERT_TRUE(t.emsg.empty() || isKnownMessage(t.emsg));
        }
    }
    // The twin must see every line, refused ones too, because a failed line can still define a
    // variable. Skipping one would let the two variable tables drift apart.
    twin.ExprText = upperCased(line);
    ASSERT_EQ(twin.ParseExpression(), ok) << utf8(line);
    ASSERT_TRUE(tokensOf(twin) == tokensOf(engine)) << utf8(line);
    const bool anyMessage =
        std::any_of(engine.Tokens.begin() + 1, engine.Tokens.begin() + 1 + engine.TokenCount,
                    [](const TToken& t) { return !t.emsg.empty(); });
    if (!ok) {
        // A line of blanks makes no token that could carry a message, so failing without one is
        // accepted only when there are no tokens.
        const bool silent = engine.TokenCount == 0;
        ASSERT_TRUE(anyMessage || silent) << utf8(line);
        return;
    }
    ASSERT_FALSE(anyMessage) << utf8(line);
    engine.EvaluateExpression();
    twin.EvaluateExpression();
    ASSERT_GE(engine.ResultCount, 1) << utf8(line);
    ASSERT_LE(engine.ResultCount, MaxResults);
    ASSERT_GE(engine.StackTop, 0);
    ASSERT_EQ(twin.ResultCount, engine.ResultCount) << utf8(line);
    // Results count from 1, like tokens. A plain == would reject NaN against NaN, which these
    // lines can produce.
    for (int i = 1; i <= engine.ResultCount; ++i)
        ASSERT_TRUE(sameValue(twin.Results[i], engine.Results[i])) << utf8(line);
}

TEST(RandomInput, RawCodeUnits) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> length(0, 300);
    std::uniform_int_distribution<int> unit(0, 0xFFFF);
    std::uniform_int_distribution<int> ascii(0x20, 0x7E);
    Engine engine;
    Engine twin;
    for (int n = 0; n < 20000; ++n) {
        std::u16string line(static_cast<std::size_t>(length(random)), u' ');
        // Odd rounds draw from all 16-bit units, even rounds from printable ASCII. The
        // distributions use int because the standard does not allow char16_t there.
        for (char16_t& c : line) c = static_cast<char16_t>(n % 2 ? unit(random) : ascii(random));
        checkLine(engine, twin, line);
        // A failed ASSERT returns from checkLine only, so the loop has to stop itself.
        if (testing::Test::HasFatalFailure()) return;
    }
}

// Builds lines that the language accepts: statements of nested terms, operators, function calls
// with the right argument counts, superscript powers and assignments.
class LineGenerator {
public:
    // Keeps a reference, so the random engine must outlive the generator. Draws made elsewhere
    // from the same engine change the lines that follow.
    explicit LineGenerator(std::mt19937& random) : m_random(random) {}

    std::u16string line(int& statements) {
        m_out.clear();
        statements = pick(1, 3);
        for (int i = 1; i <= statements; ++i) {
            if (i > 1) m_out += u';';
            // A group assignment is written only as the last statement, with nothing behind its
            // parenthesis: "x=(1,2)+1" would be refused. It counts as one statement, since
            // "x=(1,2)" gives one result.
            if (i == statements && chance(5)) {
                m_out += u"x=(";
                expression(2);
                m_out += u',';
                expression(2);
                m_out += u')';
                continue;
            }
            if (chance(25)) m_out += Targets[pick(0, Targets.size() - 1)];
            expression(0);
        }
        return m_out;
    }

private:
    static constexpr std::array<std::u16string_view, 3> Targets{u"x=", u"y=", u"ans="};
    // With 0, 1#308 and minfloat among the operands, evaluation also meets division by zero,
    // overflow and NaN.
    static constexpr std::array<std::u16string_view, 12> Numbers{
        u"0",  u"1",     u"2.5",      u"1#3", u"1\u1D31-2", u"30\u00B0", u"\u06F4\u06F2",
        u".5", u"1#308", u"minfloat", u"pi",  u"ans"};
    static constexpr std::array<std::u16string_view, 19> Binary{
        u"+",    u"-",  u"*",   u"/",   u"*/", u"~/", u"^",  u"^/", u"/^", u"//",
        u"\\\\", u"*^", u"/\\", u"\\/", u"||", u"++", u"**", u"--", u"^^"};
    static constexpr std::array<std::u16string_view, 3> Prefix{u"-", u"\u221A", u"||"};
    static constexpr std::array<std::u16string_view, 4> Powers{u"\u00B2", u"\u207B\u00B9",
                                                               u"\u00B3\u0387\u2075", u"\u2070"};

    // Both ends are included, hence the size() - 1 at the calls that index a table.
    int pick(int low, std::size_t high) {
        return std::uniform_int_distribution<int>(low, static_cast<int>(high))(m_random);
    }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    void expression(int depth) {
        term(depth);
        while (depth < 4 && chance(45)) {
            // The blanks keep neighbouring operators apart: a binary "||" directly before a prefix
            // "||" would scan as one malformed "||||".
            m_out += u' ';
            m_out += Binary[pick(0, Binary.size() - 1)];
            m_out += u' ';
            term(depth + 1);
        }
    }

    void term(int depth) {
        // Ends the recursion: nested terms are at least one level deeper, and beyond level 4 only
        // a number is written.
        switch (depth > 4 ? 0 : pick(0, 6)) {
        case 0: m_out += Numbers[pick(0, Numbers.size() - 1)]; break;
        case 1: m_out += chance(50) ? u"x" : u"y"; break;
        case 2:
            m_out += u'(';
            expression(depth + 1);
            m_out += u')';
            if (chance(50)) m_out += Powers[pick(0, Powers.size() - 1)];
            break;
        case 3:
            m_out += Prefix[pick(0, Prefix.size() - 1)];
            m_out += u' ';
            term(depth + 1);
            break;
        case 4: call(depth); break;
        case 5:
            // Side by side means multiplication, as in "2 3" = 6, and the blank keeps two numbers
            // from joining into 23. If the second term starts with a prefix minus, the pair reads
            // as a subtraction, which is accepted too.
            term(depth + 1);
            m_out += u' ';
            term(depth + 1);
            break;
        default:
            m_out += u"2";
            m_out += Powers[pick(0, Powers.size() - 1)];
            break;
        }
    }

    void call(int depth) {
        const int index = pick(1, IdenCount);
        m_out += IdenTable[index].name;
        m_out += u'(';
        // A para of -1 leaves the count open, so one to four arguments are written. Otherwise the
        // count must be exact, or the parse fails.
        const int count = IdenTable[index].para == -1 ? pick(1, 4) : IdenTable[index].para;
        for (int i = 0; i < count; ++i) {
            if (i > 0) m_out += u',';
            expression(depth + 1);
        }
        m_out += u')';
    }

    std::mt19937& m_random;
    std::u16string m_out;
};

TEST(RandomInput, GeneratedLinesParseAndEvaluate) {
    std::mt19937 random(54321);
    LineGenerator generator(random);
    Engine engine;
    // The generator uses x and y as operands from the first line on, and an unknown name would
    // fail the parse.
    run(engine, u"x=1.5;y=-2");
    int evaluated = 0;
    for (int n = 0; n < 30000; ++n) {
        int statements = 0;
        const std::u16string line = generator.line(statements);
        if (line.size() > MaxInput) continue;
        engine.ExprText = line;
        ASSERT_TRUE(engine.ParseExpression()) << utf8(line);
        engine.EvaluateExpression();
        ++evaluated;
        // Evaluation stops at the first NaN, which is then the last result: "1;0/0;5" has three
        // statements but gives 1 and NaN. Fewer results without a final NaN are an error.
        const bool stopped = std::isnan(engine.Results[engine.ResultCount]);
        ASSERT_TRUE(engine.ResultCount == statements ||
                    (stopped && engine.ResultCount < statements))
            << utf8(line);
    }
    // Keeps the length filter from hollowing out the test: at most 9999 of the 30000 lines may be
    // skipped.
    EXPECT_GT(evaluated, 20000);
}

TEST(RandomInput, MutatedLines) {
    std::mt19937 random(98765);
    LineGenerator generator(random);
    std::uniform_int_distribution<std::size_t> piece(0, Pieces.size() - 1);
    Engine engine;
    Engine twin;
    for (int n = 0; n < 30000; ++n) {
        int statements = 0;
        std::u16string line = generator.line(statements);
        // An erase can empty the line, and the modulo below would then divide by zero.
        for (int edits = 1 + n % 3; edits > 0 && !line.empty(); --edits) {
            const std::size_t at = random() % line.size();
            if (n % 2)
                line.insert(at, Pieces[piece(random)]);
            else
                line.erase(at, 1 + random() % 3);
        }
        checkLine(engine, twin, line);
        if (testing::Test::HasFatalFailure()) return;
    }
}

} // namespace
} // namespace mec::test
