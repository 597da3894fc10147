// Locks and hidden layers on the canvas, with real mouse and key events: a
// hidden layer's tiles are not shown yet still saved, a locked item lets
// the mouse through, is no snap target and does not nudge, and stays
// editable in its window.
#include "canvas/CanvasViewport.h"
#include "marks/MarksFixture.h"
#include "model/MarksTexts.h"
#include "project/ProjectBytes.h"
#include "windows/Frm_PicAdjust.h"

namespace {

// Drives the form with simulated clicks, drags and keys, then compares the controls on the canvas
// with the tile and block records behind them. Marks are set in the layer tree or the object list,
// and hiding a layer or locking an item is itself an undo step, which several tests count on. Tags
// and layers count from 0, but an object list row is the tag plus one: row 3 is tile tag 2. Tag 1
// starts at x 200 on layer 1 and tag 2 at x 100 on layer 0, the front one.
void undoKey(TForm1& f) { QTest::keyClick(f.window(), Qt::Key_Z, Qt::ControlModifier); }
void redoKey(TForm1& f) { QTest::keyClick(f.window(), Qt::Key_Y, Qt::ControlModifier); }

TEST_F(MarksTest, HidingALayerHidesItsTilesOnTheCanvasOnlyAndUndoShowsThemAgain) {
    const TProjectBytes files = projectFileBytes(form->doc());
    TTreeNode* selected = form->tv_level->Selected();
    clickLayerEye(1);
    EXPECT_EQ(layerLetters(), ".H.");
    EXPECT_EQ(shownTiles(), "1010");
    EXPECT_EQ(form->M_Undo->Caption(), QStringLiteral("撤销 隐藏图层"));
    // A view aid: the tiles are still in every file a save writes.
    EXPECT_EQ(projectFileBytes(form->doc()), files);
    // The eye does not choose the layer.
    EXPECT_EQ(form->tv_level->Selected(), selected);

    undoKey(*form);
    EXPECT_EQ(layerLetters(), "...");
    EXPECT_EQ(shownTiles(), "1111");
    redoKey(*form);
    EXPECT_EQ(shownTiles(), "1010");
    clickLayerEye(1);
    EXPECT_EQ(form->M_Undo->Caption(), QStringLiteral("撤销 显示图层"));
    EXPECT_EQ(shownTiles(), "1111");
}

TEST_F(MarksTest, AHiddenTileComesBackWhereItsRecordIsAfterTheViewScrolled) {
    form->txt_mapW->SetText(QStringLiteral("3000"));
    form->btn_createMapSizeClick(nullptr);
    clickLayerEye(1);
    // The view scrolls while the tile is hidden. When shown again it must be placed from its
    // record less the scroll offset, 200 - 50 = 150, and the record must keep 200.
    form->SBar_HMapView->SetPosition(50);
    clickLayerEye(1);
    EXPECT_EQ(tile(1)->Left(), 200 - 50);
    EXPECT_EQ(tileRecord(1).x, 200);
}

TEST_F(MarksTest, APressOnALockedLayersTileReachesTheTileBeneathIt) {
    // Tag 4 on the front layer lies over tag 1.
    design::addTile(*form, 2, 210, 25, 0);
    form->orderImgs();
    form->history->clear();
    clickLayerLock(0);
    EXPECT_EQ(layerLetters(), "L..");
    const QPoint at = inside(tile(4), {5, 5});
    ASSERT_TRUE(tile(1)->BoundsRect().contains(at));
    designer.drag(at, at + QPoint(30, 40));
    EXPECT_EQ(form->selectImg(), tile(1));
    EXPECT_EQ(tileRecord(1).x, 230);
    EXPECT_EQ(tileRecord(1).y, 60);
    EXPECT_EQ(tileRecord(4).x, 210);

    // Unlocked, the front tile takes the press again.
    clickLayerLock(0);
    designer.drag(inside(tile(4), {5, 5}), inside(tile(4), {15, 5}));
    EXPECT_EQ(tileRecord(4).x, 220);
}

TEST_F(MarksTest, ALockBlocksADragOfItsItemUntilItIsUnlocked) {
    showObjects();
    struct Case {
        bool block;
        int tag;
    } cases[] = {{false, 2}, {true, 0}};
    for (const Case& c : cases) {
        // The cast gives both branches of the conditional one pointer type.
        TControl* w = c.block ? static_cast<TControl*>(block(c.tag)) : tile(c.tag);
        // A reference into the record, so each check below reads the value as it is then; was
        // keeps the starting one.
        int32_t& x = c.block ? blockRecord(c.tag).x : tileRecord(c.tag).x;
        const int32_t was = x;
        clickObjectCell(c.block, c.tag + 1, TObjectListModel::ColLock);
        EXPECT_EQ(form->M_Undo->Caption(), c.block ? QStringLiteral("撤销 锁定自定义UI图块") : QStringLiteral("撤销 锁定图块"));
        // Counted after the lock click, which adds a step itself. A blocked drag must not leave an
        // empty step in the history.
        const int steps = form->history->count();
        designer.drag(inside(w), inside(w, {23, 3}));
        EXPECT_EQ(x, was) << c.block;
        EXPECT_EQ(form->history->count(), steps) << c.block;
        // A right press does not open its window either.
        designer.rightPress(inside(w));
        EXPECT_FALSE(form->frm_PicsAdjust->Visible() || form->frm_LogicTileAdjust->Visible()) << c.block;

        clickObjectCell(c.block, c.tag + 1, TObjectListModel::ColLock);
        // The very drag that was blocked before now moves the item by 23 - 3 = 20, which shows
        // that the lock was what stopped it.
        designer.drag(inside(w), inside(w, {23, 3}));
        EXPECT_EQ(x, was + 20) << c.block;
    }
}

TEST_F(MarksTest, TheRubberBandAndAGroupDragPassOverLockedItems) {
    showObjects();
    clickObjectCell(false, 3, TObjectListModel::ColLock);
    // From the empty canvas over tags 1 and 2: the locked tag 2 is not taken.
    designer.drag({95, 5}, {245, 135});
    EXPECT_EQ(form->selectedItems(), (std::vector<TItemRef>{TItemRef::tile(1)}));

    // Chosen in the list, it is selected with tag 1, yet a drag of the two
    // leaves it where it is.
    clickObjectCell(false, 2, TObjectListModel::ColName);
    clickObjectCell(false, 3, TObjectListModel::ColName, false, Qt::ControlModifier);
    // Without tag 2 in the selection, its staying at 100 would prove nothing about the lock.
    ASSERT_EQ(form->selectedItems().size(), 2u);
    designer.drag(inside(tile(1)), inside(tile(1), {13, 3}));
    EXPECT_EQ(tileRecord(1).x, 210);
    EXPECT_EQ(tileRecord(2).x, 100);
}

TEST_F(MarksTest, LockedAndHiddenItemsAreNoSnapTargets) {
    struct Case {
        const char* what;
        void (*mark)(MarksTest&);
        int32_t x;
    } cases[] = {
        {"shown and free", [](MarksTest&) {}, 200},
        {"the tile locked", [](MarksTest& t) { t.form->setTileLocked(2, true); }, 197},
        {"its layer locked", [](MarksTest& t) { t.clickLayerLock(1); }, 197},
        {"its layer hidden", [](MarksTest& t) { t.clickLayerEye(1); }, 197},
    };
    designer.click(form->chb_snap);
    ASSERT_TRUE(form->canvasViewport->view().snap);
    for (const Case& c : cases) {
        c.mark(*this);
        // Tag 2's left edge comes 3 pixels short of tag 1's at x 200.
        designer.drag(inside(tile(2)), inside(tile(2), {3 + 97, 3}));
        EXPECT_EQ(tileRecord(2).x, c.x) << c.what;
        undoKey(*form);
        while (form->history->canUndo()) undoKey(*form);
        ASSERT_EQ(tileRecord(2).x, 100);
    }
}

TEST_F(MarksTest, NudgingLeavesALockedOrHiddenItemWhereItIs) {
    showObjects();
    designer.click(form->btn_OpenKeyPadAdjust);
    // The lists keep their keys: a click beside the items, which keeps the
    // selection, gives the keyboard to the canvas.
    auto nudge = [&](const QString& letters) {
        QTest::mouseClick(designer.canvas(), Qt::LeftButton, {}, {440, 60});
        designer.keys(letters);
    };
    clickObjectCell(false, 3, TObjectListModel::ColName);
    ASSERT_EQ(form->selectImg(), tile(2));
    clickObjectCell(false, 3, TObjectListModel::ColLock);
    nudge(QStringLiteral("dd"));
    EXPECT_EQ(tileRecord(2).x, 100);
    clickObjectCell(false, 3, TObjectListModel::ColLock);
    clickLayerEye(0);
    nudge(QStringLiteral("d"));
    EXPECT_EQ(tileRecord(2).x, 100);
    clickLayerEye(0);
    nudge(QStringLiteral("d"));
    EXPECT_EQ(tileRecord(2).x, 101);

    clickObjectCell(true, 2, TObjectListModel::ColName);
    clickObjectCell(true, 2, TObjectListModel::ColLock);
    nudge(QStringLiteral("s"));
    EXPECT_EQ(blockRecord(1).y, 300);
}

TEST_F(MarksTest, NoTileIsPlacedOnAHiddenOrLockedLayer) {
    struct Case {
        int column;
        QString message;
    } cases[] = {{layerMarks::kEyeColumn, marksTexts::kLayerHiddenNoPlace},
                 {layerMarks::kLockColumn, marksTexts::kLayerLockedNoPlace}};
    for (const Case& c : cases) {
        designer.clickNode(form->tv_level, form->tv_level->Items().Top(1));
        clickLayerMark(1, c.column);
        const QString undoText = form->M_Undo->Caption();
        dialogs.messages.clear();
        designer.doubleClickNode(form->tv_map, form->tv_map->Items().GetFirstNode()->Item(0));
        EXPECT_EQ(form->doc().imgTileCount, 4);
        EXPECT_EQ(dialogs.messages, QStringList{c.message});
        EXPECT_EQ(form->M_Undo->Caption(), undoText);
        clickLayerMark(1, c.column);
    }
    designer.doubleClickNode(form->tv_map, form->tv_map->Items().GetFirstNode()->Item(0));
    EXPECT_EQ(form->doc().imgTileCount, 5);
    EXPECT_EQ(tileRecord(4).level, 1);
}

TEST_F(MarksTest, ALockedTileStaysEditableInItsWindow) {
    showObjects();
    clickObjectCell(false, 3, TObjectListModel::ColLock);
    clickObjectCell(false, 3, TObjectListModel::ColName, true);
    TFrm_PicsAdjust* w = form->frm_PicsAdjust;
    ASSERT_TRUE(w->Visible());
    EXPECT_EQ(w->txt_XPos->Text(), QStringLiteral("100"));
    designer.type(w->txt_XPos, QStringLiteral("150"));
    designer.click(w->btn_SavePos);
    // The lock stops the mouse and the nudge keys, not the window: saving there moves both the
    // record and the control to 150 and leaves the tile locked.
    EXPECT_EQ(tileRecord(2).x, 150);
    EXPECT_EQ(tile(2)->Left(), 150);
    EXPECT_TRUE(form->isLocked(tile(2)));
}

}  // namespace
