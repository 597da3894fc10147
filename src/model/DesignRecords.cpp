// An item's record written whole: the edits of one tile or block that do not
// move it.
#include <cstring>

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
