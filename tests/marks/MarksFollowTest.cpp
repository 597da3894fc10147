// Locks and hidden layers stay with their layers through every layer
// command, and with their items; undo brings back the marks and the canvas.
#include "marks/MarksFixture.h"

namespace {

// The fixture puts tags 0 to 3 on layers 2, 1, 0 and 1, so hiding layer 1 makes the tiles read
// 1010. Each case starts from the letters LH. and says where the lock and the hidden flag must end
// up: moving the hidden layer up swaps positions 0 and 1 and gives HL.
TEST_F(MarksTest, LayerMarksFollowTheirLayersThroughTheLayerCommands) {
    // Layer 0 locked (tag 2), layer 1 hidden (tags 1 and 3); tag 0 locked itself.
    struct Case {
        const char* what;
        int select;  // the layer chosen before the button
        TButton* TForm1::*button;
        std::string letters;
        std::string shown;
        bool tag2Locked;
    } cases[] = {
        {"new layer", 2, &TForm1::btn_createNewMapLevel, ".LH.", "1010", true},
        {"delete the hidden layer", 1, &TForm1::btn_delNewMapLevel, "L.", "1010", true},
        {"delete the locked layer", 0, &TForm1::btn_delNewMapLevel, "H.", "1000", false},
        {"hidden layer up", 1, &TForm1::btn_upMapLevel, "HL.", "1010", true},
        {"hidden layer down", 1, &TForm1::btn_downMapLevel, "L.H", "1010", true},
        {"bottom layer to the top", 2, &TForm1::btn_topMapLevel, ".LH", "1010", true},
        {"locked layer to the bottom", 0, &TForm1::btn_bottomMapLevel, "H.L", "1010", true},
        {"rename the hidden layer", 1, &TForm1::btn_mapLevelRename, "LH.", "1010", true},
    };
    clickLayerLock(0);
    clickLayerEye(1);
    // Records count from 1 and tags from 0, so this locks tag 0 itself, while tag 2 gets its lock
    // from layer 0 alone.
    form->setTileLocked(1, true);
    form->history->clear();
    const std::string before = layerLetters();
    ASSERT_EQ(before, "LH.");
    ASSERT_EQ(shownTiles(), "1010");
    for (const Case& c : cases) {
        designer.clickNode(form->tv_level, form->tv_level->Items().Top(c.select));
        // The new name has to be in the field before the button is clicked.
        if (c.button == &TForm1::btn_mapLevelRename) designer.type(form->txt_renamelevel, QStringLiteral("远景"));
        designer.click((*form).*c.button);
        EXPECT_EQ(layerLetters(), c.letters) << c.what;
        // A deleted tile keeps its place in the string as 0, because the tile count stays at four:
        // deleting layer 0 takes tag 2 away and turns 1010 into 1000.
        EXPECT_EQ(shownTiles(), c.shown) << c.what;
        EXPECT_EQ(form->isLocked(tile(2)), c.tag2Locked) << c.what;
        EXPECT_TRUE(form->isLocked(tile(0))) << c.what;  // the item's own lock goes with it

        QTest::keyClick(form->window(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(layerLetters(), before) << c.what;
        EXPECT_EQ(shownTiles(), "1010") << c.what;
        EXPECT_TRUE(form->isLocked(tile(2))) << c.what;
        QTest::keyClick(form->window(), Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(layerLetters(), c.letters) << c.what;
        // The redone command is undone once more, because the next case expects to start from LH.
        // again; after the new layer case there would otherwise be four layers.
        QTest::keyClick(form->window(), Qt::Key_Z, Qt::ControlModifier);
    }
}

TEST_F(MarksTest, ATileMovedToAHiddenLayerByItsWindowHidesAndUndoShowsIt) {
    clickLayerEye(1);
    form->model->setSelection(form->model->selection().pressed(TItemRef::tile(2)));
    form->frm_PicsAdjust->openForTile(TItemRef::tile(2));
    designer.type(form->frm_PicsAdjust->txt_level, QStringLiteral("1"));
    designer.click(form->frm_PicsAdjust->btn_SaveLevel);
    // Tag 2 leaves layer 0 and joins tags 1 and 3 on the hidden layer, so tag 0 is the one still
    // shown.
    EXPECT_EQ(shownTiles(), "1000");
    QTest::keyClick(form->window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shownTiles(), "1010");
}

TEST_F(MarksTest, EachMarkIsOneStepThatUndoTakesBack) {
    // Some of the commands press cells of the object list, which must be on show to have cells to
    // press.
    showObjects();
    struct Case {
        const char* what;
        void (*command)(MarksTest&);
        const char* undoText;
    } cases[] = {
        {"lock a layer", [](MarksTest& t) { t.clickLayerLock(2); }, "撤销 锁定图层"},
        {"hide a layer", [](MarksTest& t) { t.clickLayerEye(2); }, "撤销 隐藏图层"},
        {"lock a tile", [](MarksTest& t) { t.clickObjectCell(false, 1, TObjectListModel::ColLock); }, "撤销 锁定图块"},
        {"lock a block", [](MarksTest& t) { t.clickObjectCell(true, 1, TObjectListModel::ColLock); }, "撤销 锁定自定义UI图块"},
        {"hide a tile's layer from the list", [](MarksTest& t) { t.clickObjectCell(false, 1, TObjectListModel::ColEye); },
         "撤销 隐藏图层"},
    };
    for (const Case& c : cases) {
        const TViewMarks before = form->doc().marks;
        // The undo at the end of a case takes the index back, so one more than this value means
        // the command made exactly one step, even where one press on a tile's eye marks its whole
        // layer.
        const int steps = form->history->index();
        c.command(*this);
        EXPECT_EQ(form->history->index(), steps + 1) << c.what;
        EXPECT_EQ(form->M_Undo->Caption(), QString::fromUtf8(c.undoText)) << c.what;
        EXPECT_FALSE(form->doc().marks == before) << c.what;
        EXPECT_TRUE(form->isModified()) << c.what;
        QTest::keyClick(form->window(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(form->doc().marks, before) << c.what;
        EXPECT_EQ(shownTiles(), "1111") << c.what;
    }
}

}  // namespace
