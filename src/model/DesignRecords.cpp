// An item's record written whole: the edits of one tile or block that do not
// move it.
#include <algorithm>
#include <cstring>

#include "core/TextHelpers.h"

#include "model/DesignModel.h"

namespace {

template <class Record>
bool writeRecord(Record& kept, const Record& record) {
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

void TDesignModel::setPictureFile(int n, const QString& path) {
    if (n < 0 || n >= doc_.imgLoadCount) return;
    TImgData& picture = doc_.loadImages[n];
    picture.imgPath = path;
    std::fill(std::begin(picture.imgName), std::end(picture.imgName), uint8_t(0));
    writeNameField(picture.imgName, lastPathComponent(path));
}
