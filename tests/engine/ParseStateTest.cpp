// SPDX-License-Identifier: GPL-3.0-or-later
// What a parse leaves in the token records besides kinds and messages: bracket pairs with their
// item counts, and no leftovers from the line before.

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace mec::test {
namespace {

// Looks at the records a successful parse leaves in the engine, by index from 1. The BracketPairs
// tests read the counts and partner links of both brackets of a pair; NextParse parses a long line
// and then a short one on the same engine, so that a record not cleared in between would show.
TEST(BracketPairs, CarryItemCountsAndPartners) {
    Engine engine;
    engine.ExprText = u"sum(1,(2))";
    ASSERT_TRUE(engine.ParseExpression());
    struct Expected {
        int token, data, para, link;
    };
    // The tokens are sum ( 1 , ( 2 ) ) in positions 1 to 8. The outer pair, 2 and 8, holds two
    // items and the inner pair, 5 and 7, holds one; each link is the partner's position.
    for (const Expected& e :
         {Expected{2, 2, 1, 8}, Expected{5, 1, 1, 7}, Expected{7, 1, 1, 5}, Expected{8, 2, 1, 2}}) {
        const TToken& t = engine.Tokens[e.token];
        EXPECT_EQ(t.data, e.data) << "token " << e.token;
        EXPECT_EQ(t.para, e.para) << "token " << e.token;
        EXPECT_EQ(t.link, e.link) << "token " << e.token;
    }
}

TEST(BracketPairs, GroupAfterAssignmentKeepsItsCount) {
    Engine engine;
    engine.ExprText = u"x=(1,2,3)";
    ASSERT_TRUE(engine.ParseExpression());
    // Tokens 3 and 9 are the opening and closing brackets.
    EXPECT_EQ(engine.Tokens[3].para, 3);
    EXPECT_EQ(engine.Tokens[9].para, 3);
}

TEST(NextParse, LeavesNoRecordOfTheLineBefore) {
    Engine engine;
    run(engine, u"x=sum(1,(2),3)*max(4,5)+2\u00B2;y=1");
    engine.ExprText = u"1";
    ASSERT_TRUE(engine.ParseExpression());
    // Starts at 2 because the new line's single number takes record 1, and runs to the end of the
    // array, past TokenCount.
    for (int k = 2; k <= MaxTokens; ++k) {
        const TToken& t = engine.Tokens[k];
        ASSERT_TRUE(t.name == 0 && t.text.empty() && t.emsg.empty() && t.data == 0 && t.para == 0 &&
                    t.link == 0)
            << "token " << k;
    }
    for (int i = 2; i <= MaxRewritten; ++i)
        ASSERT_TRUE(engine.Rewritten[i].name == 0 && engine.Rewritten[i].data == 0) << i;
    EXPECT_EQ(engine.PostfixCount, 1);
}

} // namespace
} // namespace mec::test
