// Selecting several items with real mouse and key events: Ctrl+click, Esc,
// the single-item selection kept as it was, undo bringing the selection
// back, and the outlines on the canvas at any zoom.
#include "SelectionFixture.h"

namespace {

using Items = std::vector<TItemRef>;

TEST_F(SelectionTest, CtrlClickAddsAndTakesOutTilesAndBlocksTogether) {
    TImage* a = addTile(0, 10, 10);
    TImage* b = addTile(1, 200, 40);
    TButton* c = addBlock(100, 150, 60, 40);
    struct Step {
        const TControl* clicked;
        bool ctrl;
        Items expected;
        const TControl* single;  // what selectImg or selectBtn names after it, by the flag set
    };
    const Step steps[] = {
        {a, false, itemsOf({a}), a},
        {c, true, itemsOf({a, c}), c},
        {b, true, itemsOf({a, c, b}), b},
        {c, true, itemsOf({a, b}), b},
        {a, true, itemsOf({b}), b},
        {b, true, {}, nullptr},
        {c, true, itemsOf({c}), c},
        {a, false, itemsOf({a}), a},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "clicked " << s.clicked->Name().toStdString() << (s.ctrl ? " with Ctrl" : ""));
        s.ctrl ? ctrlClick(s.clicked) : click(s.clicked);
        EXPECT_EQ(selected(), s.expected);
        const bool block = s.single && qobject_cast<const TButton*>(s.single);
        EXPECT_EQ(form->isSelectImg(), s.single && !block);
        EXPECT_EQ(form->isSelectBtn(), block);
        if (s.single) {
            EXPECT_EQ(block ? static_cast<TControl*>(form->selectBtn()) : form->selectImg(), s.single);
        }
    }
    // Selecting moves nothing and is no step.
    EXPECT_FALSE(form->history->canUndo());
    EXPECT_EQ(form->doc().imgTileData[1].x, 10);
}

TEST_F(SelectionTest, EscClearsOneOrSeveral) {
    TImage* a = addTile(0, 10, 10);
    TButton* c = addBlock(100, 150, 60, 40);
    for (bool several : {false, true}) {
        SCOPED_TRACE(several ? "several" : "one");
        click(a);
        if (several) ctrlClick(c);
        key(Qt::Key_Escape);
        EXPECT_TRUE(selected().empty());
        EXPECT_FALSE(form->isSelectImg() || form->isSelectBtn());
        EXPECT_FALSE(form->selectImg() || form->selectBtn());
        EXPECT_TRUE(form->lab_canvasStatus->Caption().endsWith(QStringLiteral("选中：无")));
    }
}

TEST_F(SelectionTest, OneItemIsTheItemThatPressAndPlacingName) {
    TImage* a = addTile(0, 10, 10);
    TButton* c = addBlock(100, 150, 60, 40);
    // A right press selects the block and opens its window.
    QTest::mouseClick(canvas(), Qt::RightButton, {}, inside(c));
    EXPECT_EQ(selected(), itemsOf({c}));
    // Placing a tile points selectImg at it but the block stays the one
    // that nudging moves: the selection is still the block.
    form->tv_map->SetSelected(form->tv_map->Items()[0]->Item(0));
    form->tv_mapDblClick(form->tv_map);
    EXPECT_EQ(selected(), itemsOf({c}));
    EXPECT_NE(form->selectImg(), a);
    EXPECT_TRUE(form->isSelectBtn());
    designer.click(form->btn_OpenKeyPadAdjust);
    designer.keys(QStringLiteral("D"));
    EXPECT_EQ(form->doc().LogicTileData[1].x, 101);
}

TEST_F(SelectionTest, StatusLineShowsTheCountAndBoundsOfSeveral) {
    TImage* a = addTile(0, 10, 10);         // 40 × 30
    TButton* c = addBlock(100, 150, 60, 40);
    click(a);
    ctrlClick(c);
    EXPECT_TRUE(form->lab_canvasStatus->Caption().endsWith(QStringLiteral("选中：2项  X 10  Y 10  宽 150  高 180")))
        << form->lab_canvasStatus->Caption().toStdString();
}

TEST_F(SelectionTest, UndoAndRedoBringTheSelectionBack) {
    TImage* a = addTile(0, 10, 10);
    TImage* b = addTile(1, 200, 40);
    TButton* c = addBlock(100, 150, 60, 40);
    click(a);
    ctrlClick(c);
    designer.click(form->btn_OpenKeyPadAdjust);
    designer.keys(QStringLiteral("D"));
    click(b);
    key(Qt::Key_Escape);
    form->M_Undo->Click();
    EXPECT_EQ(selected(), itemsOf({a, c}));
    EXPECT_EQ(form->doc().imgTileData[1].x, 10);
    form->M_Redo->Click();
    EXPECT_EQ(selected(), itemsOf({a, c}));
    EXPECT_EQ(form->doc().imgTileData[1].x, 11);
    EXPECT_EQ(form->doc().LogicTileData[1].x, 101);
}

// Each selected item has a dark line just outside it and a light one along
// its inside, and the dashed frame of the bounds of several is dark dashes
// on a light line, at several zooms.
TEST_F(SelectionTest, OutlinesAndBoundsAreDrawnAtAnyZoom) {
    TImage* a = addTile(0, 10, 10);         // 40 × 30
    TButton* c = addBlock(100, 150, 60, 40);
    addTile(1, 170, 60);  // not selected
    const QColor dark(20, 20, 20), light(Qt::white);
    click(a);
    ctrlClick(c);
    for (double zoom : {1.0, 2.0, 0.5, 0.25}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        form->canvasViewport->zoomTo(zoom, QPointF(0, 0));
        const QImage shot = canvas()->grab().toImage();
        // The screen pixel where a background pixel begins, moved by whole
        // screen pixels.
        auto at = [&](double bx, double by, int dx = 0) {
            return shot.pixelColor(int(std::lround(bx * zoom)) + dx, int(std::lround(by * zoom)));
        };
        // The left edges of both items, away from the block's handles:
        // light on the item, dark beside it.
        EXPECT_EQ(at(10, 25), light);
        EXPECT_EQ(at(10, 25, -1), dark);
        if (zoom >= 0.5) {  // smaller, the block's handles cover its edges
            EXPECT_EQ(at(100, 160), light);
            EXPECT_EQ(at(100, 160, -1), dark);
        }
        // Not on an item that is not selected.
        EXPECT_NE(at(170, 70), light);
        EXPECT_NE(at(170, 70), dark);
        // The frame of the bounds (10, 10 to 160, 190) crosses the empty
        // canvas: dark dashes and light gaps on its top edge right of the tile.
        int dashes = 0, gaps = 0;
        for (double x = 60; x < 150; x += 1 / zoom) {
            dashes += at(x, 10) == dark;
            gaps += at(x, 10) == light;
        }
        EXPECT_GT(dashes, 0);
        EXPECT_GT(gaps, 0);
    }
    key(Qt::Key_Escape);
    const QImage shot = canvas()->grab().toImage();
    EXPECT_NE(shot.pixelColor(int(std::lround(10 * 0.25)), int(std::lround(25 * 0.25))), light);
    EXPECT_NE(shot.pixelColor(int(std::lround(10 * 0.25)) - 1, int(std::lround(25 * 0.25))), dark);
}

}  // namespace
