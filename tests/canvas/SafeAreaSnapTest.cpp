// The safe area of the chosen device is a snap target with real mouse
// events: a dragged tile, a drag of several and a resize handle's edge snap
// to its edges with the guide drawn, while its margins are shaded; with a
// screen of one's own size there is no safe area to snap to.
#include <QAbstractItemView>
#include <QComboBox>

#include "HandlesFixture.h"
#include "devices/DeviceProfiles.h"

namespace {

class SafeAreaSnap : public HandlesTest {
protected:
    void SetUp() override {
        HandlesTest::SetUp();
        designer.click(form->chb_snap);
        ASSERT_TRUE(form->canvasViewport->view().snap);
    }
    // Opens the device list and clicks the profile of this name.
    void choose(const QString& name) {
        const std::vector<TDeviceProfile> list = builtInDevices();
        const auto it = std::find_if(list.begin(), list.end(), [&](const TDeviceProfile& d) { return d.name == name; });
        ASSERT_NE(it, list.end());
        QComboBox* box = form->cmb_device->comboBox();
        box->showPopup();
        QAbstractItemView* view = box->view();
        const QModelIndex item = box->model()->index(int(it - list.begin()) + 1, 0);
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    }
    bool guideAt(bool vertical, double at) const {
        for (const TGuide& g : form->canvasViewport->view().guides)
            if (g.vertical == vertical && g.at == at) return true;
        return false;
    }
};

// 2436 × 1125 landscape: the notch leaves 132 pixels on either side and the
// home indicator 63 at the bottom, so the safe area's edges are x = 132,
// x = 2304 and y = 1062.
TEST_F(SafeAreaSnap, DragsAndHandlesSnapToTheSafeAreasEdges) {
    choose(QStringLiteral("刘海屏 2436×1125 横屏"));
    ASSERT_EQ(form->doc().ScreenW, 2436);
    ASSERT_NE(form->canvasViewport->shownDevice(), nullptr);
    form->txt_mapW->SetText(QStringLiteral("2436"));
    form->txt_mapH->SetText(QStringLiteral("1125"));
    form->btn_createMapSizeClick(nullptr);
    form->SBar_VMapView->SetPosition(900);  // as far down as it goes
    TImage* tile = addTile(0, 150, 1000);  // 40 × 30
    TButton* block = addBlock(200, 940, 80, 60);
    const TProjectBytes start = saved();

    struct Case {
        const char* what;
        std::function<void()> drag;
        QRect tile, block;  // where they end
        bool vertical;      // the guide expected
        double at;
    };
    const Case cases[] = {
        // The tile's left edge comes to 136, 4 from the safe edge at 132.
        {"a tile to the left edge", [&] { dragOnCanvas(screenAt({160, 1010}), screenAt({146, 1010})); },
         {132, 1000, 40, 30}, {200, 940, 80, 60}, true, 132},
        // Its bottom comes to 1059, 3 above the safe edge at 1062.
        {"a tile to the bottom edge", [&] { dragOnCanvas(screenAt({160, 1010}), screenAt({160, 1039})); },
         {150, 1032, 40, 30}, {200, 940, 80, 60}, false, 1062},
        {"a resize handle's edge", [&] {
             click(block);
             dragHandle(block, TResizeHandle::Left, {-65, 0});
         },
         {150, 1000, 40, 30}, {132, 940, 148, 60}, true, 132},
        // The bounds of both (150 to 280) snap as one item would.
        {"a drag of several", [&] {
             click(tile);
             ctrlClick(block);
             dragOnCanvas(screenAt({160, 1010}), screenAt({146, 1010}));
         },
         {132, 1000, 40, 30}, {182, 940, 80, 60}, true, 132},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool guided = false;
        // The guide is there while the button is held.
        auto watch = [&] { guided = guideAt(c.vertical, c.at); };
        QObject probe;
        QObject::connect(form->model.get(), &TDesignModel::itemsPlaced, &probe, watch);
        c.drag();
        EXPECT_TRUE(guided);
        EXPECT_EQ(QRect(form->itemRect(itemOf(tile))), c.tile);
        EXPECT_EQ(boxOf(block), c.block);
        TProjectBytes expected = start;
        setPlace(expected, itemOf(tile), c.tile.x(), c.tile.y());
        setBox(expected, itemOf(block), c.block);
        EXPECT_TRUE(saved() == expected);
        form->M_Undo->Click();
        EXPECT_TRUE(saved() == start);
    }

    // A screen size of one's own has no safe area: the tile stays at 136.
    form->txt_screenW->SetText(QStringLiteral("2437"));
    designer.click(form->btn_createScreen);
    ASSERT_EQ(form->canvasViewport->shownDevice(), nullptr);
    dragOnCanvas(screenAt({160, 1010}), screenAt({146, 1010}));
    EXPECT_EQ(form->itemRect(itemOf(tile)).topLeft(), QPoint(136, 1000));
}

}  // namespace
