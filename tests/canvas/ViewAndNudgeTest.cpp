// Sizes, scrolling, the splitter, keyboard nudging and block visibility.
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>

#include "CanvasFixture.h"
#include "model/EditHistory.h"

namespace {
// The message expected in dialogs when a size box holds text that is no whole number of 32 bits.
const QString kBadInput = QStringLiteral("输入不正确");
const QString kNudgingHint = QStringLiteral("开启键盘微调，快捷键WASD，打字输入时请关闭");

class View : public CanvasTest {
protected:
    // Takes the sizes as text, not numbers, so that a test can also type hexadecimal, blanks or
    // nonsense. Nothing happens until the button is clicked, which is when the text is read.
    void setMapSize(const QString& w, const QString& h) {
        form->txt_mapW->SetText(w);
        form->txt_mapH->SetText(h);
        QTest::mouseClick(form->btn_createMapSize->widget(), Qt::LeftButton);
    }
    // The largest scroll positions as one point, horizontal in x and vertical in y.
    QPoint maxima() const { return {form->SBar_HMapView->Max(), form->SBar_VMapView->Max()}; }
    // A key typed into a control of the main window.
    void key(Qt::Key k, QWidget* into = nullptr, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(into ? into : canvas(), k, mods);
    }
    // The button is a toggle, so it is clicked only while the mode is off; a second click would
    // switch nudging off again.
    void nudgingOn() {
        if (!form->isOpenKeyPadAdjust) form->btn_OpenKeyPadAdjust->Click();
    }
};

// A maximum is the background's size less the canvas's, and 0 where the background is smaller:
// 2000 - 468 = 1532 and 1500 - 400 = 1100. The rows share one form and their order matters, as a
// rejected row expects what the row before left: -5 stays in mapH through three of them until 640
// replaces it. The width is stored before the height is read, so "1000" with an empty height still
// changes mapW.
TEST_F(View, BackgroundSizeSetsTheScrollMaxima) {
    struct Case {
        QString w, h;
        QPoint maxima;
        QStringList messages;
        int mapW, mapH;
    };
    // The canvas is 468 × 400 with the design geometry.
    const Case cases[] = {
        {"2000", "1500", {1532, 1100}, {}, 2000, 1500},
        {"400", "300", {0, 0}, {}, 400, 300},
        {"468", "401", {0, 1}, {}, 468, 401},
        {" $7D0", "0x5DC", {1532, 1100}, {}, 2000, 1500},
        {"-2147483648", "-5", {0, 0}, {}, INT32_MIN, -5},
        {"1000", "", {0, 0}, {kBadInput}, 1000, -5},       // mapW set, the maxima stay
        {"abc", "900", {0, 0}, {kBadInput}, 1000, -5},     // nothing set
        {"2147483648", "900", {0, 0}, {kBadInput}, 1000, -5},
        {"960", "640", {492, 240}, {}, 960, 640},
    };
    // The expected maxima are worked out from this canvas size, so another geometry has to stop
    // the test here instead of failing every row.
    ASSERT_EQ(form->GroupBox2->Width(), 468);
    ASSERT_EQ(form->GroupBox2->Height(), 400);
    for (const Case& c : cases) {
        SCOPED_TRACE((c.w + " x " + c.h).toStdString());
        // Emptied for each row, or the message of one bad row would count against the next.
        dialogs.messages.clear();
        setMapSize(c.w, c.h);
        EXPECT_EQ(dialogs.messages, c.messages);
        EXPECT_EQ(maxima(), c.maxima);
        EXPECT_EQ(form->doc().mapW, c.mapW);
        EXPECT_EQ(form->doc().mapH, c.mapH);
        EXPECT_EQ(form->SBar_HMapView->Min(), 0);
    }
}

// As with the background, the width is stored before the height is read: 800 is kept although "6
// 4" is refused, and the height stays at 720. A blank inside a number is an error, unlike the
// leading one in " $7D0" above.
TEST_F(View, ScreenSizeIsKeptAsTyped) {
    form->txt_screenW->SetText("1280");
    form->txt_screenH->SetText("720");
    form->btn_createScreen->Click();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(form->doc().ScreenW, 1280);
    EXPECT_EQ(form->doc().ScreenH, 720);
    form->txt_screenW->SetText("800");
    form->txt_screenH->SetText("6 4");
    form->btn_createScreen->Click();
    EXPECT_EQ(dialogs.messages, QStringList{kBadInput});
    EXPECT_EQ(form->doc().ScreenW, 800);
    EXPECT_EQ(form->doc().ScreenH, 720);
    // These are the maxima of a 960 × 640 background on the 468 × 400 canvas, so the screen's size
    // has no part in the scroll ranges.
    EXPECT_EQ(maxima(), QPoint(492, 240));  // the view does not change
}

TEST_F(View, ScrollingMovesBlocksAndLiveTilesOnly) {
    importPicture(10, 10);
    TImage* live = placeTile(0);
    TImage* removed = placeTile(0);  // as a tile removed with its layer: hidden, flag cleared
    TButton* block = placeBlock();
    TButton* deletedBlock = placeBlock();
    // Control and record get the same place while the scroll position is 0, so any later
    // difference between them comes from scrolling.
    for (auto [w, x, y] : {std::tuple<TControl*, int, int>{live, 200, 100}, {removed, 50, 60}}) {
        w->SetBounds(x, y, w->Width(), w->Height());
        recordOf(static_cast<TImage*>(w)).x = x;
        recordOf(static_cast<TImage*>(w)).y = y;
    }
    removed->SetVisible(false);
    recordOf(removed).isExist = 0;
    recordOf(deletedBlock).isExist = 0;
    // Only the record is changed and the control stays at the corner. Each axis therefore shows by
    // itself when it is worked out anew from the record: x becomes 300 - 100 = 200 while y is
    // still 0, and y becomes 150 - 40 = 110 only with the vertical scroll.
    recordOf(block).x = 300;
    recordOf(block).y = 150;

    // As a click on the scroll bar's arrow does.
    form->SBar_HMapView->scrollBar()->setValue(99);
    // One step from 99 must give 100, so this also checks that the arrow moves by a single pixel.
    form->SBar_HMapView->scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(form->SBar_HMapView->Position(), 100);
    EXPECT_EQ(form->SBar_HMapView->Hint(), QStringLiteral("100"));
    EXPECT_EQ(form->SBar_HMapView->scrollBar()->toolTip(), QStringLiteral("100"));
    EXPECT_EQ(live->BoundsRect().topLeft(), QPoint(100, 100));
    EXPECT_EQ(removed->BoundsRect().topLeft(), QPoint(50, 60));
    EXPECT_EQ(block->BoundsRect().topLeft(), QPoint(200, 0));  // only its own axis
    // A deleted block still follows the scroll, from its record's 0 to -100, while the deleted
    // tile above stays where it was.
    EXPECT_EQ(deletedBlock->Left(), -100);

    form->SBar_VMapView->SetPosition(40);
    EXPECT_EQ(form->SBar_VMapView->Hint(), QStringLiteral("40"));
    EXPECT_EQ(live->BoundsRect().topLeft(), QPoint(100, 60));
    EXPECT_EQ(removed->BoundsRect().topLeft(), QPoint(50, 60));
    EXPECT_EQ(block->BoundsRect().topLeft(), QPoint(200, 110));
    EXPECT_EQ(deletedBlock->Top(), -40);
    // Records do not change by scrolling.
    EXPECT_EQ(recordOf(live).x, 200);
    EXPECT_EQ(recordOf(block).y, 150);
}

// Scrolling moves the picture already on screen where it can and paints
// only what it uncovers: the screen must show what a full paint shows.
TEST_F(View, ScrolledCanvasOnScreenIsAFullPaint) {
    setMapSize("2000", "1500");
    // Three sizes and hues, so that a tile drawn in the wrong place or a strip left unpainted
    // shows up in the comparison.
    for (int i = 0; i < 3; ++i) importPicture(30 + 10 * i, 20 + 5 * i, QColor::fromHsv(i * 100, 200, 220));
    for (int i = 0; i < 40; ++i) {
        TImage* img = placeTile(i % 3);
        // Spreads the tiles without chance, the same on every run: tile 17 gets x = 629 % 600 = 29
        // and y = 901 % 500 = 401. Only the records are written here; the controls follow with the
        // scrolling below.
        recordOf(img).x = (i * 37) % 600;
        recordOf(img).y = (i * 53) % 500;
    }
    for (int i = 0; i < 5; ++i) placeBlock();
    QTest::mouseClick(form->chb_showGrid->widget(), Qt::LeftButton, {}, QPoint(5, 10));
    // The view is already at 0, 0, and items are placed anew only when a position changes, so both
    // axes go one pixel away and back.
    scrollTo(1, 1);
    scrollTo(0, 0);  // every item at its record's place
    // Reads the pixels the window system shows, not a new rendering. Pending paints are let
    // through first, and the canvas's corner is mapped into the window because grabWindow counts
    // from the window's corner.
    auto onScreen = [&] {
        QCoreApplication::processEvents();
        QWidget* w = form->window();
        const QPoint at = canvas()->mapTo(w, QPoint(0, 0));
        return w->screen()->grabWindow(w->winId(), at.x(), at.y(), canvas()->width(), canvas()->height()).toImage();
    };
    struct Step {
        double zoom;
        QPoint to;
    };
    // The steps go one pixel, many pixels, forwards, backwards and along both axes at once. From
    // 40, 1 to 39, 30, for example, a column is uncovered at the left and 29 rows at the bottom.
    const Step steps[] = {{1, {1, 0}}, {1, {2, 1}}, {1, {40, 1}}, {1, {39, 30}}, {2, {45, 32}}, {2, {44, 35}}, {0.5, {47, 35}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(QString("%1 at %2, %3").arg(s.zoom).arg(s.to.x()).arg(s.to.y()).toStdString());
        // Zooms only where the factor changes, so the other steps are pure scrolling and can reuse
        // the picture on screen.
        if (s.zoom != form->canvasViewport->view().zoom) form->canvasViewport->zoomTo(s.zoom, QPointF(0, 0));
        scrollTo(s.to.x(), s.to.y());
        const QImage shown = onScreen().convertToFormat(QImage::Format_RGB32);
        // grab() renders the whole widget anew, which gives the picture to compare with. Both
        // images are brought to one format because QImage's == also fails on a difference of
        // format.
        const QImage painted = canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), painted.size());
        EXPECT_TRUE(shown == painted);
    }
}

// The new maxima are 600 - 468 = 132 and 500 - 400 = 100, below the position 300, 200. The bars
// are pulled back to them and the tile must follow: 300 - 132 = 168 and 200 - 100 = 100.
TEST_F(View, NewMaximumBelowThePositionScrollsTheCanvas) {
    importPicture(10, 10);
    setMapSize("2000", "1500");
    scrollTo(300, 200);
    TImage* img = placeTile(0);  // records 300, 200
    setMapSize("600", "500");
    EXPECT_EQ(maxima(), QPoint(132, 100));
    EXPECT_EQ(form->SBar_HMapView->Position(), 132);
    EXPECT_EQ(form->SBar_VMapView->Position(), 100);
    EXPECT_EQ(img->BoundsRect().topLeft(), QPoint(168, 100));
    EXPECT_EQ(form->SBar_HMapView->Hint(), QStringLiteral("132"));
}

TEST_F(View, SplitterRefitsTheCanvasAndItsScrollRanges) {
    setMapSize("2000", "1500");
    QWidget* splitter = form->Splitter1->widget();
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(3, 100));
    // From 3 to -47 is 50 pixels to the left, which the canvas gains: 468 + 50 = 518.
    QTest::mouseMove(splitter, QPoint(-47, 100));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(3, 100));  // it has moved with the pointer
    ASSERT_EQ(form->Splitter1->Left(), 223);
    EXPECT_EQ(form->GroupBox2->Width(), form->GroupBox1->Left() - 20);
    EXPECT_EQ(form->GroupBox2->Width(), 518);
    EXPECT_EQ(form->SBar_VMapView->Left(), form->GroupBox2->Left() + 518);
    EXPECT_EQ(form->SBar_VMapView->Height(), form->GroupBox2->Height());
    EXPECT_EQ(form->SBar_HMapView->Left(), 223 + 8 + 5);
    EXPECT_EQ(form->SBar_HMapView->Width(), 518);
    EXPECT_EQ(form->Edit8->Left(), 223 + 8 + 5);
    // Only the width changed, so the horizontal maximum shrinks to 1482 and the vertical one stays
    // at 1500 - 400.
    EXPECT_EQ(maxima(), QPoint(2000 - 518, 1100));
}

TEST_F(View, NudgingMovesTheSelectedTileByOnePixel) {
    importPicture(10, 10);
    scrollTo(100, 40);
    TImage* img = placeTile(0);
    QTest::mousePress(canvas(), Qt::LeftButton, {}, {2, 2});  // the last press is on a picture
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, {2, 2});
    // Moves the control alone and leaves the record at 100, 40. The first D must then write 111,
    // the control's 11 plus the scroll position's 100, and not 101: a nudge takes the record from
    // the control's place.
    img->SetBounds(10, 20, 10, 10);
    nudgingOn();

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QPoint at;
    };
    const Step steps[] = {
        {Qt::Key_D, {}, {11, 20}},
        {Qt::Key_S, {}, {11, 21}},
        {Qt::Key_W, Qt::ShiftModifier, {11, 11}},  // Shift moves by ten
        {Qt::Key_D, Qt::ShiftModifier, {21, 11}},
        {Qt::Key_A, Qt::ShiftModifier, {11, 11}},
        {Qt::Key_S, Qt::ShiftModifier, {11, 21}},
        {Qt::Key_W, {}, {11, 20}},
        {Qt::Key_A, {}, {10, 20}},
        {Qt::Key_D, {}, {11, 20}},
        {Qt::Key_Q, {}, {11, 20}},
    };
    for (const Step& s : steps) {
        key(s.key, nullptr, s.mods);
        EXPECT_EQ(img->BoundsRect().topLeft(), s.at);
        EXPECT_EQ(recordOf(img).x, s.at.x() + 100);
        EXPECT_EQ(recordOf(img).y, s.at.y() + 40);
    }
    // Key repeat repeats.
    for (int i = 0; i < 3; ++i) QTest::keyEvent(QTest::Press, canvas(), Qt::Key_D, {}, -1);
    // The presses before it came without releases, as a held key sends them, and each one moved
    // the tile: 11 + 3 = 14.
    QTest::keyEvent(QTest::Release, canvas(), Qt::Key_D);
    EXPECT_EQ(img->Left(), 14);
    EXPECT_EQ(recordOf(img).x, 114);

    // Scrolling places the tile from its record, so this proves that the nudges reached the
    // record: 14 + 100 = 114 and 20 + 40 = 60.
    scrollTo(0, 0);
    EXPECT_EQ(img->BoundsRect().topLeft(), QPoint(114, 60));

    // Off: nothing moves.
    form->btn_OpenKeyPadAdjust->Click();
    for (Qt::Key k : {Qt::Key_W, Qt::Key_A, Qt::Key_S, Qt::Key_D}) key(k);
    EXPECT_EQ(img->BoundsRect().topLeft(), QPoint(114, 60));
}

// What is typed into a box stays there, whatever the nudging mode: the
// letter is typed and nothing moves.
TEST_F(View, WTypedIntoAnEditBoxOnlyTypes) {
    importPicture(10, 10);
    TImage* img = placeTile(0);
    QTest::mousePress(canvas(), Qt::LeftButton, {}, {2, 2});
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, {2, 2});
    // Control and record now differ on purpose. A stray nudge would show in both, as it would move
    // the top to 29 and write that over the record's 0.
    img->SetTop(30);
    nudgingOn();
    QLineEdit* edit = form->txt_screenW->lineEdit();
    edit->setFocus();
    edit->clear();
    const int steps = form->history->count();
    QTest::keyClick(edit, Qt::Key_W);
    EXPECT_EQ(edit->text(), QStringLiteral("w"));
    EXPECT_EQ(img->Top(), 30);
    EXPECT_EQ(recordOf(img).y, 0);
    EXPECT_EQ(form->history->count(), steps);
}

// A press on a block or a picture gives the canvas the keyboard: the next W
// nudges the item and types nothing into the box that had the keyboard.
TEST_F(View, PressingAnItemGivesTheCanvasTheKeyboard) {
    importPicture(10, 10);
    TImage* img = placeTile(0);
    TButton* btn = placeBlock();
    // Both items were placed at the view's corner; moved aside, the block leaves the picture free
    // to be pressed. The record is set too, so that the two agree.
    btn->SetLeft(100);
    recordOf(btn).x = 100;
    nudgingOn();
    form->window()->activateWindow();
    // Without an active window no widget has the keyboard focus, and both the focus check and the
    // key sent to no particular widget depend on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
    QLineEdit* edit = form->txt_screenW->lineEdit();
    for (TControl* w : {static_cast<TControl*>(btn), static_cast<TControl*>(img)}) {
        SCOPED_TRACE(w == btn ? "a block" : "a picture");
        edit->setFocus();
        edit->clear();
        const QPoint at = w->BoundsRect().topLeft() + QPoint(2, 2);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, at);
        EXPECT_TRUE(canvas()->hasFocus());
        // Read after the click, so that only the key's effect is measured.
        const int top = w->Top();
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_W);  // to whatever holds the focus
        EXPECT_EQ(w->Top(), top - 1);
        EXPECT_EQ(edit->text(), QString());
    }
}

TEST_F(View, AnyKeyInThePictureStateEmptiesTheBlockSelection) {
    importPicture(10, 10);
    TButton* btn = placeBlock();
    btn->SetLeft(200);
    TImage* img = placeTile(0);
    QTest::mousePress(canvas(), Qt::LeftButton, {}, {2, 2});
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, {2, 2});
    // The press on the picture leaves the block selected. This has to hold before the key, or the
    // check for an empty selection after it would prove nothing.
    ASSERT_EQ(form->selectBtn(), btn);
    nudgingOn();
    // Z is no nudging key: it clears the block selection all the same, and neither item moves.
    key(Qt::Key_Z);
    EXPECT_EQ(form->selectBtn(), nullptr);
    EXPECT_EQ(form->selectImg(), img);
    EXPECT_EQ(btn->Left(), 200);
    EXPECT_EQ(img->BoundsRect().topLeft(), QPoint(0, 0));
}

TEST_F(View, WMovesTheBlockPressedLastEvenAfterAPicturePlacement) {
    importPicture(10, 10);
    TButton* btn = placeBlock();
    QTest::mousePress(canvas(), Qt::LeftButton, {}, {50, 50});
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, {50, 50});
    ASSERT_TRUE(form->isSelectBtn());
    // Placing a picture selects it but does not count as a press, so the keys still belong to the
    // block pressed before.
    TImage* img = placeTile(0);
    ASSERT_EQ(form->selectImg(), img);
    nudgingOn();
    scrollTo(7, 9);
    key(Qt::Key_W);
    EXPECT_EQ(btn->BoundsRect().topLeft(), QPoint(-7, -10));
    EXPECT_EQ(recordOf(btn).x, 0);
    // Records may go below 0: the control's top of -10 plus the scroll position's 9 gives -1.
    EXPECT_EQ(recordOf(btn).y, -1);
    EXPECT_EQ(img->BoundsRect().topLeft(), QPoint(-7, -9));  // only scrolled
    EXPECT_EQ(recordOf(img).y, 0);
    EXPECT_EQ(form->selectImg(), nullptr);  // the block state empties the picture selection
    EXPECT_EQ(form->selectBtn(), btn);
}

TEST_F(View, NudgingSwitchShowsItsHintOnce) {
    EXPECT_EQ(form->btn_OpenKeyPadAdjust->Caption(), QStringLiteral("开启键盘微调"));
    // The caption names what the next click will do, so it reads "turn off" while the mode is on.
    // Four clicks end with the mode off.
    const char* captions[] = {"关闭键盘微调", "开启键盘微调", "关闭键盘微调", "开启键盘微调"};
    for (const char* caption : captions) {
        QTest::mouseClick(form->btn_OpenKeyPadAdjust->widget(), Qt::LeftButton);
        EXPECT_EQ(form->btn_OpenKeyPadAdjust->Caption(), QString::fromUtf8(caption));
    }
    // The list is never emptied between the clicks, so one entry means that the second switching
    // on stayed silent.
    EXPECT_EQ(dialogs.messages, QStringList{kNudgingHint});
    EXPECT_FALSE(form->isOpenKeyPadAdjust);
    EXPECT_TRUE(form->isFirstOpenKeyPadAdjust);
}

TEST_F(View, BlocksVisibleToggle) {
    importPicture(10, 10);
    TButton* a = placeBlock();
    TImage* img = placeTile(0);
    form->btn_logicVisible->Click();
    EXPECT_EQ(form->btn_logicVisible->Caption(), QStringLiteral("自定义UI图块可见"));
    EXPECT_FALSE(form->isLogicVisible);
    EXPECT_FALSE(a->Visible());
    EXPECT_TRUE(img->Visible());
    // Placed later: visible whatever the switch says.
    TButton* b = placeBlock();
    EXPECT_TRUE(b->Visible());
    EXPECT_EQ(form->btn_logicVisible->Caption(), QStringLiteral("自定义UI图块可见"));
    // A hidden block can't be pressed; it still scrolls.
    QTest::mousePress(canvas(), Qt::LeftButton, {}, {50, 50});
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, {50, 50});
    EXPECT_EQ(form->selectBtn(), b);
    scrollTo(5, 0);
    // A hidden block keeps following the scroll, so it is in the right place when it is shown
    // again.
    EXPECT_EQ(a->Left(), -5);

    form->btn_logicVisible->Click();
    EXPECT_EQ(form->btn_logicVisible->Caption(), QStringLiteral("自定义UI图块不可见"));
    EXPECT_TRUE(a->Visible());
    EXPECT_TRUE(b->Visible());
    const auto& order = form->GroupBox2->windowedChildren();
    // Hiding and showing must not change the stacking order, a below b. The picture placed between
    // them is not among these children.
    EXPECT_EQ(std::vector<TControl*>(order.begin(), order.end()), (std::vector<TControl*>{a, b}));
}

}  // namespace
