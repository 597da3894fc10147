#include "document/DocumentDelta.h"

#include <algorithm>
#include <cstring>

namespace {

// The scalar fields, in one order for snapshots and deltas.
template <class Doc>
auto* scalarField(Doc& d, int field) {
    decltype(&d.imgTileCount) fields[] = {&d.imgTileCount, &d.logicTileCount, &d.ScreenW, &d.ScreenH, &d.mapW, &d.mapH};
    return fields[field];
}
constexpr int kScalarFields = 6;

template <class T>
bool sameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class T>
std::vector<T> copyRecords(const TRecordTable<T>& table, int count) {
    const int n = std::clamp(count, 0, kTableEntries);
    std::vector<T> out(static_cast<size_t>(n));
    if (n > 0) std::memcpy(static_cast<void*>(out.data()), &table[1], sizeof(T) * size_t(n));
    return out;
}

// Records 1..max(before, after count) that differ; records past a count are
// zero in a fresh table, and a step that grows a table writes only there.
template <class Change, class T>
void diffRecords(std::vector<Change>& out, const std::vector<T>& before, const TRecordTable<T>& table, int afterCount) {
    const int n = std::max<int>(int(before.size()), std::clamp(afterCount, 0, kTableEntries));
    T zero;
    std::memset(static_cast<void*>(&zero), 0, sizeof(T));
    for (int k = 1; k <= n; ++k) {
        const T& b = size_t(k) <= before.size() ? before[size_t(k - 1)] : zero;
        const T& a = table[k];
        if (!sameBytes(a, b)) out.push_back({k, b, a});
    }
}

template <class Change, class T>
void applyRecords(const std::vector<Change>& changes, TRecordTable<T>& table, bool undo) {
    for (const Change& c : changes) table[c.k] = undo ? c.before : c.after;
}

template <class Change>
void foldRecords(std::vector<Change>& mine, const std::vector<Change>& later) {
    for (const Change& l : later) {
        auto it = std::find_if(mine.begin(), mine.end(), [&](const Change& m) { return m.k == l.k; });
        if (it == mine.end()) {
            mine.push_back(l);
        } else {
            it->after = l.after;
            if (sameBytes(it->before, it->after)) mine.erase(it);  // back as it was
        }
    }
}

}  // namespace

TDocumentSnapshot::TDocumentSnapshot(const TDesignDocument& doc)
    : scalars_{doc.imgTileCount, doc.logicTileCount, doc.ScreenW, doc.ScreenH, doc.mapW, doc.mapH, doc.nowSelectLevel},
      tiles_(copyRecords(doc.imgTileData, doc.imgTileCount)),
      blocks_(copyRecords(doc.LogicTileData, doc.logicTileCount)),
      levelTexts_(doc.levelTexts) {}

TDocumentDelta TDocumentDelta::between(const TDocumentSnapshot& before, const TDesignDocument& after) {
    TDocumentDelta d;
    diffRecords(d.tiles_, before.tiles_, after.imgTileData, after.imgTileCount);
    diffRecords(d.blocks_, before.blocks_, after.LogicTileData, after.logicTileCount);
    const int32_t b[kScalarFields] = {before.scalars_.imgTileCount, before.scalars_.logicTileCount,
                                      before.scalars_.ScreenW,      before.scalars_.ScreenH,
                                      before.scalars_.mapW,         before.scalars_.mapH};
    d.currentLayerBefore_ = before.scalars_.nowSelectLevel;
    d.currentLayerAfter_ = after.nowSelectLevel;
    for (int f = 0; f < kScalarFields; ++f)
        if (*scalarField(after, f) != b[f]) d.scalars_.push_back({f, b[f], *scalarField(after, f)});
    if (before.levelTexts_ != after.levelTexts) {
        d.levelsBefore_ = before.levelTexts_;
        d.levelsAfter_ = after.levelTexts;
    }
    return d;
}

bool TDocumentDelta::isEmpty() const {
    return tiles_.empty() && blocks_.empty() && scalars_.empty() && !levelsBefore_;
}

void TDocumentDelta::apply(TDesignDocument& doc, bool undo) const {
    applyRecords(tiles_, doc.imgTileData, undo);
    applyRecords(blocks_, doc.LogicTileData, undo);
    for (const ScalarChange& s : scalars_) *scalarField(doc, s.field) = undo ? s.before : s.after;
    if (levelsBefore_) doc.levelTexts = undo ? *levelsBefore_ : *levelsAfter_;
    doc.nowSelectLevel = undo ? currentLayerBefore_ : currentLayerAfter_;
}

void TDocumentDelta::fold(const TDocumentDelta& later) {
    foldRecords(tiles_, later.tiles_);
    foldRecords(blocks_, later.blocks_);
    for (const ScalarChange& l : later.scalars_) {
        auto it = std::find_if(scalars_.begin(), scalars_.end(), [&](const ScalarChange& s) { return s.field == l.field; });
        if (it == scalars_.end()) {
            scalars_.push_back(l);
        } else {
            it->after = l.after;
            if (it->before == it->after) scalars_.erase(it);
        }
    }
    if (later.levelsBefore_) {
        if (!levelsBefore_) levelsBefore_ = later.levelsBefore_;
        levelsAfter_ = later.levelsAfter_;
        if (*levelsBefore_ == *levelsAfter_) levelsBefore_.reset(), levelsAfter_.reset();
    }
    currentLayerAfter_ = later.currentLayerAfter_;
}

size_t TDocumentDelta::cost() const {
    auto texts = [](const std::optional<QStringList>& l) {
        size_t n = 0;
        if (l)
            for (const QString& s : *l) n += sizeof(QString) + size_t(s.size()) * 2;
        return n;
    };
    return sizeof(*this) + tiles_.capacity() * sizeof(tiles_[0]) + blocks_.capacity() * sizeof(blocks_[0]) +
           scalars_.capacity() * sizeof(ScalarChange) + texts(levelsBefore_) + texts(levelsAfter_);
}

std::vector<int> TDocumentDelta::tileNumbers() const {
    std::vector<int> out;
    for (const auto& c : tiles_) out.push_back(c.k);
    return out;
}

std::vector<int> TDocumentDelta::blockNumbers() const {
    std::vector<int> out;
    for (const auto& c : blocks_) out.push_back(c.k);
    return out;
}
