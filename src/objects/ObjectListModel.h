#pragma once
// The object list as a table: the rows of ObjectRows, filtered by name,
// with the eye and the lock of each item shown from the document's marks.
#include <QAbstractTableModel>
#include <vector>

#include "objects/ObjectRows.h"

struct TItemMove;

class TObjectListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColEye, ColLock, ColName, ColKind, ColLayer, ColPicture, ColPosition, ColNote, ColumnCount };

    explicit TObjectListModel(const TDesignDocument& doc, QObject* parent = nullptr);

    // New rows from the design; rows that are the same items in the same
    // order are only repainted, so the view keeps its place and selection.
    void setRows(std::vector<TObjectRow> rows);
    // The items moved: their rows take their places from the design and
    // are repainted. False when one of them has no row.
    bool placeRows(const std::vector<TItemMove>& moves);
    void setFilter(const QString& text);
    const QString& filter() const { return filter_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    // The item on a shown row; the shown row of an item, or -1.
    const TObjectRow& rowAt(int shown) const { return rows_[size_t(shown_[size_t(shown)])]; }
    int shownRowOf(bool block, int k) const;

private:
    QString layerText(int16_t level) const;
    QString pictureText(int16_t imgIndex) const;
    QString noteText(const TObjectRow& row) const;

    const TDesignDocument& doc_;
    std::vector<TObjectRow> rows_;
    std::vector<int> shown_;  // positions in rows_
    std::vector<int> shownOf_[2];  // by kind and record number: the shown row, or -1
    std::vector<int> rowOf_[2];    // ... the position in rows_, or -1
    QString filter_;
    void indexShown();
};
