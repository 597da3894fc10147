// Items as copies: the selection gathered for the clipboard or a duplicate,
// and copies placed as new records and widgets.
#include <QSet>
#include <algorithm>

#include "clipboard/ClipItems.h"
#include "clipboard/CopyNames.h"
#include "canvas/CanvasItemsView.h"
#include "shell/MainFrm.h"

namespace {

// Gathers the selected tiles and blocks into clip items, and turns clip items into new records
// that are added to the model in one call and then selected. Both halves go through tiles first
// and blocks second, each back to front; a duplicate relies on this, since originals[n] must be
// the source of the n-th copy. The places of the copies are worked out on local copies of the
// stackings, before the model has any of them. Callers make sure beforehand that the tables have
// room.
int32_t clamp32(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

TClipItems TForm1::selectedClipItems(std::vector<TItemRef>* originals) const {
    TClipBuilder out;
    if (originals) originals->clear();
    QSet<int64_t> chosen;
    for (const TItemRef& i : selectedItems()) chosen.insert(i.key());
    const QStringList& layers = model->layerTexts();
    // Tiles as they lie, back to front, so that copies lie alike.
    for (int32_t tag : model->tileStack()) {
        // Going through the stacking instead of the selection gives the order; remove both tests
        // for the item and takes it off the set.
        if (!chosen.remove(TItemRef::tile(tag).key())) continue;
        // Tags count from 0 and records from 1, so tag 0 has record 1.
        const TImgTileData& r = doc().imgTileData[tag + 1];
        TClipTile t;
        t.x = r.x;
        t.y = r.y;
        t.width = r.width;
        t.height = r.height;
        t.logicSt = r.logicSt;
        t.isCustomLogic = r.isCustomLogic != 0;
        t.level = r.level;
        t.imgIndex = r.imgIndex;
        t.name = readNameField(r.tileName);
        t.rule = model->layoutRule(TItemRef::tile(tag));
        std::optional<QString> path, layer;
        // A number outside the library or the layer list leaves the path or layer empty, so the
        // tile is still added, without it.
        if (r.imgIndex >= 0 && r.imgIndex < doc().imgLoadCount) path = doc().loadImages[r.imgIndex].imgPath;
        if (r.level >= 0 && r.level < layers.size()) layer = layerNameOfText(layers[r.level]);
        out.addTile(std::move(t), path, layer);
        if (originals) originals->push_back(TItemRef::tile(tag));
    }
    for (int32_t tag : model->blockStack()) {
        if (!chosen.remove(TItemRef::block(tag).key())) continue;
        const TLogicTileData& r = doc().LogicTileData[tag + 1];
        TClipBlock b;
        b.x = r.x;
        b.y = r.y;
        b.width = r.width;
        b.height = r.height;
        b.logicSt = r.logicSt;
        b.isCustomLogic = r.isCustomLogic != 0;
        b.name = readNameField(r.tileName);
        b.caption = model->blockCaption(tag);
        b.rule = model->layoutRule(TItemRef::block(tag));
        out.addBlock(std::move(b));
        if (originals) originals->push_back(TItemRef::block(tag));
    }
    return out.take();
}

void TForm1::placeCopies(const TClipItems& items, int64_t byX, int64_t byY, const std::vector<TItemRef>* originals,
                         TItemsAdded* added) {
    TCopyNames names(doc());
    // The stackings as they grow copy by copy, for the copies' places.
    std::vector<int32_t> tiles = model->tileStack(), blocks = model->blockStack();
    // The copies have no records yet, so their layers are kept here for inItsLayer, which must not
    // read the document for them.
    QHash<int32_t, int16_t> copyLevels;
    size_t next = 0;  // the copy's place in `originals`
    auto besides = [&](const std::vector<int32_t>& stack) {
        if (!originals || next >= originals->size()) return -1;
        // The place just in front of the original, or -1 without one. In the stack 4, 7, 9 a copy
        // of 7 gets place 2; a copy of 9 then finds it at index 3, moved by the first copy, and
        // gets 4.
        const auto at = std::find(stack.begin(), stack.end(), (*originals)[next].tag);
        return at == stack.end() ? -1 : int(at - stack.begin()) + 1;
    };
    // In front of the frontmost shown tile of its layer or of one further
    // back, behind the tiles of the layers in front; at the back with none.
    auto inItsLayer = [&](int16_t level) {
        // The search runs from the front, and a higher level lies further back. With levels 3, 2,
        // 1 from back to front, a new tile of level 2 stops at index 1 and gets place 2, between 2
        // and 1.
        for (int i = int(tiles.size()) - 1; i >= 0; --i) {
            const int32_t tag = tiles[size_t(i)];
            const TImgTileData& r = doc().imgTileData[tag + 1];
            const bool shown = copyLevels.contains(tag) || (r.isExist && r.isVisible);
            if (shown && (copyLevels.contains(tag) ? copyLevels.value(tag) : r.level) >= level) return i + 1;
        }
        return 0;
    };

    std::vector<TNewItem> copies;
    copies.reserve(items.tiles.size() + items.blocks.size());
    // Existing tags end at the count less one, so the copies are reckoned from the count on, in
    // the order they are handed to addItems.
    int32_t tag = doc().imgTileCount;
    for (const TClipTile& t : items.tiles) {
        TNewItem c;
        TImgTileData& r = c.tile;
        // The sum is made in 64 bits and clamped after, so a copy near the edge of the range stops
        // there instead of wrapping round.
        r.x = clamp32(t.x + byX);
        r.y = clamp32(t.y + byY);
        r.width = t.width;
        r.height = t.height;
        r.logicSt = t.logicSt;
        r.imgIndex = t.imgIndex;
        r.level = t.level;
        r.isVisible = 1;
        r.isExist = 1;
        r.isCustomLogic = t.isCustomLogic ? 1 : 0;
        writeNameField(r.tileName, names.tileName(t.name));
        c.rule = t.rule;
        const int at = besides(tiles);
        c.position = at >= 0 ? at : inItsLayer(r.level);
        tiles.insert(tiles.begin() + c.position, tag);
        copyLevels.insert(tag++, r.level);
        ++next;
        copies.push_back(std::move(c));
    }
    int32_t blockTag = doc().logicTileCount;
    for (const TClipBlock& b : items.blocks) {
        TNewItem c;
        c.block = true;
        c.caption = b.caption;
        TLogicTileData& r = c.blockRecord;
        r.x = clamp32(b.x + byX);
        r.y = clamp32(b.y + byY);
        r.width = b.width;
        r.height = b.height;
        r.logicSt = b.logicSt;
        r.isCustomLogic = b.isCustomLogic ? 1 : 0;
        r.isExist = 1;
        writeNameField(r.tileName, names.blockName(b.name));
        c.rule = b.rule;
        c.position = besides(blocks);
        // A block without an original keeps position -1 and goes to the end of the local stack,
        // the front.
        blocks.insert(c.position < 0 ? blocks.end() : blocks.begin() + c.position, blockTag++);
        ++next;
        copies.push_back(std::move(c));
    }
    // One repaint of the area the copies take, not one for each.
    GroupBox2->BeginQuietMoves();
    const std::vector<TItemRef> placed = model->addItems(copies, added);
    GroupBox2->EndQuietMoves();
    // Looked up only after addItems, as the copies have no widgets before it.
    const QHash<int64_t, TControl*> widgets = canvasItems->widgetsByKey();
    QRect shown;
    for (const TItemRef& i : placed)
        if (TControl* w = widgets.value(i.key())) shown |= w->BoundsRect();
    GroupBox2->updateClient(shown);
    // With the copies selected, a second duplicate starts from them and lies 20 from the first
    // originals, not on top of the first copies.
    selectItems(placed);
}
