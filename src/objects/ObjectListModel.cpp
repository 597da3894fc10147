/*
 * Serves the object rows to a view as table cells and finds the row of a given item. rows_ holds
 * all rows and shown_ the positions in it that pass the filter; indexShown() derives from them the
 * tables that lead from kind and record number back to a row. When the items in rows_ or shown_ or
 * their order change, the tables must be rebuilt before the reset ends, since placeRows() and
 * shownRowOf() rely on them. Marks, layer names and picture names are read from the document each
 * time a cell is asked for.
 */
#include "objects/ObjectListModel.h"

#include <algorithm>

#include "core/EditorLogic.h"
#include "marks/MarkIcons.h"
#include "model/ItemPlace.h"
#include "objects/ObjectTexts.h"

TObjectListModel::TObjectListModel(const TDesignDocument& doc, QObject* parent) : QAbstractTableModel(parent), doc_(doc) {
    // Sizes the tables and fills them with -1, so that items can be looked up before the first
    // setRows().
    indexShown();
}

void TObjectListModel::setRows(std::vector<TObjectRow> rows) {
    std::vector<int> shown = filterRows(rows, filter_);
    // A rename can move a row into or out of the filter though the items are the same, hence the
    // comparison of shown. The sizes are compared before std::equal, which reads as many entries
    // of rows_ as rows has.
    const bool sameItems = shown == shown_ && rows.size() == rows_.size() &&
                           std::equal(rows.begin(), rows.end(), rows_.begin(), [](const TObjectRow& a, const TObjectRow& b) {
                               return a.block == b.block && a.k == b.k;
                           });
    if (sameItems) {
        // Kind, record number and position agree for each row, so the lookup tables stay valid and
        // need no rebuild.
        rows_ = std::move(rows);
        // The range includes both ends; without shown rows there would be no valid last index.
        if (!shown_.empty()) emit dataChanged(index(0, 0), index(int(shown_.size()) - 1, ColumnCount - 1));
        return;
    }
    beginResetModel();
    rows_ = std::move(rows);
    shown_ = std::move(shown);
    indexShown();
    endResetModel();
}

bool TObjectListModel::placeRows(const std::vector<TItemMove>& moves) {
    // Starts as an empty range, so nothing is repainted if all moved rows are filtered out. If
    // shown rows 7 and 3 move, the range becomes 3 to 7 and the rows between are repainted as
    // well.
    int first = int(shown_.size()), last = -1;
    for (const TItemMove& m : moves) {
        const TItemRef& item = m.after.item;
        const int k = item.tag + 1;
        const int at = k >= 1 && k <= kTableEntries ? rowOf_[item.isBlock() ? 1 : 0][size_t(k)] : -1;
        if (at < 0) return false;
        placeRow(rows_[size_t(at)], doc_);
        const int shown = shownOf_[item.isBlock() ? 1 : 0][size_t(k)];
        // The stored row already has its new place, which is right when a later filter shows it.
        if (shown < 0) continue;
        first = std::min(first, shown);
        last = std::max(last, shown);
    }
    // The note is repainted too, because a move can take an item off the screen or back. This
    // relies on ColNote following ColPosition in the enum.
    if (first <= last) emit dataChanged(index(first, ColPosition), index(last, ColNote));
    return true;
}

void TObjectListModel::setFilter(const QString& text) {
    if (text == filter_) return;
    beginResetModel();
    filter_ = text;
    shown_ = filterRows(rows_, filter_);
    indexShown();
    endResetModel();
}

void TObjectListModel::indexShown() {
    // One entry more than the table holds lets record numbers, which start at 1, serve as the
    // index; entry 0 stays unused.
    for (auto& list : shownOf_) list.assign(size_t(kTableEntries) + 1, -1);
    for (auto& list : rowOf_) list.assign(size_t(kTableEntries) + 1, -1);
    for (int i = 0; i < int(rows_.size()); ++i) rowOf_[rows_[size_t(i)].block ? 1 : 0][size_t(rows_[size_t(i)].k)] = i;
    for (int i = 0; i < int(shown_.size()); ++i) {
        const TObjectRow& r = rows_[size_t(shown_[size_t(i)])];
        shownOf_[r.block ? 1 : 0][size_t(r.k)] = i;
    }
}

int TObjectListModel::shownRowOf(bool block, int k) const {
    return k >= 1 && k <= kTableEntries ? shownOf_[block ? 1 : 0][size_t(k)] : -1;
}

int TObjectListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(shown_.size()); }
int TObjectListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString TObjectListModel::layerText(int16_t level) const {
    // A layer without a text is shown by its number.
    return level >= 0 && level < doc_.levelTexts.size() ? doc_.levelTexts[level] : QString::number(level);
}

QString TObjectListModel::pictureText(int16_t imgIndex) const {
    if (imgIndex < 0 || imgIndex >= doc_.imgLoadCount) return objectTexts::kNoPicture;
    const TImgData& p = doc_.loadImages[imgIndex];
    return p.listedLine ? *p.listedLine : lastPathComponent(p.imgPath);
}

QString TObjectListModel::noteText(const TObjectRow& row) const {
    QStringList notes;
    if (row.offScreen) notes << objectTexts::kOffScreen;
    if (!row.block && doc_.marks.layer(row.level).locked) notes << objectTexts::kLayerLocked;
    return notes.join(objectTexts::kNoteSeparator);
}

QVariant TObjectListModel::data(const QModelIndex& index, int role) const {
    // The row is checked here because rowAt() does not; unknown columns fall to the defaults
    // below.
    if (!index.isValid() || index.row() >= int(shown_.size())) return {};
    const TObjectRow& row = rowAt(index.row());
    const TViewMarks& marks = doc_.marks;
    const bool locked = row.block ? marks.blockLocked(row.k) : marks.tileLocked(row.k);
    const bool hidden = !row.block && marks.layer(row.level).hidden;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColName: return row.name;
        case ColKind: return row.block ? objectTexts::kBlock : objectTexts::kTile;
        case ColLayer: return row.block ? objectTexts::kNoLayer : layerText(row.level);
        case ColPicture: return row.block ? QString() : pictureText(row.imgIndex);
        case ColPosition: return QStringLiteral("%1, %2").arg(row.x).arg(row.y);
        case ColNote: return noteText(row);
        default: return {};
        }
    case Qt::DecorationRole:
        if (index.column() == ColLock) return markIcons::lock(locked);
        // The icon is asked for by visibility, the opposite of the stored hidden mark. Blocks get
        // no eye, as they lie on no layer.
        if (index.column() == ColEye && !row.block) return markIcons::eye(!hidden);
        return {};
    case Qt::ToolTipRole:
        if (index.column() == ColLock) return locked ? objectTexts::kUnlockTip : objectTexts::kLockTip;
        if (index.column() == ColEye && !row.block) return hidden ? objectTexts::kShowLayerTip : objectTexts::kHideLayerTip;
        return {};
    default: return {};
    }
}

QVariant TObjectListModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) {
        switch (section) {
        case ColName: return objectTexts::kName;
        case ColKind: return objectTexts::kKind;
        case ColLayer: return objectTexts::kLayer;
        case ColPicture: return objectTexts::kPicture;
        case ColPosition: return objectTexts::kPosition;
        case ColNote: return objectTexts::kNote;
        default: return {};
        }
    }
    // The eye and lock columns have no title text and show an icon in the header instead.
    if (role == Qt::DecorationRole) {
        if (section == ColEye) return markIcons::eye(true);
        if (section == ColLock) return markIcons::lock(true);
    }
    if (role == Qt::ToolTipRole) {
        if (section == ColEye) return objectTexts::kVisibleHeader;
        if (section == ColLock) return objectTexts::kLockedHeader;
    }
    return {};
}
