// Several items at once with real mouse and key events: the rubber band,
// a drag of all selected items, W, A, S, D, Delete and "全选本层", each a
// single step, each checked against the saved bytes.
#include "SelectionFixture.h"
#include <QScreen>

#include "shell/Maker.h"

namespace {

using Items = std::vector<TItemRef>;

class GroupMoves : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        a = addTile(0, 10, 10);       // 40 × 30
        b = addTile(1, 200, 40);      // 30 × 20
        c = addBlock(100, 150, 60, 40);
        // A tile deleted with its layer: its widget stays, hidden.
        gone = addTile(2, 20, 20);
        form->model->editableDocument().imgTileData[gone->Tag() + 1].isExist = 0;
        gone->Hide();
        form->history->clear();
    }
    // The canvas pixel of a background pixel at the zoom and scroll.
    QPoint screenAt(QPoint bg) {
        return screenOf(bg - QPoint(form->SBar_HMapView->Position(), form->SBar_VMapView->Position()));
    }
    QPoint placeOf(const TControl* w) {
        if (auto* btn = qobject_cast<const TButton*>(w)) return {form->doc().LogicTileData[btn->Tag() + 1].x, form->doc().LogicTileData[btn->Tag() + 1].y};
        return {form->doc().imgTileData[w->Tag() + 1].x, form->doc().imgTileData[w->Tag() + 1].y};
    }
    void nudgingOn() {
        if (!form->isOpenKeyPadAdjust) designer.click(form->btn_OpenKeyPadAdjust);
        dialogs.messages.clear();
        canvas()->setFocus();
    }
    int undoSteps() { return form->history->count(); }

    TImage *a = nullptr, *b = nullptr, *gone = nullptr;
    TButton* c = nullptr;
};

TEST_F(GroupMoves, RubberBandSelectsTheShownItemsItTouches) {
    struct Case {
        const char* what;
        double zoom;
        QPoint scroll;
        QPoint from, to;  // background pixels
        Qt::KeyboardModifiers mods;
        Items before, expected;
    };
    const Case cases[] = {
        {"a and the block's corner; not the deleted tile", 1.0, {0, 0}, {5, 5}, {102, 152}, {}, {}, itemsOf({a, c})},
        {"from bottom right to top left", 1.0, {0, 0}, {235, 65}, {195, 35}, {}, itemsOf({a}), itemsOf({b})},
        {"Ctrl adds", 1.0, {0, 0}, {195, 35}, {235, 65}, Qt::ControlModifier, itemsOf({a, c}), itemsOf({a, c, b})},
        {"Ctrl takes out what is selected", 1.0, {0, 0}, {90, 35}, {250, 200}, Qt::ControlModifier, itemsOf({a, c}), itemsOf({a, b})},
        {"nothing touched: nothing selected", 1.0, {0, 0}, {300, 300}, {400, 400}, {}, itemsOf({a}), {}},
        {"zoomed in and scrolled", 2.0, {150, 20}, {190, 30}, {205, 45}, {}, {}, itemsOf({b})},
        {"zoomed out", 0.5, {0, 0}, {2, 2}, {240, 200}, {}, {}, itemsOf({a, b, c})},
    };
    form->txt_mapW->SetText(QStringLiteral("2000"));
    form->txt_mapH->SetText(QStringLiteral("1500"));
    form->btn_createMapSizeClick(nullptr);
    form->history->clear();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        form->canvasViewport->zoomTo(k.zoom, QPointF(0, 0));
        form->SBar_HMapView->SetPosition(k.scroll.x());
        form->SBar_VMapView->SetPosition(k.scroll.y());
        form->selectItems(k.before);
        dragOnCanvas(screenAt(k.from), screenAt(k.to), k.mods);
        EXPECT_EQ(selected(), k.expected);
        EXPECT_FALSE(form->rubberBand.has_value());
    }
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(GroupMoves, AClickOnTheEmptyCanvasOrEscDuringABandKeepsTheSelection) {
    click(a);
    ctrlClick(c);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, screenAt({400, 400}));
    EXPECT_EQ(selected(), itemsOf({a, c}));
    // Esc takes the band away; the release then selects nothing new.
    QTest::mousePress(canvas(), Qt::LeftButton, {}, screenAt({300, 300}));
    moveWith(screenAt({150, 30}), {});
    ASSERT_TRUE(form->rubberBand.has_value());
    key(Qt::Key_Escape);
    EXPECT_FALSE(form->rubberBand.has_value());
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, screenAt({150, 30}));
    EXPECT_EQ(selected(), itemsOf({a, c}));
}

TEST_F(GroupMoves, ADragMovesAllSelectedAsOneStep) {
    click(a);
    ctrlClick(c);
    const TProjectBytes before = saved();
    // Pressed on the block; the tile goes along.
    dragOnCanvas(inside(c), inside(c) + QPoint(30, -20));
    EXPECT_EQ(placeOf(a), QPoint(40, -10));
    EXPECT_EQ(placeOf(c), QPoint(130, 130));
    EXPECT_EQ(placeOf(b), QPoint(200, 40));
    EXPECT_EQ(a->BoundsRect().topLeft(), QPoint(40, -10));
    EXPECT_EQ(c->BoundsRect().topLeft(), QPoint(130, 130));
    EXPECT_EQ(selected(), itemsOf({a, c}));
    TProjectBytes expected = before;
    setPlace(expected, itemOf(a), 40, -10);
    setPlace(expected, itemOf(c), 130, 130);
    EXPECT_TRUE(saved() == expected);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(form->M_Undo->Caption(), QStringLiteral("撤销 移动所选图块"));
    form->M_Undo->Click();
    EXPECT_TRUE(saved() == before);
    EXPECT_EQ(a->BoundsRect().topLeft(), QPoint(10, 10));
    EXPECT_EQ(selected(), itemsOf({a, c}));
}

// With every item in view selected, a move shifts the picture on screen
// and paints the strip it uncovers and the fixed frames again: the screen
// then shows what painting all of it shows.
class MovesOnScreen : public GroupMoves {
protected:
    QImage onScreen() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const QPoint at = canvas()->mapTo(form->window(), QPoint(0, 0));
        return form->window()->screen()->grabWindow(form->window()->winId(), at.x(), at.y(), canvas()->width(), canvas()->height()).toImage();
    }
    // Drags the selection from a point inside the pressed item by each way
    // in turn, and compares the screen after each move with a whole paint.
    void expectDragShowsWholePaint(const TControl* pressed, std::initializer_list<QPoint> ways) {
        onScreen();
        const QPoint from = inside(pressed);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        ASSERT_TRUE(form->groupDrag);
        QPoint last = from;
        for (QPoint by : ways) {
            last = from + by;
            moveWith(last, {});
            const QImage shown = onScreen();
            canvas()->update();
            EXPECT_TRUE(shown == onScreen()) << by.x() << "," << by.y();
        }
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, last);
    }
};

TEST_F(MovesOnScreen, AFewItemsAtTwiceTheSize) {
    // The screen's frame crosses the view.
    form->txt_screenW->SetText(QStringLiteral("150"));
    form->txt_screenH->SetText(QStringLiteral("100"));
    form->btn_createScreenClick(nullptr);
    form->canvasViewport->zoomTo(2.0, QPointF(0, 0));
    form->selectItems(form->shownItemsIn(std::nullopt));
    ASSERT_EQ(selected(), itemsOf({a, b, c}));
    expectDragShowsWholePaint(c, {QPoint(6, 4), QPoint(14, 4), QPoint(14, -6)});
    EXPECT_EQ(placeOf(c), QPoint(107, 147));
}

// More items than the outlines are repainted one by one, overlapping and
// crossing every edge of the view: the strips along the edges cut through
// pictures, buttons and outlines, each drawn back to front, at any zoom.
class ManyMovesOnScreen : public MovesOnScreen, public testing::WithParamInterface<double> {};

TEST_P(ManyMovesOnScreen, OverlappingItemsAcrossTheEdges) {
    const double zoom = GetParam();
    form->txt_mapW->SetText(QStringLiteral("4000"));
    form->txt_mapH->SetText(QStringLiteral("3000"));
    form->btn_createMapSizeClick(nullptr);
    form->canvasViewport->zoomTo(zoom, QPointF(0, 0));
    // The view in background pixels, filled more sparsely when reduced.
    const QSize view = canvas()->size() / zoom;
    const int stepX = zoom < 1 ? 52 : 37, stepY = zoom < 1 ? 32 : 23;
    const TControl* middle = nullptr;  // pressed for the drag
    for (int y = -10; y < view.height() + 10; y += stepY)
        for (int x = -10; x < view.width() + 10; x += stepX) {
            const int column = (x + 10) / stepX, row = (y + 10) / stepY;
            const TControl* added = (column + row) % 3 == 0 ? static_cast<TControl*>(addBlock(x + 300, y + 200, 50, 30))
                                                            : addTile(column % 3, x + 300, y + 200);
            if (!middle && x >= view.width() / 2 && y >= view.height() / 2) middle = added;
        }
    form->SBar_HMapView->SetPosition(300);
    form->SBar_VMapView->SetPosition(200);
    form->selectItems(form->shownItemsIn(std::nullopt));
    ASSERT_GT(selected().size(), 64u);
    expectDragShowsWholePaint(middle, {QPoint(1, 0), QPoint(3, 2), QPoint(3, 7), QPoint(-4, 7), QPoint(-6, 12)});
}

INSTANTIATE_TEST_SUITE_P(Zooms, ManyMovesOnScreen, testing::Values(1.0, 0.5, 2.0));

TEST_F(GroupMoves, ADragSnapsTheBoundsAndAltSuspendsIt) {
    designer.click(form->chb_snap);
    ASSERT_TRUE(form->canvasViewport->view().snap);
    click(a);
    ctrlClick(c);
    // The bounds' left edge (10) comes to 3 from the screen's edge at 0:
    // it snaps there, the items keep their distances.
    struct Case {
        Qt::KeyboardModifiers mods;
        QPoint a, c;
    };
    for (const Case& k : {Case{{}, {0, 15}, {90, 155}}, Case{Qt::AltModifier, {3, 15}, {93, 155}}}) {
        SCOPED_TRACE(k.mods == Qt::AltModifier ? "Alt" : "snapping");
        const QPoint from = inside(a);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        moveWith(from + QPoint(-4, 2), k.mods);
        moveWith(from + QPoint(-7, 5), k.mods);
        EXPECT_EQ(form->canvasViewport->view().guides.empty(), k.mods == Qt::AltModifier);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, from + QPoint(-7, 5));
        EXPECT_EQ(placeOf(a), k.a);
        EXPECT_EQ(placeOf(c), k.c);
        // No guide line stays after the drag.
        EXPECT_TRUE(form->canvasViewport->view().guides.empty());
        form->M_Undo->Click();
    }
}

TEST_F(GroupMoves, WASDMoveAllSelectedAsOneStepARun) {
    click(a);
    ctrlClick(c);
    nudgingOn();
    const TProjectBytes before = saved();
    key(Qt::Key_D);
    key(Qt::Key_D);
    key(Qt::Key_S);
    key(Qt::Key_A, Qt::ShiftModifier);  // Shift: 10 pixels
    EXPECT_EQ(placeOf(a), QPoint(2, 11));
    EXPECT_EQ(placeOf(c), QPoint(92, 151));
    EXPECT_EQ(placeOf(b), QPoint(200, 40));
    TProjectBytes expected = before;
    setPlace(expected, itemOf(a), 2, 11);
    setPlace(expected, itemOf(c), 92, 151);
    EXPECT_TRUE(saved() == expected);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(form->M_Undo->Caption(), QStringLiteral("撤销 微调所选图块"));
    // With the grid shown, Shift moves by its step.
    designer.click(form->chb_showGrid);
    canvas()->setFocus();
    key(Qt::Key_W, Qt::ShiftModifier);
    EXPECT_EQ(placeOf(a), QPoint(2, 1));
    form->M_Undo->Click();
    EXPECT_TRUE(saved() == before);
    EXPECT_EQ(c->BoundsRect().topLeft(), QPoint(100, 150));
}

TEST_F(GroupMoves, DeleteDeletesAllSelectedAsOneStep) {
    click(a);
    ctrlClick(c);
    canvas()->setFocus();
    const TProjectBytes before = saved();
    // Typing in a box: Delete is the box's.
    form->txt_mapW->lineEdit()->setFocus();
    key(Qt::Key_Delete);
    EXPECT_TRUE(saved() == before);
    const TItemRef tileA = itemOf(a), blockC = itemOf(c);
    canvas()->setFocus();
    key(Qt::Key_Delete);
    TProjectBytes expected = before;
    setDeleted(expected, tileA);
    setDeleted(expected, blockC);
    EXPECT_TRUE(saved() == expected);
    EXPECT_EQ(design::widgetWithTag<TImage>(*form, 0), nullptr);
    EXPECT_EQ(design::canvasWidgets<TButton>(*form).size(), 0u);
    EXPECT_TRUE(selected().empty());
    EXPECT_FALSE(form->selectImg() || form->selectBtn());
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(form->M_Undo->Caption(), QStringLiteral("撤销 删除所选图块"));
    form->M_Undo->Click();
    EXPECT_TRUE(saved() == before);
    EXPECT_EQ(selected().size(), 2u);
    // One item: the step of the properties window's delete.
    click(b);
    canvas()->setFocus();
    key(Qt::Key_Delete);
    EXPECT_EQ(form->doc().imgTileData[b->Tag() + 1].isExist, 0);
    EXPECT_EQ(form->M_Undo->Caption(), QStringLiteral("撤销 删除图块"));
}

TEST_F(GroupMoves, SelectLayerSelectsTheShownTilesOfTheSelectedLayer) {
    design::setLayers(*form, {QStringLiteral("0*前景"), QStringLiteral("1*背景层")});
    TImage* front = addTile(1, 300, 300, 0);
    TImage* front2 = addTile(0, 400, 300, 0);
    for (int tag : {a->Tag(), b->Tag(), gone->Tag()}) form->model->editableDocument().imgTileData[tag + 1].level = 1;
    designer.clickNode(form->tv_level, form->tv_level->Items().Top(0));
    QTest::keyClick(form->window(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(selected(), itemsOf({front, front2}));
    designer.clickNode(form->tv_level, form->tv_level->Items().Top(1));
    QTest::keyClick(form->window(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(selected(), itemsOf({a, b}));  // not the deleted tile, not the block
    // Ctrl+A is still the about box.
    dialogs.messages.clear();
    QTest::keyClick(form->window(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(dialogs.messages, QStringList{Maker::kAboutText});
}

}  // namespace
