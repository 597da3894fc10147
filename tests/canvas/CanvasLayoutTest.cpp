// The canvas follows the window and lies below its horizontal scroll bar.
#include "CanvasFixture.h"

namespace {

using CanvasLayout = CanvasTest;

// The probes all fall on the 30 pixel wide tile; childAt must name the canvas there, since a
// control lying over that row would take the press instead.
TEST_F(CanvasLayout, TheTopRowCanBeSeenAndPressed) {
    importPicture(30, 30);
    TImage* img = placeTile(0);  // at y 0
    QWidget* window = form->window();
    for (int x : {2, 10, 25}) {
        const QPoint onTopRow = canvas()->mapTo(window, QPoint(x, 0));
        EXPECT_EQ(window->childAt(onTopRow), canvas()) << "nothing lies over the canvas's top row";
    }
    QTest::mousePress(canvas(), Qt::LeftButton, {}, {10, 0});
    QTest::mouseMove(canvas(), {30, 20});
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, {30, 20});
    EXPECT_EQ(form->selectImg(), img);
    // The press at (10, 0) and the release at (30, 20) lie 20 pixels apart each way, so a tile
    // that began at (0, 0) ends at (20, 20).
    EXPECT_EQ(recordOf(img).x, 20);
    EXPECT_EQ(recordOf(img).y, 20);
}

TEST_F(CanvasLayout, FollowsTheWindowSize) {
    form->txt_mapW->SetText("3000");
    form->txt_mapH->SetText("2000");
    form->btn_createMapSize->Click();
    // Window sizes as a maximised window has them on common screens, and the
    // design size again.
    const QSize sizes[] = {{1920, 1017}, {1366, 705}, {1600, 860}, {1024, 696}};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(size.width());
        form->SetClientSize(size.width(), size.height());
        QCoreApplication::processEvents();
        ASSERT_EQ(form->ClientWidth(), size.width());
        const QRect c = form->GroupBox2->BoundsRect();
        EXPECT_EQ(c.width(), form->GroupBox1->Left() - 20);
        EXPECT_EQ(c.top(), form->SBar_HMapView->Top() + form->SBar_HMapView->Height());
        // QRect::bottom() is the last row inside, so + 1 gives the row below the canvas and + 2 is
        // the gap: 265 + 400 + 2 = 667 at 1024 × 696.
        EXPECT_EQ(c.bottom() + 1 + 2, form->lab_canvasStatus->Top());
        EXPECT_EQ(form->lab_canvasStatus->Top() + 28, form->PageControl2->Top() + form->PageControl2->Height());
        EXPECT_EQ(form->SBar_VMapView->BoundsRect(), QRect(c.right() + 1, c.top(), 17, c.height()));
        EXPECT_EQ(form->SBar_HMapView->Width(), c.width());
        EXPECT_EQ(canvas()->size(), c.size());
        EXPECT_EQ(form->SBar_HMapView->Max(), 3000 - c.width());
        EXPECT_EQ(form->SBar_VMapView->Max(), 2000 - c.height());
    }
    // Needs 1024 × 696 to stay the last size of the loop.
    EXPECT_EQ(form->GroupBox2->BoundsRect(), QRect(6, 265, 468, 400));
    form->SetClientSize(1920, 1017);
    QCoreApplication::processEvents();
    // The canvas takes up all the growth: 468 + (1920 - 1024) = 1364 and 400 + (1017 - 696) = 721.
    EXPECT_EQ(form->GroupBox2->BoundsRect().size(), QSize(1364, 721));
}

}  // namespace
