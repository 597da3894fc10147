// The selected set on its own: order, each item once, kinds kept apart.
#include <gtest/gtest.h>

#include "selection/SelectionSet.h"

namespace {

// t1 and b1 share tag 1 and differ only in kind, so a set or key that compared tags alone would
// merge them and fail below.
const TItemRef t1 = TItemRef::tile(1), t2 = TItemRef::tile(2), b1 = TItemRef::block(1);

TEST(SelectionSet, KeepsSelectionOrderAndEachItemOnce) {
    TSelectionSet s;
    EXPECT_TRUE(s.add(t2));
    EXPECT_TRUE(s.add(b1));
    EXPECT_TRUE(s.add(t1));
    EXPECT_FALSE(s.add(b1));
    EXPECT_EQ(s.items(), (std::vector<TItemRef>{t2, b1, t1}));
    // A tile and a block with one tag are two items.
    EXPECT_TRUE(s.contains(t1));
    EXPECT_TRUE(s.contains(b1));
    EXPECT_FALSE(s.contains(TItemRef::block(2)));

    EXPECT_TRUE(s.remove(b1));
    EXPECT_FALSE(s.remove(b1));
    EXPECT_EQ(s.items(), (std::vector<TItemRef>{t2, t1}));
}

TEST(SelectionSet, ToggleAddsAtTheEndOrTakesOut) {
    TSelectionSet s;
    s.assign({t1, t2});
    // toggle returns whether the item is selected afterwards. t1 goes out, then comes back behind
    // t2, so {t1, t2} ends as {t2, t1}.
    EXPECT_FALSE(s.toggle(t1));
    EXPECT_TRUE(s.toggle(t1));
    EXPECT_EQ(s.items(), (std::vector<TItemRef>{t2, t1}));
}

TEST(SelectionSet, AssignDropsRepeatsAndKeepIfKeepsOrder) {
    TSelectionSet s;
    // The first occurrence decides an item's place, so the later b1 and t1 add nothing.
    s.assign({b1, t1, b1, t2, t1});
    EXPECT_EQ(s.items(), (std::vector<TItemRef>{b1, t1, t2}));
    s.keepIf([](const TItemRef& i) { return !i.isBlock(); });
    EXPECT_EQ(s.items(), (std::vector<TItemRef>{t1, t2}));
    EXPECT_FALSE(s.contains(b1));
    s.clear();
    EXPECT_TRUE(s.empty());
    EXPECT_FALSE(s.contains(t1));
}

TEST(SelectionSet, KeysRoundTripForBothKinds) {
    // Block 0 checks that a zero tag still keeps its kind, and tile -1 that the sign survives the
    // key.
    for (const TItemRef i : {t1, b1, TItemRef::tile(2000), TItemRef::block(0), TItemRef::tile(-1)}) {
        EXPECT_EQ(TItemRef::fromKey(i.key()), i);
    }
    EXPECT_NE(t1.key(), b1.key());
}

}  // namespace
