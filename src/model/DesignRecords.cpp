// An item's record written whole: the edits of one tile or block that do not
// move it.
#include <algorithm>
#include <cstring>

#include "core/TextHelpers.h"

#include "model/DesignModel.h"

namespace {

// The item edits compare old and new values, then emit one itemsChanged naming just the items that
// differ; when nothing differs they return false and stay silent. Record number k belongs to tag k
// - 1, so methods taking a tag add 1 to reach the table. Numbers and tags must already be in
// range, except in setPictureFile, which checks its own and emits nothing.
template <class Record>
bool writeRecord(Record& kept, const Record& record) {
    // Bytes are compared, so a difference anywhere in the record counts, padding included.
    if (std::memcmp(&kept, &record, sizeof(Record)) == 0) return false;
    kept = record;
    return true;
}

}  // namespace

bool TDesignModel::setRecord(int k, const TImgTileData& record) {
    if (!writeRecord(doc_.imgTileData[k], record)) return false;
    emit itemsChanged({TItemRef::tile(k - 1)});
    return true;
}

bool TDesignModel::setRecord(int k, const TLogicTileData& record) {
    if (!writeRecord(doc_.LogicTileData[k], record)) return false;
    emit itemsChanged({TItemRef::block(k - 1)});
    return true;
}

bool TDesignModel::setRecords(const std::vector<std::pair<int, TImgTileData>>& tiles,
                              const std::vector<std::pair<int, TLogicTileData>>& blocks) {
    std::vector<TItemRef> changed;
    for (const auto& [k, record] : tiles)
        if (writeRecord(doc_.imgTileData[k], record)) changed.push_back(TItemRef::tile(k - 1));
    for (const auto& [k, record] : blocks)
        if (writeRecord(doc_.LogicTileData[k], record)) changed.push_back(TItemRef::block(k - 1));
    if (changed.empty()) return false;
    emit itemsChanged(changed);
    return true;
}

bool TDesignModel::setTileLevels(const std::vector<int>& tiles, int16_t level, std::vector<TLevelChange>* changes) {
    std::vector<TItemRef> changed;
    for (int k : tiles) {
        TImgTileData& r = doc_.imgTileData[k];
        if (r.level == level) continue;
        // Noted before the write, while the old level is still there: record 5 going from level 2
        // to 0 gives {5, 2, 0} and is reported as tag 4.
        if (changes) changes->push_back({k, r.level, level});
        r.level = level;
        changed.push_back(TItemRef::tile(k - 1));
    }
    if (changed.empty()) return false;
    emit itemsChanged(changed);
    return true;
}

bool TDesignModel::renameItems(const std::vector<TItemRef>& items, const QString& name, std::vector<TNameBefore>* before) {
    std::vector<TItemRef> changed;
    for (const TItemRef& i : items) {
        TNameField& field = i.isBlock() ? doc_.LogicTileData[i.tag + 1].tileName : doc_.imgTileData[i.tag + 1].tileName;
        TNameBefore was{i.isBlock(), i.tag, {}};
        std::memcpy(was.field, field, sizeof(TNameField));
        writeNameField(field, name);
        // Compared after writing, because only the bytes in the field tell whether the name made a
        // difference there.
        if (std::memcmp(was.field, field, sizeof(TNameField)) == 0) continue;
        if (before) before->push_back(was);
        changed.push_back(i);
    }
    if (changed.empty()) return false;
    emit itemsChanged(changed);
    return true;
}

bool TDesignModel::setTilePicture(int k, const TTilePicture& p) {
    TImgTileData& r = doc_.imgTileData[k];
    // Only the five fields below are compared and written; the tile's level, name and flags stay.
    if (TTilePicture::of(r) == p) return false;
    r.x = p.x;
    r.y = p.y;
    r.width = p.width;
    r.height = p.height;
    r.imgIndex = p.imgIndex;
    emit itemsChanged({TItemRef::tile(k - 1)});
    return true;
}

TBlockName TDesignModel::blockName(int32_t tag) const {
    TBlockName n;
    std::memcpy(n.field, doc_.LogicTileData[tag + 1].tileName, sizeof(TNameField));
    n.caption = blockCaption(tag);
    return n;
}

bool TDesignModel::renameBlock(int32_t tag, const QString& name) {
    TLogicTileData& r = doc_.LogicTileData[tag + 1];
    // Works on a copy, so the record is untouched if nothing changes. The caption is compared too,
    // as it can differ while the fixed-size field comes out the same.
    TBlockName renamed = blockName(tag);
    writeNameField(renamed.field, name);
    renamed.caption = name;
    if (renamed == blockName(tag)) return false;
    std::memcpy(r.tileName, renamed.field, sizeof(TNameField));
    while (doc_.blockCaptions.size() <= tag) doc_.blockCaptions.append(QString());
    // The list can be shorter than the tags and was padded above: tag 3 with one caption present
    // adds three empty ones first.
    doc_.blockCaptions[tag] = name;
    emit itemsChanged({TItemRef::block(tag)});
    return true;
}

void TDesignModel::setPictureFile(int n, const QString& path) {
    if (n < 0 || n >= doc_.imgLoadCount) return;
    TImgData& picture = doc_.loadImages[n];
    picture.imgPath = path;
    // Cleared first, so that no bytes of a longer earlier name remain behind the new one.
    std::fill(std::begin(picture.imgName), std::end(picture.imgName), uint8_t(0));
    writeNameField(picture.imgName, lastPathComponent(path));
}
