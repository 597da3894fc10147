// The items on the canvas: what comes, what goes, and their stacking.
#include <QSet>
#include <algorithm>

#include "core/TextHelpers.h"
#include "document/DocumentDelta.h"
#include "model/DesignModel.h"
#include "model/StackOrder.h"

namespace {

void insertAt(std::vector<int32_t>& stack, int position, int32_t tag) {
    const auto at = position < 0 ? stack.end() : stack.begin() + std::min<ptrdiff_t>(position, ptrdiff_t(stack.size()));
    stack.insert(at, tag);
}

}  // namespace

std::vector<TItemRef> TDesignModel::addItems(const std::vector<TNewItem>& items) {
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
            doc_.layoutRules.setBlock(k, n.rule);
            added.push_back(TItemRef::block(r.tag));
        } else {
            const int k = ++doc_.imgTileCount;
            TImgTileData& r = doc_.imgTileData[k];
            r = n.tile;
            r.tag = k - 1;
            insertAt(doc_.tileStack, n.position, r.tag);
            doc_.layoutRules.setTile(k, n.rule);
            added.push_back(TItemRef::tile(r.tag));
        }
    }
    if (!added.empty()) emit itemsAdded(added);
    return added;
}

void TDesignModel::removeItems(const std::vector<TItemRef>& items) {
    std::vector<TItemRef> gone;
    QSet<int32_t> tiles, blocks;
    for (const TItemRef& i : items) {
        if (!isLive(i)) continue;
        if (i.isBlock()) {
            doc_.LogicTileData[i.tag + 1].isExist = 0;
            blocks.insert(i.tag);
        } else {
            doc_.imgTileData[i.tag + 1].isExist = 0;
            tiles.insert(i.tag);
        }
        gone.push_back(i);
    }
    if (gone.empty()) return;
    std::erase_if(doc_.tileStack, [&](int32_t t) { return tiles.contains(t); });
    std::erase_if(doc_.blockStack, [&](int32_t t) { return blocks.contains(t); });
    emit itemsRemoved(gone);
    forgetGoneFromSelection();
}

bool TDesignModel::setBlockCaption(int32_t tag, const QString& caption) {
    if (tag < 0 || blockCaption(tag) == caption) return false;
    while (doc_.blockCaptions.size() <= tag) doc_.blockCaptions.append(QString());
    doc_.blockCaptions[tag] = caption;
    emit itemsChanged({TItemRef::block(tag)});
    return true;
}

bool TDesignModel::setBlockCaptions(const std::vector<std::pair<int32_t, QString>>& captions) {
    std::vector<TItemRef> changed;
    for (const auto& [tag, caption] : captions) {
        if (tag < 0 || blockCaption(tag) == caption) continue;
        while (doc_.blockCaptions.size() <= tag) doc_.blockCaptions.append(QString());
        doc_.blockCaptions[tag] = caption;
        changed.push_back(TItemRef::block(tag));
    }
    if (changed.empty()) return false;
    emit itemsChanged(changed);
    return true;
}

void TDesignModel::restackTiles() {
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
    if (order == doc_.tileStack) return;
    doc_.tileStack = std::move(order);
    emit stackChanged();
}

void TDesignModel::stackLoadedItems() {
    doc_.tileStack.clear();
    for (int k : stacking::tileStackingOrder(doc_.imgTileData, doc_.imgTileCount)) doc_.tileStack.push_back(k - 1);
    doc_.blockStack.clear();
    doc_.blockCaptions.clear();
    const int blocks = std::clamp(doc_.logicTileCount, 0, TLogicTileTable::kLast);
    for (int k = 1; k <= blocks; ++k) {
        const TLogicTileData& r = doc_.LogicTileData[k];
        doc_.blockCaptions.append(r.isExist ? readNameField(r.tileName) : QString());
        if (r.isExist) doc_.blockStack.push_back(k - 1);
    }
    emit stackChanged();
}

void TDesignModel::applyStep(const TDocumentDelta& delta, bool undo) {
    delta.apply(doc_, undo);
    std::vector<TItemRef> items;
    for (int k : delta.tileNumbers()) items.push_back(TItemRef::tile(k - 1));
    for (int k : delta.blockNumbers()) items.push_back(TItemRef::block(k - 1));
    if (!items.empty()) emit itemsChanged(items);
    std::vector<TItemRef> ruled;
    for (const TDocumentDelta::RuleItem& r : delta.ruleItems())
        ruled.push_back(r.block ? TItemRef::block(r.k - 1) : TItemRef::tile(r.k - 1));
    if (!ruled.empty()) emit layoutRulesChanged(ruled);
    emit stackChanged();
    forgetGoneFromSelection();
    emit stepApplied();
}
