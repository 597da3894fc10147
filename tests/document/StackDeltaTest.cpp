// A step's change of a stacking: small for what comes and goes, whole for a
// re-stack, and back and forth exactly.
#include <gtest/gtest.h>

#include <algorithm>

#include "document/StackDelta.h"

namespace {

using Stack = std::vector<int32_t>;

TEST(StackDelta, PutsEachStackingBackAndForth) {
    const struct Case {
        const char* name;
        Stack before, after;
        bool small;  // kept as what came and went, not as two whole orders
    } cases[] = {
        {"nothing changes", {1, 2, 3}, {1, 2, 3}, true},
        {"one in front", {1, 2, 3}, {1, 2, 3, 4}, true},
        {"copies beside their originals", {1, 2, 3}, {1, 5, 2, 3, 6}, true},
        {"into an empty stacking", {}, {7, 8}, true},
        {"some go", {1, 2, 3, 4, 5}, {2, 4}, true},
        {"all go", {1, 2}, {}, true},
        {"some go, some come", {1, 2, 3}, {9, 2, 8}, true},
        {"a re-stack", {1, 2, 3, 4}, {3, 1, 4, 2}, false},
        {"a re-stack with one gone", {1, 2, 3, 4}, {4, 2, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TStackDelta d = TStackDelta::between(c.before, c.after);
        EXPECT_EQ(d.isEmpty(), c.before == c.after);
        Stack a = c.before, b = c.after;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(d.onlyReorders(), a == b);
        Stack s = c.after;
        d.apply(s, true);
        EXPECT_EQ(s, c.before);
        d.apply(s, false);
        EXPECT_EQ(s, c.after);
        if (c.small) {
            EXPECT_LT(d.cost(), 2 * sizeof(int32_t) * (c.before.size() + c.after.size()) + 64);
        }
    }
}

TEST(StackDelta, FoldsALaterChangeIn) {
    // A copy comes in front, then a refused layer move re-stacks: one step
    // that undoes both.
    const Stack s0{1, 2, 3}, s1{1, 2, 3, 4}, s2{4, 1, 3, 2};
    TStackDelta d = TStackDelta::between(s0, s1);
    d.fold(TStackDelta::between(s1, s2), s2);
    Stack s = s2;
    d.apply(s, true);
    EXPECT_EQ(s, s0);
    d.apply(s, false);
    EXPECT_EQ(s, s2);

    // Back where it began: no change at all.
    TStackDelta there = TStackDelta::between(s0, s1);
    there.fold(TStackDelta::between(s1, s0), s0);
    EXPECT_TRUE(there.isEmpty());
}

}  // namespace
