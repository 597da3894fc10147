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

// The places the views read at every move of a drag follow every change the
// model says: a move, a resize, a removal, a new selection and an undo.
TEST(DesignSelection, ItsGeometryFollowsEveryChange) {
    TDesignModel model;
    TNewItem a = liveTile(), b = liveBlock(), hidden = liveTile();
    a.tile.x = 10, a.tile.y = 20, a.tile.width = 30, a.tile.height = 40;
    b.blockRecord.x = -5, b.blockRecord.y = 100, b.blockRecord.width = 50, b.blockRecord.height = 10;
    hidden.tile.isVisible = 0;
    model.addItems({a, b, hidden});
    const TItemRef ta = TItemRef::tile(0), bb = TItemRef::block(0), th = TItemRef::tile(1);
    auto boxes = [&] {
        std::vector<std::tuple<TItemRef, int64_t, int64_t, int64_t, int64_t, bool>> out;
        for (const TSelectedBox& x : model.selectionGeometry().boxes)
            out.emplace_back(x.item, x.x, x.y, x.width, x.height, x.visible);
        return out;
    };
    auto bounds = [&] {
        const TSelectionGeometry& g = model.selectionGeometry();
        return std::make_tuple(g.left, g.top, g.right, g.bottom);
    };
    EXPECT_TRUE(boxes().empty());
    model.setSelection(TDesignSelection::of({bb, ta, th}, {}));
    EXPECT_EQ(boxes().size(), 3u);
    EXPECT_EQ(std::get<5>(boxes()[2]), false) << "a hidden tile is marked";
    EXPECT_EQ(bounds(), std::make_tuple(int64_t(-5), int64_t(0), int64_t(45), int64_t(110)));

    model.placeItems({{ta, 200, 300, 30, 40}, {bb, 0, 0, 70, 20}});
    EXPECT_EQ(boxes()[0], std::make_tuple(bb, int64_t(0), int64_t(0), int64_t(70), int64_t(20), true));
    EXPECT_EQ(boxes()[1], std::make_tuple(ta, int64_t(200), int64_t(300), int64_t(30), int64_t(40), true));
    EXPECT_EQ(bounds(), std::make_tuple(int64_t(0), int64_t(0), int64_t(230), int64_t(340)));

    // In selection order, as a drag moves them, and one not selected.
    model.editableDocument().imgTileData[2].isExist = 1;
    model.placeItems({{bb, 1, 2, 70, 20}, {TItemRef::tile(2), 500, 500, 1, 1}});
    EXPECT_EQ(boxes().size(), 3u);
    model.placeItems({{bb, 5, 6, 70, 20}, {ta, 210, 300, 30, 40}});
    EXPECT_EQ(boxes()[0], std::make_tuple(bb, int64_t(5), int64_t(6), int64_t(70), int64_t(20), true));
    EXPECT_EQ(bounds(), std::make_tuple(int64_t(0), int64_t(0), int64_t(240), int64_t(340)));

    TItemsRemoval removal;
    model.removeItems({ta}, &removal);
    EXPECT_EQ(boxes().size(), 2u);
    model.replay([&](TDesignModel::TReplay& r) { r.removal(removal, true); });  // undone: back, not selected
    EXPECT_EQ(boxes().size(), 2u);
    model.setSelection(TDesignSelection::of({ta}, {}));
    EXPECT_EQ(bounds(), std::make_tuple(int64_t(210), int64_t(300), int64_t(240), int64_t(340)));

    // A write through the seam for tests is seen too.
    model.editableDocument().imgTileData[1].x = 7;
    EXPECT_EQ(std::get<1>(boxes()[0]), 7);
}

}  // namespace
