// A step of the history undone or redone: the values its command recorded
// written back into the design, and then said once, as one step.
#include <QSet>
#include <algorithm>
#include <cstring>

#include "model/DesignModel.h"

namespace {

// A step is replayed in two phases. The callback given to replay first writes recorded values
// straight into the document through TReplay, whose methods emit nothing but gather the touched
// items in items_ and ruled_. Then replay tidies the items and emits the signals, so views read
// the design only when all of the step's writes are done. Tags go into the stackings, while
// records sit at tag + 1.
void insertAt(std::vector<int32_t>& stack, int position, int32_t tag) {
    // A negative position means the end, in front of the others. A position past the end is
    // clamped to it: 9 in a stack of 4 appends.
    const auto at = position < 0 ? stack.end() : stack.begin() + std::min<ptrdiff_t>(position, ptrdiff_t(stack.size()));
    stack.insert(at, tag);
}

template <class Entry>
void eraseTags(std::vector<int32_t>& stack, const std::vector<Entry>& entries, int32_t (*tagOf)(const Entry&)) {
    if (entries.empty()) return;
    // A set lets one pass over the stack drop all the tags, and those that stay keep their order.
    QSet<int32_t> tags;
    tags.reserve(qsizetype(entries.size()));
    for (const Entry& e : entries) tags.insert(tagOf(e));
    std::erase_if(stack, [&](int32_t t) { return tags.contains(t); });
}

}  // namespace

void TDesignModel::replay(const std::function<void(TReplay&)>& writes) {
    TReplay r(*this);
    writes(r);
    // As a view reads them: the tiles, then the blocks, each by tag.
    std::vector<TItemRef>& items = r.items_;
    // Several writes of one step may gather the same item, and unique drops only neighbours, so
    // sorting must come first. Tile 7, block 2, tile 3, tile 7 become tile 3, tile 7, block 2.
    std::sort(items.begin(), items.end(), [](const TItemRef& a, const TItemRef& b) {
        return a.isBlock() != b.isBlock() ? !a.isBlock() : a.tag < b.tag;
    });
    items.erase(std::unique(items.begin(), items.end()), items.end());
    if (!items.empty()) emit itemsChanged(items);
    if (!r.ruled_.empty()) emit layoutRulesChanged(r.ruled_);
    // Said for every step, since no write notes whether it touched the stacking.
    emit stackChanged();
    // Must follow the writes, as it asks which records are live now, and precede stepApplied, so
    // that its listeners find a selection without the items that went.
    forgetGoneFromSelection();
    emit stepApplied();
}

void TDesignModel::TReplay::added(const TItemsAdded& added, bool undo) {
    TDesignDocument& d = model_.doc_;
    if (undo) {
        // The tables as they were: the records past the counts are zero.
        for (const auto& t : added.tiles) {
            d.imgTileData[t.record.tag + 1] = TImgTileData{};
            d.layoutRules.setTile(t.record.tag + 1, t.ruleBefore);
        }
        for (const auto& b : added.blocks) {
            d.LogicTileData[b.record.tag + 1] = TLogicTileData{};
            d.layoutRules.setBlock(b.record.tag + 1, b.ruleBefore);
            // The caption is emptied but the list keeps its length, so later tags still find
            // theirs.
            if (b.record.tag < d.blockCaptions.size()) d.blockCaptions[b.record.tag] = QString();
        }
        // New records have consecutive tags, lowest first, so the first one's tag is the old
        // count: undoing tags 10, 11 and 12 leaves a count of 10. Items added later must have been
        // undone before.
        if (!added.tiles.empty()) d.imgTileCount = added.tiles.front().record.tag;
        if (!added.blocks.empty()) d.logicTileCount = added.blocks.front().record.tag;
        eraseTags<TItemsAdded::Tile>(d.tileStack, added.tiles, [](const TItemsAdded::Tile& t) { return t.record.tag; });
        eraseTags<TItemsAdded::Block>(d.blockStack, added.blocks, [](const TItemsAdded::Block& b) { return b.record.tag; });
    } else {
        for (const auto& t : added.tiles) {
            d.imgTileData[t.record.tag + 1] = t.record;
            d.imgTileCount = t.record.tag + 1;
            d.layoutRules.setTile(t.record.tag + 1, t.rule);
            // Each position holds for the stacking with the earlier items already in, so the
            // recorded order must be kept.
            insertAt(d.tileStack, t.position, t.record.tag);
        }
        for (const auto& b : added.blocks) {
            d.LogicTileData[b.record.tag + 1] = b.record;
            d.logicTileCount = b.record.tag + 1;
            d.layoutRules.setBlock(b.record.tag + 1, b.rule);
            insertAt(d.blockStack, b.position, b.record.tag);
            while (d.blockCaptions.size() <= b.record.tag) d.blockCaptions.append(QString());
            d.blockCaptions[b.record.tag] = b.caption;
        }
    }
    // Gathered in both directions; an item whose rule came out the same is left out of
    // layoutRulesChanged.
    for (const auto& t : added.tiles) {
        items_.push_back(TItemRef::tile(t.record.tag));
        if (!(t.rule == t.ruleBefore)) ruled_.push_back(TItemRef::tile(t.record.tag));
    }
    for (const auto& b : added.blocks) {
        items_.push_back(TItemRef::block(b.record.tag));
        if (!(b.rule == b.ruleBefore)) ruled_.push_back(TItemRef::block(b.record.tag));
    }
}

void TDesignModel::TReplay::removal(const TItemsRemoval& removal, bool undo) {
    TDesignDocument& d = model_.doc_;
    auto tagOf = [](const TItemsRemoval::Gone& g) { return g.tag; };
    if (undo) {
        // The lowest place first, so that the later places stay right.
        for (const auto& g : removal.tiles) {
            // The recorded flag comes back rather than a plain 1, and an item with a negative
            // position was in no stacking and stays out.
            d.imgTileData[g.tag + 1].isExist = g.isExist;
            // With B (1) and C (2) gone from A B C D, B goes in first, then C, which restores the
            // order. C first would give A D C, and then A B D C.
            if (g.position >= 0) insertAt(d.tileStack, g.position, g.tag);
        }
        for (const auto& g : removal.blocks) {
            d.LogicTileData[g.tag + 1].isExist = g.isExist;
            if (g.position >= 0) insertAt(d.blockStack, g.position, g.tag);
        }
    } else {
        // The counts stay, unlike in added: the records keep their numbers and lose only the flag.
        for (const auto& g : removal.tiles) d.imgTileData[g.tag + 1].isExist = 0;
        for (const auto& g : removal.blocks) d.LogicTileData[g.tag + 1].isExist = 0;
        eraseTags<TItemsRemoval::Gone>(d.tileStack, removal.tiles, tagOf);
        eraseTags<TItemsRemoval::Gone>(d.blockStack, removal.blocks, tagOf);
    }
    for (const auto& g : removal.tiles) items_.push_back(TItemRef::tile(g.tag));
    for (const auto& g : removal.blocks) items_.push_back(TItemRef::block(g.tag));
}

void TDesignModel::TReplay::layers(const TLayerChange& change, bool undo) {
    TDesignDocument& d = model_.doc_;
    // Texts, marks and levels go back together, because a tile's level is a position in this list
    // and would otherwise point to another layer.
    d.levelTexts = undo ? change.textsBefore : change.textsAfter;
    d.marks.setLayers(undo ? change.marksBefore : change.marksAfter);
    for (const TLevelChange& c : change.levels) {
        d.imgTileData[c.k].level = undo ? c.before : c.after;
        items_.push_back(TItemRef::tile(c.k - 1));
    }
}

// Gathers no item; stepApplied alone tells the views of the new text. The position must exist in
// the list.
void TDesignModel::TReplay::layerText(int position, const QString& text) { model_.doc_.levelTexts[position] = text; }

// Gathers no items either, as replay says stackChanged in any case.
void TDesignModel::TReplay::restack(const TStackDelta& restack, bool undo) { restack.apply(model_.doc_.tileStack, undo); }

void TDesignModel::TReplay::tileLevels(const std::vector<TLevelChange>& levels, bool undo) {
    for (const TLevelChange& c : levels) {
        model_.doc_.imgTileData[c.k].level = undo ? c.before : c.after;
        items_.push_back(TItemRef::tile(c.k - 1));
    }
}

// Changes only what the blocks show; their name fields are left to names and blockName.
void TDesignModel::TReplay::captions(const std::vector<TCaptionChange>& captions, bool undo) {
    QStringList& shown = model_.doc_.blockCaptions;
    for (const TCaptionChange& c : captions) {
        while (shown.size() <= c.tag) shown.append(QString());
        shown[c.tag] = undo ? c.before : c.after;
        items_.push_back(TItemRef::block(c.tag));
    }
}

void TDesignModel::TReplay::names(const std::vector<TNameBefore>& before, const QString& name, bool undo) {
    TDesignDocument& d = model_.doc_;
    for (const TNameBefore& b : before) {
        TNameField& field = b.block ? d.LogicTileData[b.tag + 1].tileName : d.imgTileData[b.tag + 1].tileName;
        // Each item gets its own old bytes back, while redoing writes the one shared name into
        // every field again.
        if (undo) std::memcpy(field, b.field, sizeof(TNameField));
        else writeNameField(field, name);
        items_.push_back(b.block ? TItemRef::block(b.tag) : TItemRef::tile(b.tag));
    }
}

// Takes no direction: the caller passes the picture to show, the old one for undo or the new one
// for redo.
void TDesignModel::TReplay::tilePicture(int k, const TTilePicture& p) {
    TImgTileData& r = model_.doc_.imgTileData[k];
    r.x = p.x;
    r.y = p.y;
    r.width = p.width;
    r.height = p.height;
    r.imgIndex = p.imgIndex;
    items_.push_back(TItemRef::tile(k - 1));
}

// Field and caption are written together from one recorded value, so both come from the same
// moment; here too the caller picks the old or the new one.
void TDesignModel::TReplay::blockName(int32_t tag, const TBlockName& name) {
    TDesignDocument& d = model_.doc_;
    std::copy(std::begin(name.field), std::end(name.field), std::begin(d.LogicTileData[tag + 1].tileName));
    while (d.blockCaptions.size() <= tag) d.blockCaptions.append(QString());
    d.blockCaptions[tag] = name.caption;
    items_.push_back(TItemRef::block(tag));
}
