// Selecting and dragging tiles with real mouse events on the canvas.
#include "CanvasFixture.h"
#include "windows/Frm_LogicTilesAdjust.h"
#include "windows/Frm_PicAdjust.h"

namespace {

// Drives the canvas with synthetic presses, moves and releases, then compares two places that must
// agree: the bounds of the control on the canvas and the x and y of its record in the document.
// Points are pixels of the canvas widget itself, so they match the record's coordinates only while
// the view is not scrolled.
class Dragging : public CanvasTest {
protected:
    void press(Qt::MouseButton b, QPoint at) { QTest::mousePress(canvas(), b, {}, at); }
    void moveTo(QPoint at) { QTest::mouseMove(canvas(), at); }
    void release(Qt::MouseButton b, QPoint at) { QTest::mouseRelease(canvas(), b, {}, at); }
    // Press at one point, move to another and release there.
    void drag(Qt::MouseButton b, QPoint from, QPoint to) {
        // The pointer arrives in a single move, so an item that follows ends at its start plus
        // `to` minus `from`, with no positions in between.
        press(b, from);
        moveTo(to);
        release(b, to);
    }
};

// Pictures and blocks keep separate drag flags and separate record tables, so each kind runs
// through the same steps with both buttons that can drag.
TEST_F(Dragging, LeftAndMiddleDragTilesAndBlocks) {
    struct Case {
        const char* what;
        bool block;
        Qt::MouseButton button;
    };
    const Case cases[] = {
        {"tile, left", false, Qt::LeftButton},
        {"tile, middle", false, Qt::MiddleButton},
        {"block, left", true, Qt::LeftButton},
        {"block, middle", true, Qt::MiddleButton},
    };
    importPicture(40, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TControl* w = c.block ? static_cast<TControl*>(placeBlock()) : placeTile(0);
        // Reads the document anew on each call, so a check after a move sees the record of that
        // moment. The two kinds have different record types, hence the two returns.
        auto record = [&] {
            if (c.block) return QPoint(recordOf(static_cast<TButton*>(w)).x, recordOf(static_cast<TButton*>(w)).y);
            return QPoint(recordOf(static_cast<TImage*>(w)).x, recordOf(static_cast<TImage*>(w)).y);
        };
        // A reference and not a copy: the same name shows the flag set after the press and cleared
        // after the release.
        bool& dragging = c.block ? form->isAcceptBtnDrag : form->isAcceptDrag;

        // The item stands at 0,0, so it is held 10,10 from its corner. The pointer at 40,25 then
        // puts the corner at 30,15, and at 60,50 puts it at 50,40.
        press(c.button, {10, 10});
        EXPECT_TRUE(dragging);
        moveTo({40, 25});
        EXPECT_EQ(w->BoundsRect().topLeft(), QPoint(30, 15));
        EXPECT_EQ(record(), QPoint(30, 15));
        // The pressed point stays under the pointer.
        moveTo({60, 50});
        EXPECT_EQ(w->BoundsRect().topLeft(), QPoint(50, 40));
        EXPECT_EQ(record(), QPoint(50, 40));
        release(c.button, {60, 50});
        EXPECT_FALSE(dragging);
        // Moves after the release go nowhere.
        moveTo({90, 90});
        EXPECT_EQ(w->BoundsRect().topLeft(), QPoint(50, 40));
        // The two flags name the kind pressed last: one is set and the other must be clear.
        EXPECT_EQ(c.block ? form->isSelectBtn() : form->isSelectImg(), true);
        EXPECT_EQ(c.block ? form->isSelectImg() : form->isSelectBtn(), false);
        // Out of the way of the next case.
        w->SetLeft(300);
    }
}

TEST_F(Dragging, APressWithNoOtherButtonDownCapturesWhatIsUnderIt) {
    importPicture(20, 20);
    TImage* a = placeTile(0);
    TImage* b = placeTile(0);
    TButton* block = placeBlock();
    // The three controls are all placed at the corner and would cover each other; a stays there.
    // SetLeft moves only the control, so the records are brought into line by hand below.
    for (auto [w, x] : {std::pair<TControl*, int>{b, 100}, {block, 200}}) w->SetLeft(x);
    recordOf(b).x = 100;
    recordOf(block).x = 200;
    auto inside = [](const TControl* w) { return w->BoundsRect().topLeft() + QPoint(5, 5); };
    // A message box opened by a short-cut while the button is down takes its
    // release: the canvas never sees it.
    QWidget messageBox;
    messageBox.show();

    struct Case {
        const char* what;
        TControl* first;
        TControl* second;
    };
    const Case cases[] = {
        {"tile, then another tile", a, b},
        {"tile, then a block", a, block},
        {"block, then a tile", block, b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        press(Qt::LeftButton, inside(c.first));
        // The canvas got the press but not this release, so it still holds the first control when
        // the next press comes. That press must take the second control and leave the first where
        // it is.
        QTest::mouseRelease(&messageBox, Qt::LeftButton);
        // Read afresh in each case because earlier cases move the controls: b goes from 100,0 to
        // 110,10 in the first case and starts the third from there.
        const QRect first = c.first->BoundsRect();
        const QPoint second = c.second->BoundsRect().topLeft();

        drag(Qt::LeftButton, inside(c.second), inside(c.second) + QPoint(10, 10));
        EXPECT_EQ(c.second->BoundsRect().topLeft(), second + QPoint(10, 10));
        EXPECT_EQ(c.first->BoundsRect(), first);
        // Only the pointer of the pressed kind is compared, since the one of the other kind may
        // still hold an earlier selection.
        const bool secondIsTile = c.second != block;
        EXPECT_EQ(form->isSelectImg(), secondIsTile);
        if (secondIsTile) EXPECT_EQ(form->selectImg(), c.second);
        else EXPECT_EQ(form->selectBtn(), c.second);
    }

    // With a button still held, a press of another one stays with the
    // control pressed first.
    press(Qt::LeftButton, inside(a));
    // The left button is still down on a, so this press counts for a although the pointer is over
    // b, whose name would be img_ui2.
    press(Qt::RightButton, inside(b));
    EXPECT_EQ(form->selectImg(), a);
    EXPECT_EQ(form->frm_PicsAdjust->txtRename->Text(), "img_ui1") << "the window opened for the first tile";
    release(Qt::RightButton, inside(b));
    release(Qt::LeftButton, inside(b));
}

// On the canvas the tile starts at 0,0, but its record starts at the scroll position, 100,40. The
// drag by 10,20 must be added to both, which gives 10,20 for the control and 110,60 for the
// record.
TEST_F(Dragging, RecordsCanvasCoordinatesOfAScrolledView) {
    importPicture(20, 20);
    scrollTo(100, 40);
    TImage* img = placeTile(0);
    drag(Qt::LeftButton, {5, 5}, {15, 25});
    EXPECT_EQ(img->BoundsRect().topLeft(), QPoint(10, 20));
    EXPECT_EQ(recordOf(img).x, 110);
    EXPECT_EQ(recordOf(img).y, 60);
}

TEST_F(Dragging, PastTheLeftEdgeRecordsNegativeX) {
    importPicture(20, 20);
    TImage* img = placeTile(0);
    TButton* btn = placeBlock();
    // Blocks lie above pictures, so one left at the corner would take the press meant for the
    // tile.
    btn->SetTop(200);
    recordOf(btn).y = 200;
    // Pointer capture keeps the moves outside the canvas coming.
    drag(Qt::LeftButton, {10, 10}, {-30, 12});
    // The pointer goes from 10,10 to -30,12, a shift of -40,2, and the record must keep the
    // negative x rather than stop at 0.
    EXPECT_EQ(img->Left(), -40);
    EXPECT_EQ(recordOf(img).x, -40);
    EXPECT_EQ(recordOf(img).y, 2);

    // From 0,200 the block is shifted by -55,-20, so its record ends at -55,180.
    drag(Qt::MiddleButton, {50, 210}, {-5, 190});
    EXPECT_EQ(recordOf(btn).x, -55);
    EXPECT_EQ(recordOf(btn).y, 180);
}

TEST_F(Dragging, RightPressSelectsWithoutDragging) {
    importPicture(20, 20);
    TImage* img = placeTile(0);
    TButton* btn = placeBlock();
    btn->SetLeft(100);
    recordOf(btn).x = 100;

    // Right on the block: selected, no drag.
    drag(Qt::RightButton, {110, 10}, {150, 50});
    EXPECT_EQ(form->selectBtn(), btn);
    EXPECT_TRUE(form->isSelectBtn());
    EXPECT_FALSE(form->isAcceptBtnDrag);
    EXPECT_EQ(btn->Left(), 100);
    // ...and its properties window opened for it.
    EXPECT_TRUE(form->frm_LogicTileAdjust->Showing());
    EXPECT_EQ(form->frm_LogicTileAdjust->txt_XPos->Text(), "100");
    EXPECT_FALSE(form->frm_PicsAdjust->Showing());

    // Left on the picture: the flags swap, the block stays selected too.
    press(Qt::LeftButton, {5, 5});
    release(Qt::LeftButton, {5, 5});
    EXPECT_TRUE(form->isSelectImg());
    EXPECT_FALSE(form->isSelectBtn());
    EXPECT_EQ(form->selectImg(), img);
    EXPECT_EQ(form->selectBtn(), btn);

    // Right press during a left drag leaves the drag as it was.
    press(Qt::LeftButton, {5, 5});
    press(Qt::RightButton, {5, 5});
    EXPECT_TRUE(form->isAcceptDrag);
    release(Qt::RightButton, {5, 5});
    release(Qt::LeftButton, {5, 5});
    EXPECT_FALSE(form->isAcceptDrag);
    // All four events are at the same point, so a drag that really ran still moves the tile by
    // nothing.
    EXPECT_EQ(img->Left(), 0);
    EXPECT_EQ(recordOf(img).x, 0);
    EXPECT_TRUE(form->frm_PicsAdjust->Showing()) << "a right press on a picture opens its window";
    EXPECT_EQ(form->frm_PicsAdjust->txtRename->Text(), "img_ui1");
}

TEST_F(Dragging, TileWithoutBothFlagsIsSelectedButStays) {
    importPicture(20, 20);
    TImage* img = placeTile(0);
    // Either flag at 0 is enough to stop a drag, so each is cleared in turn while the other stays
    // 1.
    for (auto flag : {&TImgTileData::isExist, &TImgTileData::isVisible}) {
        // Placing and the previous pass both leave the tile selected; without this the checks
        // below could pass with no press at all.
        form->model->setSelection({});
        recordOf(img).*flag = 0;
        drag(Qt::LeftButton, {5, 5}, {25, 25});
        EXPECT_EQ(form->selectImg(), img);
        EXPECT_TRUE(form->isSelectImg());
        EXPECT_FALSE(form->isAcceptDrag);
        EXPECT_EQ(img->Left(), 0);
        // Put back so that the next pass has only its own flag at 0.
        recordOf(img).*flag = 1;
    }
}

TEST_F(Dragging, ReleaseWithoutDragChangesNothing) {
    importPicture(20, 20);
    TImage* img = placeTile(0);
    form->model->setSelection({});
    // The handlers are called directly, because a release and a move with no press before them are
    // the point here. Neither may start a drag, select the tile or write to its record.
    form->ImgMouseUp(img, mbLeft, {}, 3, 3);
    form->imgMouseMove(img, {}, 30, 30);
    EXPECT_FALSE(form->isAcceptDrag);
    EXPECT_FALSE(form->isSelectImg());
    EXPECT_EQ(img->Left(), 0);
    EXPECT_EQ(recordOf(img).x, 0);
}

TEST_F(Dragging, DragKeepsTheStackingOrder) {
    importPicture(20, 20);
    TImage* back = placeTile(0);
    TImage* front = placeTile(0);
    front->SetLeft(50);
    recordOf(front).x = 50;
    // Drag the back tile over the front one: it passes behind it.
    drag(Qt::LeftButton, {5, 5}, {55, 5});
    EXPECT_EQ(back->Left(), 50);
    const auto& order = form->GroupBox2->graphicChildren();
    // The list runs from the rearmost picture to the frontmost, so the dragged tile must still be
    // first in it.
    EXPECT_EQ(order.front(), back);
    EXPECT_EQ(order.back(), front);
    // Both tiles now cover this point, and the press must find the one in front, not the one
    // dragged last.
    press(Qt::LeftButton, {55, 5});
    release(Qt::LeftButton, {55, 5});
    EXPECT_EQ(form->selectImg(), front);
}

}  // namespace
