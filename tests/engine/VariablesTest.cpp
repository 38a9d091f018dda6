// SPDX-License-Identifier: GPL-3.0-or-later
// Variables and "ans" live as long as the engine; lines see what earlier lines left.

#include "EngineTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace mec::test {
namespace {

// Lines run one after another on the same engine, and each step's results show what the earlier
// steps left behind, so the order of steps is part of a case. A failed line or a NaN may change
// some state and keep the rest, and the cases pin down which. The other tests look at the variable
// table itself: empty at the start, limited in size and separate for each engine.
struct SessionStep {
    std::u16string_view line;
    std::vector<double> results; // empty: the line does not parse
};

// The name becomes part of the GoogleTest test name, so it must be unique and made of letters and
// digits.
struct SessionCase {
    std::string name;
    std::vector<SessionStep> steps;
};

void PrintTo(const SessionCase& c, std::ostream* os) {
    *os << c.name;
}

class Sessions : public testing::TestWithParam<SessionCase> {};

TEST_P(Sessions, CarryStateFromLineToLine) {
    Engine engine;
    for (const SessionStep& step : GetParam().steps) {
        bool parsed = false;
        const std::vector<double> results = run(engine, step.line, &parsed);
        EXPECT_EQ(parsed, !step.results.empty()) << utf8(step.line);
        // Ends the session on a mismatch, which also keeps the index below within both lists.
        ASSERT_EQ(results.size(), step.results.size()) << utf8(step.line) << " " << show(results);
        for (std::size_t i = 0; i < results.size(); ++i)
            EXPECT_TRUE(sameValue(results[i], step.results[i]))
                << utf8(step.line) << ": " << show(results[i]);
    }
}

// After "x=0/0" x is still 5 but "ans" is NaN: the stop comes before the assignment, not before
// the value is recorded. "1+x=1" fails, yet leaves x defined as 0.
const SessionCase SessionCases[] = {
    {"VariableKnownOnLaterLines", {{u"x=3", {3}}, {u"2X\u00B2", {18}}, {u"x=x+1;x", {4, 4}}}},
    {"AnsHoldsTheLastValue", {{u"ans", {0}}, {u"1;2;3", {1, 2, 3}}, {u"ans*2", {6}}}},
    {"FailedLineKeepsAns", {{u"7", {7}}, {u"7+", {}}, {u"ans", {7}}}},
    {"NaNStopsBeforeAssignment", {{u"x=5", {5}}, {u"x=0/0", {NaN}}, {u"ans", {NaN}}, {u"x", {5}}}},
    {"NaNStopsLaterStatements", {{u"y=1", {1}}, {u"0/0;y=2", {NaN}}, {u"y", {1}}}},
    {"GroupAssignmentKeepsLastItem", {{u"x=(1,2)", {2}}, {u"x;ans", {2, 2}}}},
    {"FailedLineStillDefinesVariable", {{u"1+x=1", {}}, {u"x", {0}}}},
    {"AnsCanBeAssigned", {{u"ans=5", {5}}, {u"ans+1", {6}}}},
    {"UnknownWithoutAssignmentFails", {{u"y+1", {}}, {u"y=2", {2}}, {u"y+1", {3}}}},
};
INSTANTIATE_TEST_SUITE_P(Lines, Sessions, testing::ValuesIn(SessionCases),
                         [](const auto& info) { return info.param.name; });

TEST(VariableTable, StartsEmpty) {
    Engine engine;
    EXPECT_EQ(engine.VarCount, 0);
    for (double v : engine.VarValues) EXPECT_EQ(v, 0.0);
}

TEST(VariableTable, RefusesThe257thVariable) {
    Engine engine;
    for (int i = 1; i <= MaxVars; ++i) {
        std::u16string line = u"v";
        for (char c : std::to_string(i)) line += static_cast<char16_t>(c);
        // The digits serve as name and value, giving "v12=12", so each slot holds a different
        // number.
        ASSERT_EQ(run(engine, line + u"=" + line.substr(1)).size(), 1u);
    }
    ASSERT_EQ(engine.VarCount, MaxVars);
    engine.ExprText = u"w=1";
    EXPECT_FALSE(engine.ParseExpression());
    EXPECT_EQ(engine.Tokens[1].name, kind::Unknown);
    EXPECT_EQ(utf8(engine.Tokens[1].emsg), utf8(msg::OverflowIden));
    EXPECT_EQ(engine.VarCount, MaxVars);
    // 256 + 1 = 257 shows that the first and last variables kept their values after the refusal.
    const std::vector<double> last = run(engine, u"v256+v1");
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0], 257);
}

TEST(VariableTable, EngineInstancesAreIndependent) {
    Engine first;
    run(first, u"x=4");
    Engine second;
    second.ExprText = u"x";
    EXPECT_FALSE(second.ParseExpression());
    EXPECT_EQ(second.VarValues[0], 0.0);
}

} // namespace
} // namespace mec::test
