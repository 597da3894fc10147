// A whole design laid out on a device: the defaults keep every record where
// it is, the design's own screen gives the design back whatever the rules,
// and the items' rules, parents and the fit rule meet as the arithmetic says.
#include <gtest/gtest.h>

#include <random>

#include "layout/DesignLayout.h"
#include "support/DocumentBuilder.h"

namespace {

TItemBox boxOf(const TImgTileData& r) { return {r.x, r.y, r.width, r.height}; }
TItemBox boxOf(const TLogicTileData& r) { return {r.x, r.y, r.width, r.height}; }

// A design of 960 x 640 with tiles and blocks scattered over it and past it,
// one of each deleted.
std::unique_ptr<TDesignDocument> scattered() {
    auto d = docs::fresh();
    docs::addPicture(*d, QStringLiteral("/art/a.png"), 64, 32);
    std::mt19937 random(23);
    auto any = [&](int lo, int hi) { return lo + int(random() % unsigned(hi - lo + 1)); };
    for (int i = 0; i < 40; ++i) docs::addTile(*d, 0, any(-100, 1100), any(-100, 800), any(1, 300), any(1, 200));
    for (int i = 0; i < 40; ++i) docs::addBlock(*d, any(-100, 1100), any(-100, 800), any(0, 900), any(0, 600));
    d->imgTileData[5].isExist = 0;
    d->LogicTileData[7].isExist = 0;
    return d;
}

const TDeviceProfile kNotched{QStringLiteral("刘海屏"), 2436, 1125, {132, 0, 132, 63}};

TEST(DesignLayout, TheDefaultsLayEveryDesignOutAsItIs) {
    const auto d = scattered();
    EXPECT_FALSE(usesLayoutRules(*d));
    for (const TDeviceProfile& device : builtInDevices()) {
        SCOPED_TRACE(device.name.toStdString());
        const TDeviceLayout l = layOutDesign(*d, device);
        ASSERT_EQ(l.tiles.size(), 40u);
        ASSERT_EQ(l.blocks.size(), 40u);
        for (int k = 1; k <= 40; ++k) {
            EXPECT_EQ(l.tiles[size_t(k - 1)], boxOf(d->imgTileData[k]));
            EXPECT_EQ(l.blocks[size_t(k - 1)], boxOf(d->LogicTileData[k]));
        }
        EXPECT_TRUE(l.cuts.empty());
    }
}

TEST(DesignLayout, TheDesignsOwnScreenGivesTheDesignBackWhateverTheRules) {
    auto d = scattered();
    d->layoutSettings = {TFitRule::ShowAll, {30, 20, 10, 40}};
    std::mt19937 random(7);
    for (int k = 1; k <= 40; ++k)
        for (const bool block : {false, true})
            d->layoutRules.set(block, k, {TAxisRule(random() % 5), TAxisRule(random() % 5), TLayoutParent(random() % 2)});
    const TDeviceLayout l = layOutDesign(*d, designScreen(*d));
    for (int k = 1; k <= 40; ++k) {
        EXPECT_EQ(l.tiles[size_t(k - 1)], boxOf(d->imgTileData[k])) << "tile " << k;
        EXPECT_EQ(l.blocks[size_t(k - 1)], boxOf(d->LogicTileData[k])) << "block " << k;
    }
}

TEST(DesignLayout, RulesParentsAndTheFitMeet) {
    auto d = docs::fresh();
    d->ScreenW = 1218;  // half of the notched screen, landscape
    d->ScreenH = 563;
    d->layoutSettings.fit = TFitRule::FitHeight;  // 1125 / 563: not quite 2
    docs::addPicture(*d, QStringLiteral("/art/a.png"));
    docs::addTile(*d, 0, 1100, 10, 100, 40);  // close button: top-right of the safe area
    docs::addBlock(*d, 0, 500, 1218, 63);      // bottom bar across the screen, clear of the home indicator
    docs::addTile(*d, 0, 559, 200, 100, 100);  // title, centred
    d->layoutRules.setTile(1, {TAxisRule::End, TAxisRule::Start, TLayoutParent::SafeArea});
    d->layoutRules.setBlock(1, {TAxisRule::Stretch, TAxisRule::End, TLayoutParent::SafeArea});
    d->layoutRules.setTile(2, {TAxisRule::Centre, TAxisRule::Centre, TLayoutParent::Screen});
    EXPECT_TRUE(usesLayoutRules(*d));

    const TDeviceLayout l = layOutDesign(*d, kNotched);
    EXPECT_EQ(l.scale, (TLayoutScale{1125, 563}));
    // 18 from the right and 10 from the top, times 1125/563, inside the
    // safe area's right edge at 2304: edges at 2304 - 36 - 200 and 2304 - 36.
    EXPECT_EQ(l.tiles[0], (TItemBox{2068, 20, 200, 80}));
    // The whole safe width; 0 from the bottom of the safe area (1062).
    EXPECT_EQ(l.blocks[0], (TItemBox{132, 936, 2172, 126}));
    // Its centre kept 0 and -31.5 from the screen's, scaled: at 1218 and
    // 499.56 on the device; 199.8 pixels a side, whose edges round to 1118
    // and 1318 across but to 400 and 599 down.
    EXPECT_EQ(l.tiles[1], (TItemBox{1118, 400, 200, 199}));
    EXPECT_TRUE(l.cuts.empty());
}

TEST(DesignLayout, StretchesTooLargeForADeviceAreCutAndToldForLiveItemsOnly) {
    auto d = docs::fresh();
    docs::addPicture(*d, QStringLiteral("/art/a.png"));
    docs::addTile(*d, 0, 100, 0, 760, 640);
    docs::addBlock(*d, 400, 100, 160, 500);
    docs::addBlock(*d, 400, 100, 160, 500).isExist = 0;
    d->layoutRules.setTile(1, {TAxisRule::Stretch, TAxisRule::Start, TLayoutParent::Screen});
    for (int k : {1, 2}) d->layoutRules.setBlock(k, {TAxisRule::Stretch, TAxisRule::Stretch, TLayoutParent::Screen});
    const TDeviceLayout l = layOutDesign(*d, {QStringLiteral("小"), 150, 300, {}});
    EXPECT_EQ(l.tiles[0], (TItemBox{100, 0, 0, 640}));
    EXPECT_EQ(l.blocks[0], (TItemBox{400, 100, 0, 160}));
    const std::vector<TStretchCut> cuts{{false, 1, false, -50}, {true, 1, false, -650}};
    EXPECT_EQ(l.cuts, cuts);
}

TEST(DesignLayout, PlacedRecordsAreTheDesignsAtTheirPlacesOnTheDevice) {
    auto d = scattered();
    d->layoutRules.setBlock(2, {TAxisRule::End, TAxisRule::End, TLayoutParent::SafeArea});
    const TDeviceLayout l = layOutDesign(*d, kNotched);
    TImgTileTable tiles;
    TLogicTileTable blocks;
    placeRecords(*d, l, tiles, blocks);
    EXPECT_EQ(boxOf(blocks[2]), l.blocks[1]);
    EXPECT_NE(boxOf(blocks[2]), boxOf(d->LogicTileData[2]));
    EXPECT_EQ(blocks[7].isExist, 0);
    EXPECT_EQ(boxOf(tiles[3]), boxOf(d->imgTileData[3]));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&tiles[3]), sizeof(TImgTileData)),
              QByteArray(reinterpret_cast<const char*>(&d->imgTileData[3]), sizeof(TImgTileData)));
}

TEST(DesignLayout, DistancesAreToTheParentsEdgesInDesignPixels) {
    auto d = docs::fresh();
    d->layoutSettings.designSafe = {40, 10, 40, 30};
    const TParentDistances screen = parentDistances(*d, TLayoutParent::Screen, 100, 50, 64, 32);
    EXPECT_EQ(std::tuple(screen.left, screen.top, screen.right, screen.bottom), std::tuple(100, 50, 796, 558));
    const TParentDistances safe = parentDistances(*d, TLayoutParent::SafeArea, 100, 50, 64, 32);
    EXPECT_EQ(std::tuple(safe.left, safe.top, safe.right, safe.bottom), std::tuple(60, 40, 756, 528));
}

TEST(DesignLayout, OnlyLiveItemsRulesOrTheSettingsCount) {
    auto d = docs::fresh();
    docs::addPicture(*d, QStringLiteral("/art/a.png"));
    docs::addTile(*d, 0, 0, 0).isExist = 0;
    d->layoutRules.setTile(1, {TAxisRule::End});
    d->layoutRules.setTile(9, {TAxisRule::End});  // past the table's count
    EXPECT_FALSE(usesLayoutRules(*d));
    d->imgTileData[1].isExist = 1;
    EXPECT_TRUE(usesLayoutRules(*d));
    d->imgTileData[1].isExist = 0;
    d->layoutSettings.designSafe.top = 1;
    EXPECT_TRUE(usesLayoutRules(*d));
}

}  // namespace
