// The selection as the model keeps it, without a window: the tile and the
// block pressed last follow what is selected and pressed, items that go are
// no longer pressed nor selected, and the model says so only when something
// changed.
#include <gtest/gtest.h>

#include "model/DesignModel.h"

namespace {

TNewItem liveTile() {
    TNewItem n;
    n.tile.isVisible = n.tile.isExist = 1;
    return n;
}

TNewItem liveBlock() {
    TNewItem n;
    n.block = true;
    n.blockRecord.isExist = 1;
    return n;
}

TEST(DesignSelection, TheLastItemSelectedIsPressedAndTheOtherKindKeepsItsItem) {
    struct Case {
        const char* what;
        std::vector<TItemRef> before, now;
        int imgTag, btnTag;
        bool isImg, isBtn;
    };
    const TItemRef t0 = TItemRef::tile(0), t1 = TItemRef::tile(1), b0 = TItemRef::block(0);
    const Case cases[] = {
        {"a tile after a block", {b0}, {b0, t1}, 1, 0, true, false},
        {"a block after tiles", {t0}, {t1, b0}, 0, 0, false, true},
        {"nothing: neither is pressed", {t0, b0}, {}, -1, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TDesignSelection s = TDesignSelection::of(c.now, TDesignSelection::of(c.before, {}));
        EXPECT_EQ(s.set.items(), c.now);
        EXPECT_EQ(s.imgTag, c.imgTag);
        EXPECT_EQ(s.btnTag, c.btnTag);
        EXPECT_EQ(s.isSelectImg, c.isImg);
        EXPECT_EQ(s.isSelectBtn, c.isBtn);
    }
    // A press on one of several names it and leaves the set.
    const TDesignSelection several = TDesignSelection::of({t0, t1, b0}, {});
    const TDesignSelection pressed = several.pressed(t0);
    EXPECT_EQ(pressed.set, several.set);
    EXPECT_EQ(pressed.imgTag, 0);
    EXPECT_TRUE(pressed.isSelectImg);
    EXPECT_FALSE(pressed.isSelectBtn);
}

TEST(DesignSelection, ItemsThatGoAreNoLongerPressedAndTheModelSaysItOnce) {
    TDesignModel model;
    model.addItems({liveTile(), liveTile(), liveBlock()});
    int said = 0;
    QObject::connect(&model, &TDesignModel::selectionChanged, [&] { ++said; });
    const TDesignSelection s = TDesignSelection::of({TItemRef::tile(0), TItemRef::block(0), TItemRef::tile(1)}, {});
    EXPECT_TRUE(model.setSelection(s));
    EXPECT_FALSE(model.setSelection(s));
    EXPECT_EQ(said, 1);

    model.removeItems({TItemRef::tile(1), TItemRef::block(0)});
    EXPECT_EQ(model.selection().imgTag, -1);
    EXPECT_EQ(model.selection().btnTag, -1);
    EXPECT_TRUE(model.selection().isSelectImg) << "the flags stay, as the commands that read them expect";
    EXPECT_EQ(model.selectedItems(), (std::vector<TItemRef>{TItemRef::tile(0)}));
    EXPECT_EQ(model.selection().set.items(), (std::vector<TItemRef>{TItemRef::tile(0)})) << "the set keeps the live ones";
    EXPECT_EQ(said, 2);

    // Removing what is not pressed leaves the selection as it is.
    model.setSelection(TDesignSelection::of({TItemRef::tile(0)}, {}));
    const int before = said;
    model.addItems({liveTile()});
    model.removeItems({TItemRef::tile(2)});
    EXPECT_EQ(said, before);
    EXPECT_EQ(model.selection().imgTag, 0);
}

}  // namespace
