#pragma once
// What an edit operation of the model changed, as the commands of the
// history keep it: the values it wrote, before and after, and nothing else.
// The operations fill them in as they go; the model writes them back when a
// step is undone or redone.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Records.h"
#include "document/ViewMarks.h"
#include "layout/LayoutRules.h"

// A live tile whose level a layer command changed: its record number, its
// level before and after.
struct TLevelChange {
    int32_t k;
    int16_t before, after;
};

// A block's caption before and after.
struct TCaptionChange {
    int32_t tag;
    QString before, after;
};

// An item's name field as it was before the item was renamed.
struct TNameBefore {
    bool block;
    int32_t tag;
    TNameField field;
};

// What a layer command changed: the layer texts, the layers' locks and eyes,
// and the levels of the tiles that moved with their layers.
struct TLayerChange {
    QStringList textsBefore, textsAfter;
    std::vector<TLayerMarks> marksBefore, marksAfter;
    std::vector<TLevelChange> levels;
    bool isEmpty() const { return textsBefore == textsAfter && marksBefore == marksAfter && levels.empty(); }
    size_t cost() const;
};

// Items that went: each with its flag of existence as it was (a record read
// from a file may hold any byte there) and its place in its stacking, back
// to front, in ascending order (-1: it was not stacked).
struct TItemsRemoval {
    struct Gone {
        int32_t tag;
        int32_t position;
        uint8_t isExist;
    };
    std::vector<Gone> tiles, blocks;
    bool empty() const { return tiles.empty() && blocks.empty(); }
    size_t cost() const;
};

// Items that came, in the order they came: each record as written (its tag
// set), its place in its stacking as the stacking was when it came (-1: in
// front of the others), its layout rule and the rule its record number had
// before, and a block's caption.
struct TItemsAdded {
    struct Tile {
        TImgTileData record;
        int32_t position;
        TLayoutRule rule, ruleBefore;
    };
    struct Block {
        TLogicTileData record;
        int32_t position;
        TLayoutRule rule, ruleBefore;
        QString caption;
    };
    std::vector<Tile> tiles;
    std::vector<Block> blocks;
    bool empty() const { return tiles.empty() && blocks.empty(); }
    size_t cost() const;
};

// What a replacing picture changes in a tile's record: the picture, the
// size it shows at and the place.
struct TTilePicture {
    int32_t x = 0, y = 0, width = 0, height = 0;
    int16_t imgIndex = 0;
    static TTilePicture of(const TImgTileData& r) { return {r.x, r.y, r.width, r.height, r.imgIndex}; }
    bool operator==(const TTilePicture&) const = default;
};

// A block's name: the name field of its record, and what the block shows.
struct TBlockName {
    TNameField field{};
    QString caption;
    bool operator==(const TBlockName&) const = default;
};
