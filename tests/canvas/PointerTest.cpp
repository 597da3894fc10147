// The pointer on the canvas beyond a plain drag: a drag whose release a
// message box took ends with its button, and the space bar held turns a
// left drag into a pan of the view. Real mouse and key events throughout,
// and every save compared byte for byte.
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include "selection/SelectionFixture.h"
#include "shell/HelpText.h"

namespace {

class Pointer : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        tileA = addTile(0, 0, 50);    // 40 × 30 at x 0
        tileB = addTile(1, 100, 50);  // 30 × 20, 100 pixels to the right
        tileC = addTile(2, 0, 200);
        block = addBlock(300, 200, 60, 40);
        form->history->clear();
    }
    QPoint scroll() const { return {form->SBar_HMapView->Position(), form->SBar_VMapView->Position()}; }
    void moveHeld(QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(QEvent::MouseMove, at, canvas()->mapToGlobal(at), Qt::NoButton, held, {});
        QApplication::sendEvent(canvas(), &e);
    }
    // A press beside the items: the canvas takes the keyboard.
    void pressBesideTheItems() { QTest::mouseClick(canvas(), Qt::LeftButton, {}, screenOf(QPoint(440, 20))); }
    void space(QEvent::Type type, bool autoRepeat = false) {
        QKeyEvent e(type, Qt::Key_Space, {}, QStringLiteral(" "), autoRepeat);
        QApplication::sendEvent(QApplication::focusWidget(), &e);
    }
    Qt::CursorShape cursor() { return canvas()->cursor().shape(); }

    TImage* tileA = nullptr;
    TImage* tileB = nullptr;
    TImage* tileC = nullptr;
    TButton* block = nullptr;
};

// Ctrl+H while the button is down: the help box takes the release. The next
// move with no button held drags nothing, and a press on tile B moves
// neither A nor the items selected with it.
TEST_F(Pointer, ADragEndsWhenAMessageBoxTookItsRelease) {
    struct Case {
        const char* what;
        std::vector<const TControl*> selected;  // before the press, the pressed one first
    };
    const Case cases[] = {
        {"one tile", {tileA}},
        {"several items", {tileA, tileC, block}},
        {"a block", {block}},
    };
    // The message box, which the release goes to while it is up.
    QWidget box;
    box.resize(50, 50);
    dialogs.onMessage = [&](const QString&) {
        box.show();
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(5, 5));
        // Closed, it gives the main window back its keyboard.
        box.hide();
        form->window()->activateWindow();
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        pressBesideTheItems();
        QTest::keyClick(canvas(), Qt::Key_Escape);
        for (const TControl* w : k.selected) ctrlClick(w);
        dialogs.messages.clear();
        const TProjectBytes before = saved();
        const QPoint pressed = inside(k.selected.front());
        QTest::mousePress(canvas(), Qt::LeftButton, {}, pressed);
        QTest::keyClick(canvas(), Qt::Key_H, Qt::ControlModifier);
        ASSERT_EQ(dialogs.messages, QStringList{helpText()});
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
        // The pointer goes to tile B with no button held, and presses it.
        const QPoint onB = inside(tileB);
        QTest::mouseMove(canvas(), (pressed + onB) / 2);
        QTest::mouseMove(canvas(), onB);
        EXPECT_TRUE(saved() == before) << "a move with no button held drags nothing";
        QTest::mousePress(canvas(), Qt::LeftButton, {}, onB);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, onB);
        EXPECT_TRUE(saved() == before);
        EXPECT_EQ(form->history->count(), 0);
        EXPECT_EQ(selected(), std::vector<TItemRef>{itemOf(tileB)});
        // B drags as usual afterwards, alone.
        dragOnCanvas(onB, onB + QPoint(20, 5));
        TProjectBytes expected = before;
        setPlace(expected, itemOf(tileB), 120, 55);
        EXPECT_TRUE(saved() == expected);
        form->M_Undo->Click();
        ASSERT_TRUE(saved() == before);
        form->history->clear();
    }
}

// Space held on the canvas: a left drag scrolls the view by the pointer's
// way in background pixels, at any zoom, under the hand pointer; the items
// stay where they are and the selection stays. Let go of the space bar and
// a left drag is the items' again.
TEST_F(Pointer, SpaceAndALeftDragPanTheView) {
    form->txt_mapW->SetText(QStringLiteral("2000"));
    form->txt_mapH->SetText(QStringLiteral("1500"));
    designer.click(form->btn_createMapSize);
    form->history->clear();
    struct Case {
        double zoom;
        QPoint drag;  // screen pixels
        QPoint scrolled;  // background pixels the view goes the other way
    };
    const Case cases[] = {
        {1.0, {-50, -80}, {50, 80}},
        {2.0, {-50, -80}, {25, 40}},
        {2.0, {30, 10}, {-15, -5}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.zoom);
        QTest::keyClick(form->window(), Qt::Key_0, Qt::ControlModifier);
        if (k.zoom == 2.0)
            for (int i = 0; i < 2; ++i) QTest::keyClick(form->window(), Qt::Key_Equal, Qt::ControlModifier);
        ASSERT_DOUBLE_EQ(form->canvasViewport->view().zoom, k.zoom);
        const QPoint start(90, 20);  // tile B at view (10, 30)
        form->SBar_HMapView->SetPosition(start.x());
        form->SBar_VMapView->SetPosition(start.y());
        pressBesideTheItems();
        click(tileB);
        const TProjectBytes before = saved();
        const std::vector<TItemRef> chosen = selected();
        space(QEvent::KeyPress);
        EXPECT_EQ(cursor(), Qt::OpenHandCursor);
        // Held down, the key repeats: the mode stays.
        space(QEvent::KeyRelease, true);
        space(QEvent::KeyPress, true);
        EXPECT_EQ(cursor(), Qt::OpenHandCursor);
        // Pressed on an item, too: the view moves, not the item.
        const QPoint from = inside(tileB);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        EXPECT_EQ(cursor(), Qt::ClosedHandCursor);
        moveHeld(from + k.drag / 2, Qt::LeftButton);
        moveHeld(from + k.drag, Qt::LeftButton);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, from + k.drag);
        EXPECT_EQ(scroll(), start + k.scrolled);
        EXPECT_EQ(cursor(), Qt::OpenHandCursor);
        EXPECT_TRUE(saved() == before);
        EXPECT_EQ(selected(), chosen);
        EXPECT_EQ(form->history->count(), 0);
        space(QEvent::KeyRelease);
        EXPECT_NE(cursor(), Qt::OpenHandCursor);
        // A drag without the space bar moves the tile.
        form->SBar_HMapView->SetPosition(start.x());
        form->SBar_VMapView->SetPosition(start.y());
        const QPoint now = scroll();
        const QPoint was = form->itemRect(itemOf(tileB)).topLeft();
        QPoint at = inside(tileB);
        dragOnCanvas(at, at + QPoint(20, 20));
        EXPECT_EQ(scroll(), now);
        TProjectBytes expected = before;
        setPlace(expected, itemOf(tileB), was.x() + int(20 / k.zoom), was.y() + int(20 / k.zoom));
        EXPECT_TRUE(saved() == expected);
        form->M_Undo->Click();
        form->history->clear();
    }
}

// Letting go of the space bar during a pan ends it: the rest of that drag
// moves nothing. The wheel scrolls with or without the space bar.
TEST_F(Pointer, LettingGoOfTheSpaceBarEndsThePan) {
    form->txt_mapW->SetText(QStringLiteral("2000"));
    form->txt_mapH->SetText(QStringLiteral("1500"));
    designer.click(form->btn_createMapSize);
    form->history->clear();
    pressBesideTheItems();
    const TProjectBytes before = saved();
    space(QEvent::KeyPress);
    const QPoint from(200, 300);
    QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
    moveHeld(from - QPoint(10, 20), Qt::LeftButton);
    EXPECT_EQ(scroll(), QPoint(10, 20));
    space(QEvent::KeyRelease);
    moveHeld(from - QPoint(40, 60), Qt::LeftButton);
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, from - QPoint(40, 60));
    EXPECT_EQ(scroll(), QPoint(10, 20));
    EXPECT_NE(cursor(), Qt::OpenHandCursor);
    EXPECT_TRUE(saved() == before);
    EXPECT_TRUE(selected().empty()) << "no rubber band was drawn";
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "space held" : "no space");
        if (held) space(QEvent::KeyPress);
        const int v = scroll().y();
        QWheelEvent e(QPointF(100, 100), canvas()->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas(), &e);
        EXPECT_EQ(scroll().y(), v + 48);
        if (held) space(QEvent::KeyRelease);
    }
    // A pan drag whose release went elsewhere ends at the next move.
    space(QEvent::KeyPress);
    QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
    space(QEvent::KeyRelease);
    moveHeld(from + QPoint(5, 5), Qt::NoButton);
    const QPoint at = inside(tileA);
    const QPoint was = form->itemRect(itemOf(tileA)).topLeft();
    dragOnCanvas(at, at + QPoint(7, 3));
    TProjectBytes expected = before;
    setPlace(expected, itemOf(tileA), was.x() + 7, was.y() + 3);
    EXPECT_TRUE(saved() == expected);
}

// Space typed into a text box is a space: the box takes it and a left drag
// on the canvas stays the items'.
TEST_F(Pointer, SpaceInATextBoxIsASpace) {
    designer.type(form->txt_renamelevel, QStringLiteral("top"));
    QLineEdit* box = form->txt_renamelevel->lineEdit();
    box->end(false);
    const TProjectBytes before = saved();
    QTest::keyPress(box, Qt::Key_Space);  // held while the drag comes
    EXPECT_EQ(box->text(), QStringLiteral("top "));
    const QPoint at = inside(tileA);
    dragOnCanvas(at, at + QPoint(10, 0));
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(scroll(), QPoint(0, 0));
    TProjectBytes expected = before;
    setPlace(expected, itemOf(tileA), 10, 50);
    EXPECT_TRUE(saved() == expected);
}

}  // namespace
