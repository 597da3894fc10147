// The layer commands of the model, without a window: the texts, the levels
// of the live tiles and the layers' marks move together; deleted tiles keep
// their level.
#include <gtest/gtest.h>

#include <functional>

#include "model/DesignModel.h"

namespace {

using Move = TDesignModel::TLayerMove;

struct LayerCase {
    const char* name;
    std::function<void(TDesignModel&)> command;
    QStringList texts;
    std::vector<int> levels;  // the four live tiles; -1 for one that went
    int lockedAt;             // the locked layer, -1 for none
};

// Layers A, B, C and the background; one live tile on each, a deleted one on
// B, and B locked.
TDesignModel* startingDesign(TDesignModel& m) {
    m.setLayerTexts({"0*A", "1*B", "2*C", "3*背景层"});
    TDesignDocument& d = m.editableDocument();
    d.imgTileCount = 5;
    for (int k = 1; k <= 5; ++k) {
        d.imgTileData[k] = TImgTileData{};
        d.imgTileData[k].tag = k - 1;
        d.imgTileData[k].isExist = k <= 4;
        d.imgTileData[k].level = int16_t(k <= 4 ? k - 1 : 1);
    }
    d.marks.setLayer(1, {true, false});
    return &m;
}

const LayerCase kCases[] = {
    {"new", [](TDesignModel& m) { m.addLayerAtTop(); }, {"0*图层", "1*A", "2*B", "3*C", "4*背景层"}, {1, 2, 3, 4}, 2},
    {"delete", [](TDesignModel& m) { EXPECT_EQ(m.deleteLayer(1), std::vector<int32_t>{1}); },
     {"0*A", "1*C", "2*背景层"}, {0, -1, 1, 2}, -1},
    {"up", [](TDesignModel& m) { EXPECT_EQ(m.moveLayer(Move::Up, 1), 0); }, {"0*B", "1*A", "2*C", "3*背景层"}, {1, 0, 2, 3}, 0},
    {"down", [](TDesignModel& m) { EXPECT_EQ(m.moveLayer(Move::Down, 1), 2); }, {"0*A", "1*C", "2*B", "3*背景层"}, {0, 2, 1, 3}, 2},
    {"to top", [](TDesignModel& m) { EXPECT_EQ(m.moveLayer(Move::ToTop, 2), 0); }, {"0*C", "1*A", "2*B", "3*背景层"}, {1, 2, 0, 3}, 2},
    {"to bottom", [](TDesignModel& m) { EXPECT_EQ(m.moveLayer(Move::ToBottom, 0), 3); },
     {"0*B", "1*C", "2*背景层", "3*A"}, {3, 0, 1, 2}, 0},
    {"rename", [](TDesignModel& m) { m.renameLayer(2, QStringLiteral("特效")); }, {"0*A", "1*B", "2*特效", "3*背景层"}, {0, 1, 2, 3}, 1},
};

TEST(ModelLayers, EachCommandMovesTextsLevelsAndMarksTogether) {
    for (const LayerCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TDesignModel m;
        startingDesign(m);
        int said = 0;
        QObject::connect(&m, &TDesignModel::layersChanged, [&] { ++said; });
        c.command(m);
        EXPECT_EQ(said, 1);
        EXPECT_EQ(m.layerTexts(), c.texts);
        const TDesignDocument& d = m.document();
        for (int k = 1; k <= 4; ++k) {
            if (c.levels[size_t(k - 1)] < 0) EXPECT_FALSE(d.imgTileData[k].isExist) << "tile " << k;
            else EXPECT_EQ(d.imgTileData[k].level, c.levels[size_t(k - 1)]) << "tile " << k;
        }
        EXPECT_EQ(d.imgTileData[5].level, 1) << "a deleted tile keeps its level";
        for (int p = 0; p < m.layerCount(); ++p) EXPECT_EQ(d.marks.layer(p).locked, p == c.lockedAt) << "layer " << p;
    }
}

TEST(ModelLayers, HandEditedTextsAreNumberedAndAnEmptyListTakesOneLayer) {
    TDesignModel m;
    m.setLayerTexts({});
    m.addLayerAtTop();
    EXPECT_EQ(m.layerTexts(), QStringList{"0*图层"});
    m.setLayerTexts({"abc", "5*x*y", "", "7*图层"});
    m.addLayerAtTop();
    EXPECT_EQ(m.layerTexts(), QStringList({"0*图层", "1*abc", "2*x", "3*", "4*图层"}));
    m.setLayerText(1, QStringLiteral("typed"));
    EXPECT_EQ(m.layerTexts()[1], QStringLiteral("typed"));
}

}  // namespace
