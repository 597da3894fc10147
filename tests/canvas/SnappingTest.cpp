// Snapping of dragged tiles and blocks with real mouse drags at 25 %, 100 %
// and 400 %: to a neighbour's edge and centre and to the screen's centre
// within 6 screen pixels, never with Alt held, to the grid from the
// background's origin, and never to hidden or deleted tiles.
#include <QComboBox>
#include <QLineEdit>

#include "CanvasFixture.h"
#include "support/Design.h"
#include "model/EditHistory.h"

namespace {

class Snapping : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        QTest::mouseClick(form->chb_snap->widget(), Qt::LeftButton, {}, QPoint(5, 10));
        ASSERT_TRUE(form->canvasViewport->view().snap);
    }
    void setMapSize(int w, int h) {
        form->txt_mapW->SetText(QString::number(w));
        form->txt_mapH->SetText(QString::number(h));
        form->btn_createMapSize->Click();
    }
    QPoint scroll() const { return {form->SBar_HMapView->Position(), form->SBar_VMapView->Position()}; }
    TImage* tile(QSize size, QPoint at) {
        const int n = importPicture(size.width(), size.height());
        return design::placeTile(*form, form->doc().loadImages[n].imgByteData.get(), n, at.x(), at.y());
    }
    // Puts an item at a background place, as a drag would.
    void put(TImage* img, QPoint at) {
        recordOf(img).x = at.x();
        recordOf(img).y = at.y();
        img->SetBounds(at.x() - scroll().x(), at.y() - scroll().y(), img->Width(), img->Height());
    }
    QPoint at(const TImage* img) { return {recordOf(img).x, recordOf(img).y}; }
};

class SnappingAtZoom : public Snapping, public ::testing::WithParamInterface<double> {};

// The scene is the same on screen at every zoom: a neighbour of 200 × 120
// screen pixels and a dragged tile of 96 × 40, so a distance of 4 screen
// pixels is within reach and one of 8 is not.
TEST_P(SnappingAtZoom, ToANeighbourAndTheScreenCentreAlwaysUnlessAltIsHeld) {
    const double z = GetParam();
    auto bg = [z](int screenPixels) { return int(std::lround(screenPixels / z)); };
    setMapSize(8000, 6000);
    zoomWithKeys(z);
    const QPoint far(1000, 1000);  // the view of the neighbour, away from the screen and the background
    scrollTo(far.x(), far.y());
    tile({bg(200), bg(120)}, far + QPoint(bg(100), bg(80)));  // the neighbour
    TImage* dragged = tile({bg(96), bg(40)}, far);

    struct Target {
        const char* what;
        QPoint view;     // the scroll position
        QPoint aligned;  // the dragged tile's place when it snaps, in screen pixels from the view
        QPoint offset;   // which axes the drag leaves off the line
        std::vector<TGuide> guides;
    };
    // The screen's centre (480, 320) shows 200 screen pixels from the view's
    // corner, or where it can at 25 %, which cannot scroll before 0.
    const QPoint centreView(std::max(0, 480 - bg(200)), std::max(0, 320 - bg(200)));
    const QPoint centreOnScreen = QPoint(int(std::lround((480 - centreView.x()) * z)), int(std::lround((320 - centreView.y()) * z)));
    // A guide reaches over the neighbour and the dragged tile below it, or
    // over the screen.
    const double top = far.y() + bg(80), bottom = far.y() + bg(280);
    const Target targets[] = {
        {"left edge to the neighbour's right edge", far, {300, 240}, {1, 0}, {{true, double(far.x() + bg(300)), top, bottom}}},
        {"centre to the neighbour's centre", far, {152, 240}, {1, 0}, {{true, double(far.x() + bg(200)), top, bottom}}},
        {"centre to the screen's centre", centreView, centreOnScreen - QPoint(48, 20), {1, 1},
         {{true, 480, 0, 640}, {false, 320, 0, 960}}},
    };
    struct Pull {
        int by;  // screen pixels off the line
        Qt::KeyboardModifiers mods;
        bool snaps;
    };
    std::vector<Pull> pulls = {{4, {}, true}, {-4, {}, true}, {8, {}, false}, {4, Qt::AltModifier, false}};
    // Exactly at the reach and one pixel past it, where a background pixel
    // is no larger than a screen pixel.
    if (z <= 1) pulls.insert(pulls.end(), {{6, {}, true}, {-6, {}, true}, {7, {}, false}, {-7, {}, false}});
    for (const Target& t : targets) {
        for (const Pull& p : pulls) {
            SCOPED_TRACE(std::string(t.what) + ", " + std::to_string(p.by) + (p.mods != Qt::NoModifier ? " with Alt" : ""));
            scrollTo(t.view.x(), t.view.y());
            ASSERT_EQ(scroll(), t.view);
            const QPoint aligned = t.view + QPoint(bg(t.aligned.x()), bg(t.aligned.y()));
            const QPoint proposed = aligned + t.offset * bg(p.by);
            put(dragged, proposed + QPoint(bg(40), bg(40)));
            std::vector<TGuide> during;
            dragBy(dragged, {-bg(40), -bg(40)}, p.mods, [&] { during = form->canvasViewport->view().guides; });
            EXPECT_EQ(at(dragged), p.snaps ? aligned : proposed);
            EXPECT_EQ(during, p.snaps ? t.guides : std::vector<TGuide>{});
            EXPECT_TRUE(form->canvasViewport->view().guides.empty()) << "no guide line stays after the release";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, SnappingAtZoom, ::testing::Values(0.25, 1.0, 4.0),
                         [](const auto& info) { return "percent" + std::to_string(int(info.param * 100)); });

TEST_F(Snapping, HiddenAndDeletedTilesAndHiddenBlocksAreNoTargets) {
    TImage* hidden = tile({40, 40}, {100, 100});
    TImage* deleted = tile({40, 40}, {100, 200});
    placeBlock();  // 100 × 100 at the view's corner
    TImage* dragged = tile({20, 20}, {300, 300});
    recordOf(hidden).isVisible = 0;
    hidden->SetVisible(false);
    recordOf(deleted).isExist = 0;
    form->btn_logicVisible->Click();  // the blocks hidden
    struct Case {
        const char* what;
        QPoint target;
    };
    const Case cases[] = {{"the hidden tile's right edge", {143, 350}},
                          {"the deleted tile's bottom edge", {350, 243}},
                          {"the hidden block's right edge", {103, 400}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(dragged, c.target + QPoint(20, 20));
        dragBy(dragged, {-20, -20});
        EXPECT_EQ(at(dragged), c.target);
    }
}

TEST_F(Snapping, GridCountsFromTheBackgroundsOrigin) {
    setMapSize(2000, 1500);
    QTest::mouseClick(form->chb_showGrid->widget(), Qt::LeftButton, {}, QPoint(5, 10));
    ASSERT_TRUE(form->canvasViewport->view().showGrid);
    TImage* img = tile({30, 30}, {1003, 507});
    scrollTo(997, 501);  // the view's corner is off the grid
    struct Case {
        QString step;
        QPoint by, lands;
    };
    const Case cases[] = {
        {"10", {20, 20}, {1020, 530}},
        {"10", {-4, 7}, {1020, 540}},
        {"25", {13, -15}, {1025, 525}},
        {"25", {-22, 0}, {1000, 525}},  // the background's centre line is nearer than the grid
    };
    for (const Case& c : cases) {
        form->cmb_gridStep->comboBox()->lineEdit()->selectAll();
        QTest::keyClicks(form->cmb_gridStep->comboBox()->lineEdit(), c.step);
        ASSERT_EQ(form->canvasViewport->view().gridStep, c.step.toInt());
        dragBy(img, c.by);
        EXPECT_EQ(at(img), c.lands);
    }
    // Shift with W, A, S, D moves by the grid step.
    form->btn_OpenKeyPadAdjust->Click();
    QTest::keyClick(canvas(), Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(at(img), QPoint(975, 525));
}

TEST_F(Snapping, ASnappedDragIsOneStep) {
    tile({40, 40}, {100, 100});
    TImage* dragged = tile({40, 40}, {200, 200});
    form->history->clear();
    dragBy(dragged, {-53, 5});  // its left edge 7 pixels off the neighbour's right edge, then 3
    dragBy(dragged, {0, 0});
    ASSERT_EQ(at(dragged), QPoint(147, 205));
    dragBy(dragged, {-4, -103});
    EXPECT_EQ(at(dragged), QPoint(140, 100));
    EXPECT_EQ(form->history->count(), 2);
    QTest::keyClick(form->window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(at(dragged), QPoint(147, 205));
    EXPECT_EQ(dragged->BoundsRect().topLeft(), QPoint(147, 205));
}

}  // namespace
