#pragma once
// A design laid out on a device: where every tile and block lies on the
// device's screen, in device pixels, by the items' rules and the project's
// fit rule. What a preview of that device draws and what an export for it
// writes, so that the two agree to the pixel.
#include <vector>

#include "document/DesignDocument.h"
#include "layout/AxisLayout.h"

struct TItemBox {
    qint32 x = 0, y = 0, width = 0, height = 0;
    bool operator==(const TItemBox&) const = default;
};

// A stretched item that the device's parent is too small for: it is laid
// out 0 long on that axis; `wanted` is the size it would have had.
struct TStretchCut {
    bool block = false;
    int k = 0;  // its record number
    bool vertical = false;
    qint64 wanted = 0;
    bool operator==(const TStretchCut&) const = default;
};

struct TDeviceLayout {
    TLayoutScale scale;
    // Every record of the tables, deleted ones too: record k at k - 1.
    std::vector<TItemBox> tiles, blocks;
    // Those of live items, tiles first, each kind in record order.
    std::vector<TStretchCut> cuts;
};

// The design's own screen as a device ("设计尺寸"): its size and the margins
// of its safe area. On it every item lies where the design has it.
TDeviceProfile designScreen(const TDesignDocument& doc);

// Lays the design out on the device; `out` keeps its memory from one call
// to the next, for a preview that follows every change.
void layOutDesign(const TDesignDocument& doc, const TDeviceProfile& device, TDeviceLayout& out);
TDeviceLayout layOutDesign(const TDesignDocument& doc, const TDeviceProfile& device);

// The records as the device gets them: the document's records, each at its
// place there, written into the tables given.
void placeRecords(const TDesignDocument& doc, const TDeviceLayout& layout, TImgTileTable& tiles, TLogicTileTable& blocks);

// The distances of an item of the design to the four edges of its parent,
// in design pixels: what a game needs, with the rule, to lay it out itself.
struct TParentDistances {
    qint64 left = 0, top = 0, right = 0, bottom = 0;
};
TParentDistances parentDistances(const TDesignDocument& doc, TLayoutParent parent, qint32 x, qint32 y, qint32 width,
                                 qint32 height);

// Whether a live item has a rule other than the default or the project's
// layout settings are not the defaults; else the design lays out as it
// always did, and nothing about the rules needs writing.
bool usesLayoutRules(const TDesignDocument& doc);
