// Zooming the canvas with real keys, wheel turns and mouse drags: records
// stay in background pixels at any zoom, the pointer's pixel stays put, and
// pictures are drawn pixel-exact when enlarged and smoothed when reduced.
#include <QWheelEvent>

#include "CanvasFixture.h"
#include "support/Design.h"
#include "windows/Frm_PicAdjust.h"

namespace {

// Drives the canvas through keys, wheel turns, clicks and drags, then compares the tile records,
// scroll bars, widget bounds and grabbed screen with each other. Two units meet here: mouse
// positions are screen pixels, while records and scroll bars count background pixels, and a
// widget's bounds are its record minus the scroll, with no zoom applied. Set-up makes the map
// larger than the canvas, since a map that fits leaves nothing to scroll. Expected places are
// built from the scroll as read back, because a low zoom can shorten the range below the position
// asked for.
class Zoom : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        setMapSize(2000, 1500);
    }
    // Takes the user's way, through both text boxes and the button, so the scroll ranges are
    // already those of the new size when it returns.
    void setMapSize(int w, int h) {
        form->txt_mapW->SetText(QString::number(w));
        form->txt_mapH->SetText(QString::number(h));
        form->btn_createMapSize->Click();
    }
    QPoint scroll() const { return {form->SBar_HMapView->Position(), form->SBar_VMapView->Position()}; }
    QPoint maxima() const { return {form->SBar_HMapView->Max(), form->SBar_VMapView->Max()}; }
    template <class Record>
    static QPoint at(const Record& r) { return {r.x, r.y}; }
    // A delta of 120 is one wheel notch. The pixel delta is left null, so the canvas has just the
    // angle to go by, and sendEvent returns after the event is handled, so results can be checked
    // on the next line.
    void wheel(QPoint at, int delta, Qt::KeyboardModifiers mods) {
        QWheelEvent e(at, canvas()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(canvas(), &e);
    }
    // The background pixel under a canvas pixel.
    QPoint pixelUnder(QPoint screen) const {
        // The scroll is already in background pixels, so it is added after the division by the
        // zoom. At 200 % and scroll 100, screen x 75 gives 100 + floor(37.5) = 137.
        return scroll() + QPoint(int(std::floor(screen.x() / zoom())), int(std::floor(screen.y() / zoom())));
    }
    QString status() const { return form->lab_canvasStatus->Caption(); }
};

TEST_F(Zoom, DragsNudgesAndRightPressesCountBackgroundPixels) {
    const int big = importPicture(40, 30);
    const int small = importPicture(20, 20, Qt::blue);
    for (double z : {0.25, 1.0, 4.0}) {
        SCOPED_TRACE(z);
        zoomWithKeys(z);
        scrollTo(100, 60);
        const QPoint origin = scroll();  // at 25 % the whole height fits: no vertical scrolling
        TImage* a = placeTile(big);
        TImage* b = placeTile(small);
        ASSERT_EQ(at(recordOf(b)), origin);

        // A drag by whole screen pixels moves by whole background pixels.
        dragBy(b, {60, 40});
        EXPECT_EQ(at(recordOf(b)), origin + QPoint(60, 40));
        EXPECT_EQ(b->BoundsRect().topLeft(), origin + QPoint(60, 40) - scroll()) << "widgets stay in unzoomed units";

        // W, A, S, D move by one background pixel, with Shift by ten.
        if (!form->isOpenKeyPadAdjust) form->btn_OpenKeyPadAdjust->Click();
        QTest::keyClick(canvas(), Qt::Key_D);
        QTest::keyClick(canvas(), Qt::Key_S, Qt::ShiftModifier);
        EXPECT_EQ(at(recordOf(b)), origin + QPoint(61, 50));
        form->btn_OpenKeyPadAdjust->Click();

        // The right press opens the item under the pointer, with its
        // background coordinates.
        for (TImage* img : {a, b}) {
            const QPoint inside = screenOf(at(recordOf(img))) + QPoint(2, 2);
            QTest::mousePress(canvas(), Qt::RightButton, {}, inside);
            QTest::mouseRelease(canvas(), Qt::RightButton, {}, inside);
            EXPECT_EQ(form->selectImg(), img);
            EXPECT_EQ(form->frm_PicsAdjust->txtRename->Text(), QStringLiteral("img_ui%1").arg(img->Tag() + 1));
            // The view place and the record, both in background pixels.
            const TImgTileData& r = recordOf(img);
            EXPECT_EQ(form->frm_PicsAdjust->txt_XPos->Text(), QString::number(r.x - scroll().x()));
            EXPECT_EQ(form->frm_PicsAdjust->txt_YPos->Text(), QString::number(r.y - scroll().y()));
            EXPECT_EQ(form->frm_PicsAdjust->lab_realX->Caption().trimmed(), QStringLiteral("实际X坐标：%1").arg(r.x));
            EXPECT_EQ(form->frm_PicsAdjust->lab_realY->Caption().trimmed(), QStringLiteral("实际Y坐标：%1").arg(r.y));
            EXPECT_TRUE(status().contains(QStringLiteral("X %1  Y %2  宽 %3  高 %4").arg(r.x).arg(r.y).arg(r.width).arg(r.height)))
                << status().toStdString();
            EXPECT_TRUE(status().contains(QStringLiteral("指针：%1, %2").arg(pixelUnder(inside).x()).arg(pixelUnder(inside).y())))
                << status().toStdString();
        }
        form->frm_PicsAdjust->Hide();
    }
}

TEST_F(Zoom, KeysStepBetweenTheLimits) {
    struct Step {
        Qt::Key key;
        int presses;
        double zoom;
        QString shown;
    };
    // Each row starts from the zoom the row before left, so their order matters. Rows with several
    // presses also run into the ends: three more from 600 % finish at 800 %, and nine from 25 %
    // finish at 10 %. Equal and Plus both enlarge, so the key works with or without its shifted
    // sign.
    const Step steps[] = {
        {Qt::Key_Equal, 1, 1.5, "150%"},  {Qt::Key_Plus, 1, 2, "200%"},    {Qt::Key_Equal, 3, 6, "600%"},
        {Qt::Key_Equal, 3, 8, "800%"},    {Qt::Key_0, 1, 1, "100%"},       {Qt::Key_Minus, 1, 2.0 / 3, "66.7%"},
        {Qt::Key_Minus, 3, 0.25, "25%"},  {Qt::Key_Minus, 9, 0.1, "10%"},  {Qt::Key_Equal, 1, 0.15, "15%"},
    };
    for (const Step& s : steps) {
        for (int i = 0; i < s.presses; ++i) QTest::keyClick(form->window(), s.key, Qt::ControlModifier);
        EXPECT_DOUBLE_EQ(zoom(), s.zoom);
        EXPECT_DOUBLE_EQ(form->GroupBox2->Zoom(), s.zoom);
        EXPECT_TRUE(status().startsWith(QStringLiteral("缩放：") + s.shown)) << status().toStdString();
    }
}

TEST_F(Zoom, CtrlWheelKeepsThePixelUnderThePointer) {
    scrollTo(300, 200);
    const QPoint pointer(234, 120);
    // At 100 % this is 300 + 234 = 534 across and 200 + 120 = 320 down, the pixel that has to stay
    // under the pointer through all the turns.
    const QPoint pixel = pixelUnder(pointer);
    struct Turn {
        int delta;
        double zoom;
    };
    // Whole notches, and half notches that add up to one.
    const Turn turns[] = {{120, 1.5}, {120, 2}, {-360, 2.0 / 3}, {60, 2.0 / 3}, {60, 1}, {240, 2}};
    for (const Turn& t : turns) {
        wheel(pointer, t.delta, Qt::ControlModifier);
        EXPECT_DOUBLE_EQ(zoom(), t.zoom);
        const QPoint now = pixelUnder(pointer);
        // One pixel of slack is allowed, because scroll positions are whole numbers and the
        // division by a zoom such as 2/3 may round down.
        EXPECT_LE(std::abs(now.x() - pixel.x()), 1) << t.zoom;
        EXPECT_LE(std::abs(now.y() - pixel.y()), 1) << t.zoom;
    }
    // Without Ctrl the wheel scrolls, down or with Shift across, by the
    // same screen distance at any zoom.
    const QPoint before = scroll();
    wheel(pointer, -120, {});
    // The zoom is 200 % here, so 24 background pixels are 48 on the screen.
    EXPECT_EQ(scroll(), before + QPoint(0, 24));
    wheel(pointer, -120, Qt::ShiftModifier);
    EXPECT_EQ(scroll(), before + QPoint(24, 24));
    EXPECT_DOUBLE_EQ(zoom(), 2);
}

// The mouse stays while the view moves under it (a zoom by key, the wheel's
// scroll, a scroll bar): the pixel the status line shows, where a paste
// lands, is the one under it now.
TEST_F(Zoom, ThePixelUnderAStillPointerFollowsTheView) {
    scrollTo(300, 200);
    const QPoint pointer(234, 120);
    QTest::mouseMove(canvas(), pointer);
    auto shown = [&] {
        const QPoint p = pixelUnder(pointer);
        EXPECT_EQ(form->canvasViewport->view().pointer, std::optional<QPoint>(p));
        EXPECT_TRUE(status().contains(QStringLiteral("指针：%1, %2").arg(p.x()).arg(p.y()))) << status().toStdString();
    };
    shown();
    QTest::keyClick(form->window(), Qt::Key_Equal, Qt::ControlModifier);
    ASSERT_DOUBLE_EQ(zoom(), 1.5);
    shown();
    wheel(pointer, -120, {});
    shown();
    form->SBar_HMapView->SetPosition(form->SBar_HMapView->Position() + 7);
    shown();
    QTest::keyClick(form->window(), Qt::Key_0, Qt::ControlModifier);
    shown();
}

TEST_F(Zoom, ScrollRangesCountTheBackgroundPixelsThatFit) {
    struct Case {
        double zoom;
        QPoint maxima;
    };
    // The canvas is 468 × 400 at the design size.
    const Case cases[] = {{1, {1532, 1100}}, {2, {1766, 1300}}, {0.5, {1064, 700}}, {0.25, {128, 0}}};
    importPicture(10, 10);
    design::placeTile(*form, form->doc().loadImages[0].imgByteData.get(), 0, 150, 90);
    TImage* img = design::widgetWithTag<TImage>(*form, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        zoomWithKeys(c.zoom);
        EXPECT_EQ(maxima(), c.maxima);
        scrollTo(120, 50);
        EXPECT_EQ(img->BoundsRect().topLeft(), QPoint(150, 90) - scroll()) << "the scroll bars count background pixels";
    }
}

TEST_F(Zoom, FitShowsTheWholeBackgroundFromItsCorner) {
    struct Case {
        int w, h;
        double zoom;
        QString shown;
    };
    // The tighter side decides: 468 / 1920 is less than 400 / 1080, and 468 / 300 less than 400 /
    // 200. For 9000 the quotient would be 0.052, so the lower limit of 0.1 applies and the
    // background stays wider than the canvas.
    const Case cases[] = {{1920, 1080, 468.0 / 1920, "24.4%"}, {300, 200, 468.0 / 300, "156%"}, {9000, 100, 0.1, "10%"}};
    for (const Case& c : cases) {
        setMapSize(c.w, c.h);
        // Scrolled away first, so that the return to the corner has to come from the fit.
        scrollTo(40, 40);
        QTest::mouseClick(form->btn_fitView->widget(), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(zoom(), c.zoom);
        EXPECT_EQ(scroll(), QPoint(0, 0));
        EXPECT_TRUE(status().startsWith(QStringLiteral("缩放：") + c.shown)) << status().toStdString();
        if (c.zoom > 0.1) {
            EXPECT_EQ(maxima(), QPoint(0, 0));
            // The corner tested is the point just past the last background pixel, which may fall
            // on 468 while the rectangle ends at 467; hence the one pixel added right and below.
            EXPECT_TRUE(canvas()->rect().adjusted(0, 0, 1, 1).contains(screenOf({c.w, c.h})));
        }
    }
}

TEST_F(Zoom, PicturesArePixelExactEnlargedAndSmoothReduced) {
    // A checkerboard of single black and white pixels.
    QImage checker(8, 8, QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) checker.setPixelColor(x, y, (x + y) % 2 ? Qt::white : Qt::black);
    const QString path = dir.filePath(QStringLiteral("checker.png"));
    ASSERT_TRUE(checker.save(path, "PNG"));
    dialogs.answerFile(path);
    form->btn_loadImg->Click();
    design::placeTile(*form, form->doc().loadImages[0].imgByteData.get(), 0, 16, 16);

    for (double z : {1.0, 4.0, 8.0, 0.5, 0.25}) {
        SCOPED_TRACE(z);
        zoomWithKeys(z);
        scrollTo(0, 0);
        const QImage shot = canvas()->grab().toImage();
        const QPoint corner = screenOf({16, 16});
        if (z >= 1) {
            // Every screen pixel of the tile shows exactly its picture's pixel.
            for (int y = 0; y < int(8 * z); ++y)
                for (int x = 0; x < int(8 * z); ++x) {
                    const QColor want = checker.pixelColor(int(x / z), int(y / z));
                    ASSERT_EQ(shot.pixelColor(corner + QPoint(x, y)), want) << x << "," << y;
                }
        } else {
            // Reduced, neighbouring black and white blend into grey.
            const QColor c = shot.pixelColor(corner + QPoint(1, 1));
            EXPECT_GT(c.lightness(), 40);
            EXPECT_LT(c.lightness(), 215);
        }
    }
}

TEST_F(Zoom, UndoAfterZoomingShowsTheTileWhereItsRecordIs) {
    importPicture(30, 30);
    TImage* img = placeTile(0);
    dragBy(img, {50, 70});
    ASSERT_EQ(at(recordOf(img)), QPoint(50, 70));
    // Zooming about the pointer scrolls the view.
    wheel({300, 300}, 240, Qt::ControlModifier);
    // Without a scroll, the checks below could not tell the present view from the one in which the
    // drag was made.
    ASSERT_NE(scroll(), QPoint(0, 0));
    QTest::keyClick(form->window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(at(recordOf(img)), QPoint(0, 0));
    // Undo has to place the widget by the scroll of now. One Ctrl+Z reaches the drag, so zooming
    // leaves no step of its own.
    EXPECT_EQ(img->BoundsRect().topLeft(), -scroll());
    QTest::keyClick(form->window(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(img->BoundsRect().topLeft(), QPoint(50, 70) - scroll());
}

}  // namespace
