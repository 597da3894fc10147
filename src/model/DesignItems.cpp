// The items on the canvas: what comes, what goes, and their stacking.
#include <QHash>
#include <QSet>
#include <algorithm>

#include "core/TextHelpers.h"
#include "model/DesignModel.h"
#include "model/StackOrder.h"

namespace {

// A negative position means the end of the vector, which is the front of the stacking. One past
// the size is cut to the end as well: position 5 in a stack of 3 appends.
void insertAt(std::vector<int32_t>& stack, int position, int32_t tag) {
    const auto at = position < 0 ? stack.end() : stack.begin() + std::min<ptrdiff_t>(position, ptrdiff_t(stack.size()));
    stack.insert(at, tag);
}

}  // namespace

std::vector<TItemRef> TDesignModel::addItems(const std::vector<TNewItem>& items, TItemsAdded* record) {
    std::vector<TItemRef> added;
    added.reserve(items.size());
    for (const TNewItem& n : items) {
        if (n.block) {
            const int k = ++doc_.logicTileCount;
            TLogicTileData& r = doc_.LogicTileData[k];
            r = n.blockRecord;
            r.tag = k - 1;
            insertAt(doc_.blockStack, n.position, r.tag);
            while (doc_.blockCaptions.size() <= r.tag) doc_.blockCaptions.append(QString());
            doc_.blockCaptions[r.tag] = n.caption;
            if (record) record->blocks.push_back({r, int32_t(n.position), n.rule, doc_.layoutRules.block(k), n.caption});
            doc_.layoutRules.setBlock(k, n.rule);
            added.push_back(TItemRef::block(r.tag));
        } else {
            const int k = ++doc_.imgTileCount;
            TImgTileData& r = doc_.imgTileData[k];
            r = n.tile;
            r.tag = k - 1;
            insertAt(doc_.tileStack, n.position, r.tag);
            if (record) record->tiles.push_back({r, int32_t(n.position), n.rule, doc_.layoutRules.tile(k)});
            doc_.layoutRules.setTile(k, n.rule);
            added.push_back(TItemRef::tile(r.tag));
        }
    }
    if (!added.empty()) emit itemsAdded(added);
    return added;
}

void TDesignModel::removeItems(const std::vector<TItemRef>& items, TItemsRemoval* removal) {
    std::vector<TItemRef> gone;
    QHash<int32_t, uint8_t> tiles, blocks;  // tag to its flag of existence
    for (const TItemRef& i : items) {
        if (!isLive(i)) continue;
        uint8_t& flag = i.isBlock() ? doc_.LogicTileData[i.tag + 1].isExist : doc_.imgTileData[i.tag + 1].isExist;
        (i.isBlock() ? blocks : tiles).insert(i.tag, flag);
        flag = 0;
        gone.push_back(i);
    }
    if (gone.empty()) return;
    // Each stacking once: what went, with its place, as the rest closes up.
    auto leave = [&](std::vector<int32_t>& stack, const QHash<int32_t, uint8_t>& went,
                     std::vector<TItemsRemoval::Gone>* out) {
        if (went.isEmpty()) return;
        QSet<int32_t> placed;
        std::vector<int32_t> kept;
        kept.reserve(stack.size());
        for (size_t at = 0; at < stack.size(); ++at) {
            const auto it = went.constFind(stack[at]);
            if (it == went.constEnd()) {
                kept.push_back(stack[at]);
            } else if (out) {
                out->push_back({stack[at], int32_t(at), *it});
                placed.insert(stack[at]);
            }
        }
        stack = std::move(kept);
        // Live items the stacking did not hold go at no place.
        if (out)
            for (auto it = went.cbegin(); it != went.cend(); ++it)
                if (!placed.contains(it.key())) out->push_back({it.key(), -1, it.value()});
    };
    leave(doc_.tileStack, tiles, removal ? &removal->tiles : nullptr);
    leave(doc_.blockStack, blocks, removal ? &removal->blocks : nullptr);
    emit itemsRemoved(gone);
    forgetGoneFromSelection();
}

bool TDesignModel::setBlockCaption(int32_t tag, const QString& caption) {
    // A tag past the end of the list reads as an empty caption, so setting an empty one there
    // changes nothing and adds no entries.
    if (tag < 0 || blockCaption(tag) == caption) return false;
    while (doc_.blockCaptions.size() <= tag) doc_.blockCaptions.append(QString());
    doc_.blockCaptions[tag] = caption;
    emit itemsChanged({TItemRef::block(tag)});
    return true;
}

bool TDesignModel::setBlockCaptions(const std::vector<std::pair<int32_t, QString>>& captions,
                                    std::vector<TCaptionChange>* changes) {
    std::vector<TItemRef> changed;
    for (const auto& [tag, caption] : captions) {
        if (tag < 0 || blockCaption(tag) == caption) continue;
        if (changes) changes->push_back({tag, blockCaption(tag), caption});
        while (doc_.blockCaptions.size() <= tag) doc_.blockCaptions.append(QString());
        doc_.blockCaptions[tag] = caption;
        changed.push_back(TItemRef::block(tag));
    }
    if (changed.empty()) return false;
    emit itemsChanged(changed);
    return true;
}

TStackDelta TDesignModel::restackTiles() {
    std::vector<int64_t> list;
    std::vector<int32_t> rest;
    list.reserve(doc_.tileStack.size());
    for (int32_t tag : doc_.tileStack) {
        const TImgTileData& r = doc_.imgTileData[tag + 1];
        if (r.isExist && r.isVisible) list.push_back(stacking::entry(r.level, uint32_t(tag)));
        else rest.push_back(tag);
    }
    stacking::sortBackToFront(list);
    std::vector<int32_t> order;
    order.reserve(doc_.tileStack.size());
    for (int64_t e : list) order.push_back(int32_t(stacking::numberOf(e)));
    order.insert(order.end(), rest.begin(), rest.end());
    if (order == doc_.tileStack) return {};
    TStackDelta delta = TStackDelta::between(doc_.tileStack, order);
    doc_.tileStack = std::move(order);
    emit stackChanged();
    return delta;
}

void TDesignModel::stackLoadedItems() {
    doc_.tileStack.clear();
    // The order comes as record numbers from 1, while the stack holds tags from 0.
    for (int k : stacking::tileStackingOrder(doc_.imgTileData, doc_.imgTileCount)) doc_.tileStack.push_back(k - 1);
    doc_.blockStack.clear();
    doc_.blockCaptions.clear();
    // Keeps the loop within the table when the count is negative or too large.
    const int blocks = std::clamp(doc_.logicTileCount, 0, TLogicTileTable::kLast);
    for (int k = 1; k <= blocks; ++k) {
        const TLogicTileData& r = doc_.LogicTileData[k];
        // Deleted blocks get an empty entry too, so that a caption's index stays equal to its tag.
        doc_.blockCaptions.append(r.isExist ? readNameField(r.tileName) : QString());
        if (r.isExist) doc_.blockStack.push_back(k - 1);
    }
    emit stackChanged();
}
