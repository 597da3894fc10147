// The resize handles of a selected block with real mouse events: each of
// the eight, with Shift and Alt, within the sliders' limits, snapping the
// moved edges only, at 100 % and 25 %; one step a drag, each checked
// against the saved bytes; the status line, the cursor, and no handles
// where a press on them would do something else.
#include "HandlesFixture.h"
#include "canvas/CanvasItemsView.h"
#include "model/EditHistory.h"

namespace {

using H = TResizeHandle;

// The block starts at (100, 100) and is 80 by 60, so its right edge is at 180 and its bottom at
// 160. The expected boxes in the tests are worked out from these numbers and from the 4 to 3
// proportion, so a change here changes them all.
class ResizeHandles : public HandlesTest {
protected:
    void SetUp() override {
        HandlesTest::SetUp();
        block = addBlock(100, 100, 80, 60);
        // Emptied last, so that the step counts in the tests begin at 0 with the block already
        // there.
        form->history->clear();
    }
    TItemRef item() const { return itemOf(block); }
    TButton* block = nullptr;
};

TEST_F(ResizeHandles, EachHandleMovesItsEdgesShiftKeepsTheProportionsAltTheCentre) {
    struct Case {
        const char* what;
        H handle;
        QPoint by;  // screen pixels at 100 %
        Qt::KeyboardModifiers mods;
        // The box after the drag in background pixels, as x, y, width and height.
        QRect box;
    };
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier, alt = Qt::AltModifier;
    // With Shift, (40, 3) makes the width 1.5 times as large and the height only 1.05 times, so
    // the width leads and the height becomes 90. With Alt the opposite edge moves the other way:
    // 10 to the right gives a width of 100 from x 90. Both together at (20, 0) give 120 by 90
    // about the centre (140, 130), so the corner is at (80, 85).
    const Case cases[] = {
        {"bottom right", H::BottomRight, {20, 10}, {}, {100, 100, 100, 70}},
        {"top left", H::TopLeft, {-10, -20}, {}, {90, 80, 90, 80}},
        {"top right", H::TopRight, {15, 12}, {}, {100, 112, 95, 48}},
        {"bottom left", H::BottomLeft, {30, -8}, {}, {130, 100, 50, 52}},
        {"top: the height only", H::Top, {5, -15}, {}, {100, 85, 80, 75}},
        {"right: the width only", H::Right, {30, 7}, {}, {100, 100, 110, 60}},
        {"bottom", H::Bottom, {-4, 25}, {}, {100, 100, 80, 85}},
        {"left", H::Left, {-12, 3}, {}, {88, 100, 92, 60}},
        {"left past the right edge: one pixel wide", H::Left, {100, 0}, {}, {179, 100, 1, 60}},
        {"bottom past the top edge: one pixel high", H::Bottom, {0, -100}, {}, {100, 100, 80, 1}},
        {"no wider than the sliders go", H::Right, {3000, 0}, {}, {100, 100, 2000, 60}},
        {"Shift: the axis that changed more leads", H::BottomRight, {40, 3}, shift, {100, 100, 120, 90}},
        {"Shift on a side: the other side grows about its middle", H::Right, {40, 0}, shift, {100, 85, 120, 90}},
        {"Shift at the limit keeps the proportions", H::BottomRight, {3000, 0}, shift, {100, 100, 2000, 1500}},
        {"Alt: about the centre", H::Right, {10, 0}, alt, {90, 100, 100, 60}},
        {"Alt at a corner", H::TopLeft, {10, 5}, alt, {110, 105, 60, 50}},
        {"Shift and Alt", H::BottomRight, {20, 0}, shift | alt, {80, 85, 120, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The handles belong to a selected block, so the click must come before the drag.
        click(block);
        const TProjectBytes before = saved();
        dragHandle(block, c.handle, c.by, c.mods);
        EXPECT_EQ(boxOf(block), c.box);
        EXPECT_EQ(block->BoundsRect(), c.box) << "the widget follows the record";
        // Only the box is changed in the copy, so a drag that altered any other saved byte fails
        // the comparison.
        TProjectBytes expected = before;
        setBox(expected, item(), c.box);
        EXPECT_TRUE(saved() == expected);
        EXPECT_EQ(form->history->count(), 1);
        EXPECT_EQ(form->M_Undo->Caption(), QStringLiteral("撤销 调整自定义UI图块大小"));
        form->M_Undo->Click();
        EXPECT_TRUE(saved() == before);
        EXPECT_EQ(boxOf(block), QRect(100, 100, 80, 60));
        form->M_Redo->Click();
        EXPECT_TRUE(saved() == expected);
        // The second undo puts the block back at its first box, from which the next case is
        // measured. Clearing the history then drops the step left to redo, so that the next drag
        // counts as step 1 again.
        form->M_Undo->Click();
        form->history->clear();
    }
}

TEST_F(ResizeHandles, AtAQuarterTheHandlesKeepTheirScreenSizeAndDragInScreenPixels) {
    TButton* big = addBlock(40, 40, 320, 200);  // 80 × 50 on screen at 25 %
    click(big);
    // The order matters: the loop leaves the view at 25 %, which the drags after it rely on.
    for (double z : {1.0, 0.25}) {
        SCOPED_TRACE(z);
        zoomTo(z);
        const QImage shot = canvas()->grab().toImage();
        // Seven screen pixels square, a dark edge round a light middle,
        // whatever the zoom.
        for (H h : {H::TopLeft, H::Right, H::Bottom}) {
            // The centre and three pixels to each side make seven. The dark edge is therefore at
            // offset 3, and offset 4 is already outside.
            const QPoint c = handleCentre(big, h);
            EXPECT_EQ(shot.pixelColor(c), QColor(Qt::white));
            EXPECT_EQ(shot.pixelColor(c + QPoint(3, 0)), QColor(20, 20, 20));
            EXPECT_EQ(shot.pixelColor(c + QPoint(0, -3)), QColor(20, 20, 20));
            EXPECT_NE(shot.pixelColor(c + QPoint(4, 1)), QColor(20, 20, 20));
        }
    }
    // At 25 % a screen pixel is four background pixels.
    const TProjectBytes before = saved();
    // The 10 by 5 screen pixels are 40 by 20 in the background, so 320 by 200 grows to 360 by 220.
    dragHandle(big, H::BottomRight, {10, 5});
    EXPECT_EQ(boxOf(big), QRect(40, 40, 360, 220));
    TProjectBytes expected = before;
    setBox(expected, itemOf(big), {40, 40, 360, 220});
    EXPECT_TRUE(saved() == expected);
    // The drag is -12 and 8 background pixels. The left edge goes from 40 to 28 and the right one
    // from 400 to 412, the top from 40 to 48 and the bottom from 260 to 252, which leaves 384 by
    // 204.
    dragHandle(big, H::TopLeft, {-3, 2}, Qt::AltModifier);
    EXPECT_EQ(boxOf(big), QRect(28, 48, 384, 204));
    // The first drag was not undone, so this box replaces the one already in the expected bytes.
    setBox(expected, itemOf(big), {28, 48, 384, 204});
    EXPECT_TRUE(saved() == expected);
}

TEST_F(ResizeHandles, SnappingMovesTheMovedEdgesOnly) {
    designer.click(form->chb_snap);
    ASSERT_TRUE(form->canvasViewport->view().snap);
    addBlock(300, 103, 50, 50);  // its left edge at 300, its top 3 below the block's
    click(block);
    struct Case {
        const char* what;
        H handle;
        QPoint by;
        Qt::KeyboardModifiers mods;
        QRect box;
        // Whether a guide line shows while the button is still down.
        bool guided;
    };
    // About the centre, 117 brings the right edge to 297, and the snap takes it on to 300, a way
    // of 120. The left edge goes the same 120 to -20, so the width is 320. In the last case the
    // top comes to 101 and snaps to 103; the bottom stays at 160, so the height is 57.
    const Case cases[] = {
        // The right edge comes to 296: onto the neighbour's edge at 300;
        // the top (3 from the neighbour's) does not move.
        {"to the neighbour's edge", H::Right, {116, 0}, {}, {100, 100, 200, 60}, true},
        {"about the centre both edges move alike", H::Right, {117, 0}, Qt::AltModifier, {-20, 100, 320, 60}, true},
        {"out of reach the edge stays", H::Right, {60, 0}, {}, {100, 100, 140, 60}, false},
        // The top moves this time and snaps to the neighbour's top.
        {"the top edge to the neighbour's top", H::TopRight, {60, 1}, {}, {100, 103, 140, 57}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The guide lines are gone after the release, so they are checked from inside the drag.
        dragHandle(block, c.handle, c.by, c.mods, [&] {
            EXPECT_EQ(!form->canvasViewport->view().guides.empty(), c.guided);
        });
        EXPECT_EQ(boxOf(block), c.box);
        EXPECT_TRUE(form->canvasViewport->view().guides.empty()) << "no guide line stays after the drag";
        // Each case starts from the first box again. The block is not clicked anew, so it has to
        // stay selected through the undo.
        form->M_Undo->Click();
    }
    // With the grid shown, an edge with no line in reach goes to the grid.
    designer.click(form->chb_showGrid);
    // The bottom edge comes to 173, 20 pixels from the neighbour's bottom at 153, and goes to the
    // grid line at 170.
    dragHandle(block, H::Bottom, {0, 13});
    EXPECT_EQ(boxOf(block), QRect(100, 100, 80, 70));
}

TEST_F(ResizeHandles, TheStatusLineShowsTheSizeAndTheCursorTheDirection) {
    click(block);
    // The text is read before the release, so it must follow the drag itself: 80 + 25 is 105 and
    // 60 + 15 is 75.
    dragHandle(block, H::BottomRight, {25, 15}, {}, [&] {
        EXPECT_TRUE(status().contains(QStringLiteral("选中：X 100  Y 100  宽 105  高 75"))) << status().toStdString();
    });
    struct Over {
        H handle;
        Qt::CursorShape shape;
    };
    // Opposite handles share a cursor, as they pull along the same line.
    const Over overs[] = {{H::TopLeft, Qt::SizeFDiagCursor}, {H::BottomRight, Qt::SizeFDiagCursor},
                          {H::TopRight, Qt::SizeBDiagCursor}, {H::BottomLeft, Qt::SizeBDiagCursor},
                          {H::Left, Qt::SizeHorCursor},       {H::Right, Qt::SizeHorCursor},
                          {H::Top, Qt::SizeVerCursor},        {H::Bottom, Qt::SizeVerCursor}};
    for (const Over& o : overs) {
        QTest::mouseMove(canvas(), handleCentre(block, o.handle));
        EXPECT_EQ(canvas()->cursor().shape(), o.shape) << int(o.handle);
    }
    // Inside the block, away from the handles, the arrow must come back after the last resize
    // cursor.
    QTest::mouseMove(canvas(), screenAt(boxOf(block).center()));
    EXPECT_EQ(canvas()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ResizeHandles, NoHandlesWhereAPressMeansSomethingElse) {
    TImage* tile = addTile(0, 300, 300);
    TButton* other = addBlock(300, 100, 60, 60);
    struct Case {
        const char* what;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        {"several selected: a press drags them all", [&] { click(block); ctrlClick(other); }},
        {"a locked block", [&] { click(block); form->setBlockLocked(block->Tag() + 1, true); }},
        {"the blocks hidden", [&] { click(block); designer.click(form->btn_logicVisible); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        // Taken after the case's own set-up, so that only the drag can make a difference.
        const TProjectBytes before = saved();
        const QImage shot = canvas()->grab().toImage();
        const QPoint corner = handleCentre(block, H::BottomRight);
        EXPECT_NE(shot.pixelColor(corner), QColor(Qt::white)) << "no handle drawn";
        QTest::mouseMove(canvas(), corner);
        EXPECT_NE(canvas()->cursor().shape(), Qt::SizeFDiagCursor);
        dragHandle(block, H::BottomRight, {20, 20});
        // With several blocks selected the drag may move this one, so only its size is compared
        // here.
        EXPECT_EQ(boxOf(block).size(), QSize(80, 60)) << "no resize";
        // A step may be there, as from a move of the selection, but it must not be a resize.
        EXPECT_TRUE(form->history->count() == 0 || form->M_Undo->Caption() != QStringLiteral("撤销 调整自定义UI图块大小"));
        while (form->history->canUndo()) form->M_Undo->Click();
        EXPECT_TRUE(saved() == before);
        // The lock and the hidden blocks would carry over into the next case, so each is put back
        // if it is still set.
        if (form->doc().marks.blockLocked(block->Tag() + 1)) form->setBlockLocked(block->Tag() + 1, false);
        if (!form->isLogicVisible) designer.click(form->btn_logicVisible);
        form->history->clear();
        key(Qt::Key_Escape);
    }
    // A picture tile has no handles: a press at its corner drags it.
    click(tile);
    // Two pixels inside the tile's bottom right corner, where a handle would take the press if
    // tiles had any.
    const QPoint corner = screenAt({300 + 40, 300 + 30}) - QPoint(2, 2);
    dragOnCanvas(corner, corner + QPoint(10, 10));
    EXPECT_EQ(form->doc().imgTileData[tile->Tag() + 1].x, 310);
    EXPECT_EQ(form->doc().imgTileData[tile->Tag() + 1].width, 40);
}

TEST_F(ResizeHandles, WithTheSpaceBarHeldADragOnAHandleMovesTheView) {
    // The map is made large enough for the view to have room to scroll.
    form->txt_mapW->SetText(QStringLiteral("2000"));
    form->txt_mapH->SetText(QStringLiteral("1500"));
    form->btn_createMapSizeClick(nullptr);
    click(block);  // the canvas has the keyboard
    // Scrolled before the handle's place is worked out, as that place on the screen depends on the
    // scroll position.
    form->SBar_HMapView->SetPosition(50);
    form->history->clear();
    auto space = [](QEvent::Type type) {
        // The key goes to whichever widget has the keyboard, so the click on the canvas has to
        // come first.
        QKeyEvent e(type, Qt::Key_Space, {}, QStringLiteral(" "));
        QApplication::sendEvent(QApplication::focusWidget(), &e);
    };
    const QPoint corner = handleCentre(block, H::BottomRight);
    space(QEvent::KeyPress);
    QTest::mouseMove(canvas(), corner);
    // The space bar goes before the handle under the pointer: the hand shows, not the diagonal
    // arrow.
    EXPECT_EQ(canvas()->cursor().shape(), Qt::OpenHandCursor);
    const TProjectBytes before = saved();
    dragHandle(block, H::BottomRight, {-20, 0});
    space(QEvent::KeyRelease);
    // Dragged 20 pixels to the left, the view goes 20 to the right, from 50 to 70.
    EXPECT_EQ(scroll().x(), 70) << "the view moved";
    EXPECT_TRUE(saved() == before) << "the block did not change";
    EXPECT_EQ(form->history->count(), 0);
}

TEST_F(ResizeHandles, AReleaseTakenElsewhereEndsTheResize) {
    // A message box opened by a short-cut while the button is down takes its
    // release: the canvas never sees it.
    QWidget messageBox;
    messageBox.show();
    click(block);
    // The resize has to end both ways: at a move with no button held, and at the next press when
    // no such move came.
    for (bool moveFirst : {true, false}) {
        SCOPED_TRACE(moveFirst ? "a move with no button held, then a press" : "a press at once");
        // The block is not put back between the rounds, so the expected boxes are relative to
        // where each round starts.
        const QRect start = boxOf(block);
        const QPoint from = handleCentre(block, H::Right);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        moveWith(from + QPoint(10, 0), {});
        QTest::mouseRelease(&messageBox, Qt::LeftButton);
        if (moveFirst) QTest::mouseMove(canvas(), from + QPoint(40, 0));
        // Only the 10 pixels dragged with the button down count; the later move to 40 adds
        // nothing.
        EXPECT_EQ(boxOf(block), start.adjusted(0, 0, 10, 0));
        // A press in the block then drags it, as it always does.
        const QPoint inside = screenAt(boxOf(block).topLeft() + QPoint(20, 20));
        dragOnCanvas(inside, inside + QPoint(10, 5));
        EXPECT_FALSE(form->resizeHandles->resizing());
        // The block keeps the 10 pixels it gained and moves by (10, 5), so its left edge is 10 and
        // its right edge 20 further on. In the first round that is (110, 105) at 90 by 60.
        EXPECT_EQ(boxOf(block), start.adjusted(10, 5, 20, 5));
    }
    // Two rounds of two steps: a resize that never saw its release is still recorded, apart from
    // the drag after it.
    EXPECT_EQ(form->history->count(), 4) << "each resize and each drag a step";
}

}  // namespace
