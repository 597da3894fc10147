// The selection's outlines on screen, with real mouse events: no piece of an
// old outline or handle stays after another item is pressed, dragged,
// resized or placed, after a layer with selected items is deleted, or when
// the blocks are hidden, at 100 % and 25 % (the screen is compared with a
// paint of the whole canvas); the status line follows the selection losing
// deleted items; and the outline shows on dark, light and orange art.
#include "HandlesFixture.h"
#include "layers/LayerManager.h"

namespace {

class Outlines : public HandlesTest, public testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        HandlesTest::SetUp();
        form->txt_mapW->SetText(QStringLiteral("4000"));
        form->txt_mapH->SetText(QStringLiteral("3000"));
        form->btn_createMapSizeClick(nullptr);
        zoomTo(GetParam());
        // A layer in front of the background layer for a and b.
        designer.click(form->btn_createNewMapLevel);
        a = addTile(0, 20, 20, 0);
        b = addTile(1, 200, 40, 0);
        c = addBlock(100, 150, 60, 40);
        d = addTile(2, 300, 100, 1);
        onScreen();
    }
    // The item's middle on screen, where a press takes it.
    QPoint middle(const TControl* w) { return screenAt(w->BoundsRect().center() + scroll()); }
    void pressOn(const TControl* w, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(canvas(), Qt::LeftButton, mods, middle(w));
    }
    void dragItem(const TControl* w, QPoint by) { dragOnCanvas(middle(w), middle(w) + by); }
    TImage *a = nullptr, *b = nullptr, *d = nullptr;
    TButton* c = nullptr;
};

TEST_P(Outlines, NoPieceOfAnOldOutlineStays) {
    TTreeNode* pictures = form->tv_map->Items().GetFirstNode();
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"a pressed", [&] { pressOn(a); }},
        {"b dragged: a's outline goes", [&] { dragItem(b, {24, 16}); }},
        {"the block pressed: its handles", [&] { pressOn(c); }},
        {"a dragged: the block's handles go", [&] { dragItem(a, {-8, 12}); }},
        {"the block made smaller by a handle", [&] {
             pressOn(c);
             dragHandle(c, TResizeHandle::BottomRight, {-12, -8});
         }},
        {"the block dragged by its middle", [&] { dragItem(c, {16, 8}); }},
        {"a tile placed from the library", [&] { designer.doubleClickNode(form->tv_map, pictures->Item(2)); }},
        {"the block and a block placed", [&] {
             pressOn(c);
             designer.chooseTab(form->pageCtl_Res, 1);
             designer.doubleClickNode(form->tv_logicArea, form->tv_logicArea->Items().GetFirstNode());
         }},
        {"several: the frame of their bounds", [&] {
             pressOn(a);
             pressOn(b, Qt::ControlModifier);
             pressOn(c, Qt::ControlModifier);
         }},
        {"the frame of several dragged", [&] { dragItem(b, {-16, 24}); }},
        {"the blocks hidden with one selected", [&] {
             key(Qt::Key_Escape);
             pressOn(c);
             designer.click(form->btn_logicVisible);
         }},
        {"the blocks shown again", [&] { designer.click(form->btn_logicVisible); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        expectWholePaint(s.what);
    }
}

TEST_P(Outlines, ADeletedLayerTakesItsTilesOutOfTheSelection) {
    // The front layer holds a and b.
    auto deleteFrontLayer = [&] {
        designer.clickNode(form->tv_level, form->tv_level->Items().GetFirstNode());
        designer.click(form->btn_delNewMapLevel);
    };
    pressOn(a);
    pressOn(b, Qt::ControlModifier);
    pressOn(c, Qt::ControlModifier);
    pressOn(d, Qt::ControlModifier);
    const std::vector<TItemRef> all = itemsOf({a, b, c, d});
    ASSERT_EQ(selected(), all);
    onScreen();
    deleteFrontLayer();
    expectWholePaint("the layer deleted");
    EXPECT_EQ(form->selectedSet().items(), itemsOf({c, d}));
    EXPECT_TRUE(status().contains(QStringLiteral("选中：2项  X 100  Y 100  宽 220  高 90"))) << status().toStdString();
    // Undo brings the tiles back selected.
    form->M_Undo->Click();
    EXPECT_EQ(form->selectedSet().items(), all);
    expectWholePaint("the layer back");
    // The tiles came back as new widgets.
    a = design::widgetWithTag<TImage>(*form, all[0].tag);
    ASSERT_TRUE(a);

    // The tile pressed last goes with the layer: the one left is what the
    // status line shows.
    key(Qt::Key_Escape);
    pressOn(d);
    pressOn(a, Qt::ControlModifier);
    deleteFrontLayer();
    expectWholePaint("the pressed tile's layer deleted");
    EXPECT_EQ(form->selectedSet().items(), itemsOf({d}));
    EXPECT_TRUE(status().contains(QStringLiteral("选中：X 300  Y 100  宽 20  高 24"))) << status().toStdString();
}

// A drag of several where all that is in view moves alike shifts the picture
// on screen; a selected locked tile out of view stays, and the frame of the
// bounds it holds in place is painted where it stays.
TEST_P(Outlines, AFrameHeldByALockedTileOutOfViewStaysWhereItIs) {
    // Only a tile and a block in view, and the locked tile right of the
    // view, higher than them: the frame's top edge crosses the view.
    form->model->removeItems(itemsOf({a, b, c, d}));
    TImage* tile = addTile(0, 50, 150, 0);
    TButton* block = addBlock(150, 250, 60, 40);
    const QSize view = canvas()->size() / zoom();
    TImage* locked = addTile(1, view.width() + 100, 60, 0);
    form->setTileLocked(locked->Tag() + 1, true);
    form->selectItems(itemsOf({tile, block, locked}));
    onScreen();
    dragItem(tile, {12, 8});
    EXPECT_EQ(form->doc().imgTileData[tile->Tag() + 1].x, 50 + int(std::lround(12 / zoom())));
    EXPECT_EQ(form->doc().imgTileData[locked->Tag() + 1].x, view.width() + 100);
    expectWholePaint("the drag");
}

INSTANTIATE_TEST_SUITE_P(Zooms, Outlines, testing::Values(1.0, 0.25));

// A selected tile lying on art of its own colour: one of the two lines of
// its outline stands out clearly from the art, whatever its colour.
TEST_F(HandlesTest, TheOutlineShowsOnDarkLightAndOrangeArt) {
    struct Art {
        const char* what;
        QColor colour;
    };
    const Art arts[] = {{"dark", QColor(12, 16, 30)}, {"light", QColor(248, 248, 240)}, {"orange", QColor(255, 128, 0)},
                        {"wood", QColor(160, 100, 50)}};
    int n = int(form->doc().imgLoadCount);
    for (const Art& art : arts) {
        SCOPED_TRACE(art.what);
        const QString path = dir.filePath(QStringLiteral("%1.png").arg(art.what));
        fixtures::makePng(path, 200, 200, art.colour, false);
        design::addPicture(*form, path);
        design::placeTile(*form, form->doc().loadImages[n].imgByteData.get(), n, 0, 0);  // the art behind
        TImage* on = addTile(n, 50, 50);                                                  // the selected one on it
        ++n;
        click(on);
        for (double z : {1.0, 0.25}) {
            SCOPED_TRACE(z);
            zoomTo(z);
            const QImage shot = canvas()->grab().toImage();
            const QPoint edge = screenAt({50, 100});
            const int artLight = art.colour.lightness();
            const int inner = shot.pixelColor(edge).lightness(), outer = shot.pixelColor(edge - QPoint(1, 0)).lightness();
            EXPECT_GE(std::max(std::abs(inner - artLight), std::abs(outer - artLight)), 100) << inner << " " << outer;
            EXPECT_GE(std::abs(inner - outer), 150) << "a light line and a dark one";
        }
        key(Qt::Key_Escape);
        zoomTo(1.0);
    }
}

}  // namespace
