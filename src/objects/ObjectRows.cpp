/*
 * Turns the records of a design into list rows and picks the rows that match a filter text.
 * objectRows() puts the live records of each kind in order and copies what the list needs into
 * rows, so a row is a snapshot that placeRow() must bring up to date after a move.
 */
#include "objects/ObjectRows.h"

#include <algorithm>

namespace {

template <class Record>
void placeFrom(TObjectRow& row, const Record& r, const TDesignDocument& doc) {
    row.x = r.x;
    row.y = r.y;
    row.width = r.width;
    row.height = r.height;
    // Added in 64 bits, as the sum may not fit into 32. An item at x = -40 with width 40 ends at 0
    // and is off the screen; with width 41 one column still shows.
    const int64_t right = int64_t(r.x) + r.width, bottom = int64_t(r.y) + r.height;
    row.offScreen = right <= 0 || bottom <= 0 || r.x >= doc.ScreenW || r.y >= doc.ScreenH;
}

template <class Record>
TObjectRow rowOf(const Record& r, bool block, int k, const TDesignDocument& doc) {
    TObjectRow row;
    row.block = block;
    row.k = k;
    row.name = readNameField(r.tileName);
    // Folded once per row, so that filtering need not fold each name again.
    row.nameFolded = row.name.toCaseFolded();
    placeFrom(row, r, doc);
    return row;
}

// Record numbers of the live records, in the canvas order given, then the
// live ones it missed, in record order.
template <class Table>
std::vector<int> liveInOrder(const Table& table, int count, const std::vector<int>& order) {
    // The count is kept within the table, since it bounds the indexes used below.
    const int n = std::clamp(count, 0, kTableEntries);
    std::vector<char> seen(size_t(n) + 1, 0);
    std::vector<int> out;
    out.reserve(size_t(n));
    // Numbers out of range, repeated or of dead records are skipped. With four live records and
    // the order 2, 4, 2 this gathers 2, 4; reversed and completed, the result is 4, 2, 1, 3.
    for (int k : order)
        if (k >= 1 && k <= n && !seen[size_t(k)] && table[k].isExist) {
            seen[size_t(k)] = 1;
            out.push_back(k);
        }
    std::reverse(out.begin(), out.end());  // front first
    for (int k = 1; k <= n; ++k)
        if (!seen[size_t(k)] && table[k].isExist) out.push_back(k);
    return out;
}

}  // namespace

std::vector<TObjectRow> objectRows(const TDesignDocument& doc, const std::vector<int>& tilesBackToFront,
                                   const std::vector<int>& blocksBackToFront) {
    std::vector<TObjectRow> rows;
    for (int k : liveInOrder(doc.LogicTileData, doc.logicTileCount, blocksBackToFront))
        rows.push_back(rowOf(doc.LogicTileData[k], true, k, doc));
    // Sorting starts here, so the blocks stay in front; a stable sort keeps the tiles of one layer
    // front first.
    const size_t firstTile = rows.size();
    for (int k : liveInOrder(doc.imgTileData, doc.imgTileCount, tilesBackToFront)) {
        const TImgTileData& r = doc.imgTileData[k];
        TObjectRow row = rowOf(r, false, k, doc);
        row.level = r.level;
        row.imgIndex = r.imgIndex;
        rows.push_back(std::move(row));
    }
    // The canvas stacks by layer, but a tile placed since the last
    // re-stacking lies in front of all; the list keeps to the layers.
    std::stable_sort(rows.begin() + qsizetype(firstTile), rows.end(),
                     [](const TObjectRow& a, const TObjectRow& b) { return a.level < b.level; });
    return rows;
}

void placeRow(TObjectRow& row, const TDesignDocument& doc) {
    if (row.block) placeFrom(row, doc.LogicTileData[row.k], doc);
    else placeFrom(row, doc.imgTileData[row.k], doc);
}

std::vector<int> filterRows(const std::vector<TObjectRow>& rows, const QString& text) {
    // Blanks around the text do not count: " Btn " finds "mybtn1". The positions come out
    // ascending, so the filtered list keeps the order of the rows.
    const QString folded = text.trimmed().toCaseFolded();
    std::vector<int> out;
    out.reserve(rows.size());
    for (int i = 0; i < int(rows.size()); ++i)
        if (folded.isEmpty() || rows[size_t(i)].nameFolded.contains(folded)) out.push_back(i);
    return out;
}
