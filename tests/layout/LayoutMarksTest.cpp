// The marks of a device's layout: an item the screen cuts, an item in the
// unsafe margins, and a pair that overlaps on the device but not in the
// design; hidden, deleted and empty items are never marked.
#include <gtest/gtest.h>

#include "layout/LayoutMarks.h"
#include "support/DocumentBuilder.h"

namespace {

// A design of 960 x 640; a device of 1200 x 640 with margins of 40 at the
// left and right and 20 at the bottom.
const TDeviceProfile kWide{QStringLiteral("宽屏"), 1200, 640, {40, 0, 40, 20}};

struct Case {
    const char* name;
    TLayoutRule rule;
    int x, y, w, h;
    TItemMarks want;
};

TEST(LayoutMarks, EachMarkFromWhereTheRulePutsTheItem) {
    const Case cases[] = {
        {"inside the safe area", {}, 100, 100, 50, 50, {}},
        {"left edge in the left margin", {}, 20, 100, 50, 50, {false, true, false}},
        {"past the right edge: cut, in the margin", {}, 1180, 100, 50, 50, {true, true, false}},
        {"wholly off the screen: cut only", {}, 1300, 100, 50, 50, {true, false, false}},
        {"above the top: cut", {}, 100, -10, 50, 50, {true, false, false}},
        {"kept to the right, into the right margin", {TAxisRule::End}, 900, 100, 50, 50, {false, true, false}},
        {"kept to the right of the safe area: clear",
         {TAxisRule::End, TAxisRule::Start, TLayoutParent::SafeArea}, 900, 100, 50, 50, {}},
        {"kept to the bottom, into the home indicator", {TAxisRule::Start, TAxisRule::End}, 100, 600, 50, 40,
         {false, true, false}},
        {"stretched across: in both margins", {TAxisRule::Stretch}, 0, 100, 960, 50, {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = docs::fresh();
        docs::addPicture(*d, QStringLiteral("/art/a.png"));
        docs::addTile(*d, 0, c.x, c.y, c.w, c.h);
        d->layoutRules.setTile(1, c.rule);
        const TLayoutMarks m = markLayout(*d, kWide, layOutDesign(*d, kWide));
        ASSERT_EQ(m.tiles.size(), 1u);
        EXPECT_EQ(m.tiles[0], c.want);
        EXPECT_EQ(m.cut, int(c.want.cut));
        EXPECT_EQ(m.inMargins, int(c.want.inMargins));
    }
}

TEST(LayoutMarks, OnlyOverlapsTheDesignDoesNotHaveAreNew) {
    auto d = docs::fresh();
    docs::addPicture(*d, QStringLiteral("/art/a.png"));
    docs::addTile(*d, 0, 100, 100, 200, 50);  // 1: overlaps 2 in the design already
    docs::addTile(*d, 0, 250, 100, 200, 50);  // 2
    docs::addTile(*d, 0, 700, 100, 200, 50);  // 3: kept to the right
    docs::addBlock(*d, 700, 100, 30, 50);     // block 1: overlaps 3 in the design
    docs::addTile(*d, 0, 500, 300, 100, 50);  // 4: stretched
    docs::addTile(*d, 0, 610, 300, 100, 50);  // 5
    docs::addTile(*d, 0, 620, 300, 100, 50);  // 6: hidden
    docs::addTile(*d, 0, 100, 500, 0, 50);    // 7: no area
    docs::addTile(*d, 0, 500, 100, 100, 50);  // 8
    d->layoutRules.setTile(3, {TAxisRule::End});
    d->layoutRules.setTile(4, {TAxisRule::Stretch});
    d->imgTileData[6].isVisible = 0;
    ASSERT_EQ(d->ScreenW, 960);

    // 440 wider: 4 widens to 500..1040 over 5 (and the hidden 6); 3 moves
    // to 1140..1340, away from block 1 and 8.
    const TDeviceProfile wide{QStringLiteral("宽屏"), 1400, 640, {}};
    const TLayoutMarks w = markLayout(*d, wide, layOutDesign(*d, wide));
    EXPECT_TRUE(w.tiles[3].newOverlap);
    EXPECT_TRUE(w.tiles[4].newOverlap);
    EXPECT_FALSE(w.tiles[5].newOverlap) << "hidden";
    EXPECT_FALSE(w.tiles[0].newOverlap) << "1 and 2 overlap in the design";
    EXPECT_FALSE(w.tiles[1].newOverlap);
    EXPECT_EQ(w.newOverlap, 2);

    // 160 narrower: 3 moves to 540..740 onto 8, which it did not meet, and
    // still onto block 1, which it did; 4 shrinks to nothing.
    const TDeviceProfile narrow{QStringLiteral("窄屏"), 800, 640, {}};
    const TLayoutMarks n = markLayout(*d, narrow, layOutDesign(*d, narrow));
    EXPECT_TRUE(n.tiles[2].newOverlap);
    EXPECT_TRUE(n.tiles[7].newOverlap);
    EXPECT_FALSE(n.blocks[0].newOverlap);
    EXPECT_FALSE(n.tiles[3].any()) << "laid out 0 wide: no area";
    EXPECT_FALSE(n.tiles[4].newOverlap);
    EXPECT_FALSE(n.tiles[6].any()) << "no area";
    EXPECT_EQ(n.newOverlap, 2);
}

TEST(LayoutMarks, DeletedItemsAreNeverMarked) {
    auto d = docs::fresh();
    docs::addBlock(*d, -50, 0, 100, 100);
    docs::addBlock(*d, -50, 0, 100, 100);
    d->LogicTileData[2].isExist = 0;
    const TLayoutMarks m = markLayout(*d, kWide, layOutDesign(*d, kWide));
    EXPECT_TRUE(m.blocks[0].cut);
    EXPECT_FALSE(m.blocks[1].any());
    EXPECT_EQ(m.cut, 1);
}

}  // namespace
