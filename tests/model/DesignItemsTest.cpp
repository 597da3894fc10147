// Items coming and going through the model, without a window: where they go
// in the stacking, what the model says, and the stacking of a design just
// read.
#include <gtest/gtest.h>

#include "core/TextHelpers.h"
#include "model/DesignModel.h"

namespace {

TNewItem tileAt(int level, int position = -1) {
    TNewItem n;
    n.tile.level = int16_t(level);
    n.tile.isVisible = n.tile.isExist = 1;
    n.position = position;
    return n;
}

TNewItem blockNamed(const QString& caption, int position = -1) {
    TNewItem n;
    n.block = true;
    n.caption = caption;
    n.blockRecord.isExist = 1;
    n.position = position;
    return n;
}

TEST(DesignItems, NewItemsTakeTheNextTagsAndTheirPlacesInTheStacking) {
    TDesignModel model;
    std::vector<std::vector<TItemRef>> added;
    QObject::connect(&model, &TDesignModel::itemsAdded, [&](const std::vector<TItemRef>& items) { added.push_back(items); });
    model.addItems({tileAt(0), tileAt(1), blockNamed(QStringLiteral("开始"))});
    // Each at its place as the stacking is when it comes: in front, at the
    // back, between.
    model.addItems({tileAt(0, 0), tileAt(2, 2), blockNamed(QStringLiteral("返回"), 0)});
    EXPECT_EQ(model.tileStack(), (std::vector<int32_t>{2, 0, 3, 1}));
    EXPECT_EQ(model.blockStack(), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(model.blockCaption(0), QStringLiteral("开始"));
    EXPECT_EQ(model.blockCaption(1), QStringLiteral("返回"));
    EXPECT_EQ(model.document().imgTileCount, 4);
    EXPECT_EQ(model.document().imgTileData[4].tag, 3);
    ASSERT_EQ(added.size(), 2u);  // one word for each command, not each item
    EXPECT_EQ(added[1], (std::vector<TItemRef>{TItemRef::tile(2), TItemRef::tile(3), TItemRef::block(1)}));
}

TEST(DesignItems, RemovedItemsKeepTheirRecordsAndLeaveTheStacking) {
    TDesignModel model;
    model.addItems({tileAt(0), tileAt(0), tileAt(0), blockNamed(QStringLiteral("a"))});
    std::vector<TItemRef> said;
    QObject::connect(&model, &TDesignModel::itemsRemoved, [&](const std::vector<TItemRef>& items) { said = items; });
    // A tag twice, and one that names nothing: each live item goes once.
    model.removeItems({TItemRef::tile(1), TItemRef::block(0), TItemRef::tile(1), TItemRef::tile(9)});
    EXPECT_EQ(said, (std::vector<TItemRef>{TItemRef::tile(1), TItemRef::block(0)}));
    EXPECT_EQ(model.tileStack(), (std::vector<int32_t>{0, 2}));
    EXPECT_TRUE(model.blockStack().empty());
    EXPECT_EQ(model.document().imgTileData[2].isExist, 0);
    EXPECT_EQ(model.document().imgTileData[2].tag, 1);
    EXPECT_FALSE(model.isLive(TItemRef::tile(1)));
}

TEST(DesignItems, RestackingSortsTheShownTilesByLayerAndSaysSoOnlyWhenTheOrderChanges) {
    TDesignModel model;
    model.addItems({tileAt(0), tileAt(2), tileAt(1), tileAt(2)});
    model.editableDocument().imgTileData[3].isVisible = 0;  // live, not shown: in front, as it was
    int said = 0;
    QObject::connect(&model, &TDesignModel::stackChanged, [&] { ++said; });
    model.restackTiles();
    EXPECT_EQ(model.tileStack(), (std::vector<int32_t>{1, 3, 0, 2}));
    EXPECT_EQ(said, 1);
    model.restackTiles();
    EXPECT_EQ(said, 1);
}

TEST(DesignItems, ADesignJustReadIsStackedAsTheLoadShowsIt) {
    TDesignModel model;
    TDesignDocument& d = model.editableDocument();
    d.imgTileCount = 3;
    d.logicTileCount = 3;
    const int16_t levels[] = {0, 1, 0};
    for (int k = 1; k <= 3; ++k) {
        d.imgTileData[k] = TImgTileData{k - 1, 0, 0, 1, 1, 0, 0, levels[k - 1], 1, 1, 0, {}, 0};
        d.LogicTileData[k] = TLogicTileData{k - 1, 0, 0, 1, 1, 0, 0, k != 2, {}, {}};
        writeNameField(d.LogicTileData[k].tileName, QStringLiteral("b%1").arg(k));
    }
    model.stackLoadedItems();
    EXPECT_EQ(model.tileStack(), (std::vector<int32_t>{1, 0, 2}));
    EXPECT_EQ(model.blockStack(), (std::vector<int32_t>{0, 2}));  // the deleted one has no place
    EXPECT_EQ(model.blockCaption(2), QStringLiteral("b3"));
}

}  // namespace

// The property panel writes many items at once: one word for all of them, naming
// only those that changed; nothing changed, no word.
TEST(DesignItems, SeveralRecordsAndCaptionsAtOnceAreOneWord) {
    TDesignModel model;
    model.addItems({tileAt(0), tileAt(0), blockNamed(QStringLiteral("a")), blockNamed(QStringLiteral("b"))});
    std::vector<std::vector<TItemRef>> said;
    QObject::connect(&model, &TDesignModel::itemsChanged, [&](const std::vector<TItemRef>& items) { said.push_back(items); });
    TImgTileData t1 = model.document().imgTileData[1], t2 = model.document().imgTileData[2];
    TLogicTileData b2 = model.document().LogicTileData[2];
    t2.level = 3;
    b2.x = 40;
    EXPECT_TRUE(model.setRecords({{1, t1}, {2, t2}}, {{2, b2}}));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], (std::vector<TItemRef>{TItemRef::tile(1), TItemRef::block(1)}));
    EXPECT_EQ(model.document().imgTileData[2].level, 3);
    EXPECT_EQ(model.document().LogicTileData[2].x, 40);
    EXPECT_FALSE(model.setRecords({{2, t2}}, {{2, b2}}));

    EXPECT_TRUE(model.setBlockCaptions({{0, QStringLiteral("a")}, {1, QStringLiteral("开始")}}));
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[1], (std::vector<TItemRef>{TItemRef::block(1)}));
    EXPECT_EQ(model.blockCaption(1), QStringLiteral("开始"));
    EXPECT_FALSE(model.setBlockCaptions({{1, QStringLiteral("开始")}}));
    EXPECT_EQ(said.size(), 2u);
}
