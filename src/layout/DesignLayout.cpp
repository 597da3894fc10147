/*
 * Applies the one-axis layout to whole tables of tiles and blocks. layOutDesign works out the
 * screen and safe area in both design and device pixels, takes one scale for all items, and fills
 * a box for each record plus the list of cut stretches. placeRecords then writes those boxes into
 * copies of the records, so it needs the document the layout was made from. The remaining
 * functions read only the design's side.
 */
#include "layout/DesignLayout.h"

#include <algorithm>

namespace {

// Keeps a count from the document within the table, so that loops from 1 to the count never index
// past it.
int records(int count) { return std::clamp(count, 0, kTableEntries); }

struct Parent {
    TLayoutSpan x, y;
};

// A safe area 1920 wide with margins 40 and 60 runs from 40 to 1860. Margins wider than the screen
// give a negative length, which layOutAxis accepts.
Parent screenOf(qint32 width, qint32 height, const TSafeInsets& safe, TLayoutParent parent) {
    if (parent == TLayoutParent::Screen) return {{0, width}, {0, height}};
    return {{safe.left, qint64(width) - safe.right}, {safe.top, qint64(height) - safe.bottom}};
}

struct Parents {
    Parent design[2], device[2];  // by TLayoutParent
};

template <class Record>
void layOut(const TRecordTable<Record>& table, int count, bool block, const TItemRules& rules, const Parents& parents,
            TLayoutScale scale, std::vector<TItemBox>& boxes, std::vector<TStretchCut>& cuts) {
    boxes.resize(size_t(count));
    for (int k = 1; k <= count; ++k) {
        const Record& r = table[k];
        const TLayoutRule rule = rules.rule(block, k);
        const int p = int(rule.parent);
        const TAxisPlace x = layOutAxis(rule.horizontal, r.x, r.width, parents.design[p].x, parents.device[p].x, scale);
        const TAxisPlace y = layOutAxis(rule.vertical, r.y, r.height, parents.design[p].y, parents.device[p].y, scale);
        boxes[size_t(k - 1)] = {x.pos, y.pos, x.size, y.size};
        // A deleted record still gets its box, which keeps record k at k - 1, but reports no cut.
        if (!r.isExist) continue;
        if (x.cut) cuts.push_back({block, k, false, x.wanted});
        if (y.cut) cuts.push_back({block, k, true, y.wanted});
    }
}

}  // namespace

TDeviceProfile designScreen(const TDesignDocument& doc) {
    return {QStringLiteral("设计尺寸"), doc.ScreenW, doc.ScreenH, doc.layoutSettings.designSafe};
}

void layOutDesign(const TDesignDocument& doc, const TDeviceProfile& device, TDeviceLayout& out) {
    const TSafeInsets& designSafe = doc.layoutSettings.designSafe;
    Parents parents;
    for (const TLayoutParent p : {TLayoutParent::Screen, TLayoutParent::SafeArea}) {
        parents.design[int(p)] = screenOf(doc.ScreenW, doc.ScreenH, designSafe, p);
        parents.device[int(p)] = screenOf(device.width, device.height, device.safe, p);
    }
    out.scale = fitScale(doc.layoutSettings.fit, doc.ScreenW, doc.ScreenH, device.width, device.height);
    // Both passes below append to the cuts, so those of the last call must go first; the boxes are
    // resized and overwritten instead.
    out.cuts.clear();
    layOut(doc.imgTileData, records(doc.imgTileCount), false, doc.layoutRules, parents, out.scale, out.tiles,
           out.cuts);
    layOut(doc.LogicTileData, records(doc.logicTileCount), true, doc.layoutRules, parents, out.scale,
           out.blocks, out.cuts);
}

TDeviceLayout layOutDesign(const TDesignDocument& doc, const TDeviceProfile& device) {
    TDeviceLayout out;
    layOutDesign(doc, device, out);
    return out;
}

void placeRecords(const TDesignDocument& doc, const TDeviceLayout& layout, TImgTileTable& tiles, TLogicTileTable& blocks) {
    auto place = [](const auto& from, auto& table, const std::vector<TItemBox>& boxes) {
        for (size_t i = 0; i < boxes.size(); ++i) {
            auto& r = table[int(i) + 1];
            // The whole record is copied before its place is overwritten, so its other fields come
            // from the document. Entries beyond the boxes keep what the caller's table held.
            r = from[int(i) + 1];
            r.x = boxes[i].x;
            r.y = boxes[i].y;
            r.width = boxes[i].width;
            r.height = boxes[i].height;
        }
    };
    place(doc.imgTileData, tiles, layout.tiles);
    place(doc.LogicTileData, blocks, layout.blocks);
}

TParentDistances parentDistances(const TDesignDocument& doc, TLayoutParent parent, qint32 x, qint32 y, qint32 width,
                                 qint32 height) {
    const Parent p = screenOf(doc.ScreenW, doc.ScreenH, doc.layoutSettings.designSafe, parent);
    // Widened before adding, so a far edge beyond 32 bits doesn't overflow. A distance is negative
    // where the item sticks out: x 700 and width 150 on an 800 wide screen give right -50.
    return {x - p.x.from, y - p.y.from, p.x.to - (qint64(x) + width), p.y.to - (qint64(y) + height)};
}

bool usesLayoutRules(const TDesignDocument& doc) {
    if (!doc.layoutSettings.isDefault()) return true;
    const TItemRules& rules = doc.layoutRules;
    // Rules kept for deleted records or for numbers past the count don't matter here.
    for (int k = 1; k <= std::min(rules.tileReach(), records(doc.imgTileCount)); ++k)
        if (doc.imgTileData[k].isExist && !rules.tile(k).isDefault()) return true;
    for (int k = 1; k <= std::min(rules.blockReach(), records(doc.logicTileCount)); ++k)
        if (doc.LogicTileData[k].isExist && !rules.block(k).isDefault()) return true;
    return false;
}
