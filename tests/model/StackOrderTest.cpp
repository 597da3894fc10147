// The stacking order of a loaded project's tiles, without widgets.
#include <gtest/gtest.h>

#include "model/StackOrder.h"

namespace {

TEST(StackOrder, LiveTilesBackToFrontByLayer) {
    struct Tile {
        int16_t level;
        bool exists, visible;
    };
    struct Case {
        const char* what;
        std::vector<Tile> tiles;
        std::vector<int> order;
    };
    const std::vector<Case> cases = {
        {"none", {}, {}},
        {"already in order", {{2, 1, 1}, {1, 1, 1}, {0, 1, 1}}, {1, 2, 3}},
        // P, Q (level 1) and R (level 2): P is exchanged with R and ends in front of Q.
        {"ties are not kept in order", {{1, 1, 1}, {1, 1, 1}, {2, 1, 1}}, {3, 2, 1}},
        {"deleted tiles are left out", {{0, 0, 1}, {3, 1, 1}, {5, 0, 0}}, {2}},
        {"live hidden tiles come last, in front", {{0, 1, 0}, {1, 1, 1}, {2, 1, 0}, {0, 1, 1}}, {2, 4, 1, 3}},
        {"a level of -1 lies in front of layer 0", {{-1, 1, 1}, {0, 1, 1}}, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TImgTileTable table;
        for (size_t i = 0; i < c.tiles.size(); ++i) {
            TImgTileData& r = table[int(i) + 1];
            r.level = c.tiles[i].level;
            r.isExist = c.tiles[i].exists;
            r.isVisible = c.tiles[i].visible;
        }
        EXPECT_EQ(stacking::tileStackingOrder(table, int(c.tiles.size())), c.order);
    }
}

}  // namespace
