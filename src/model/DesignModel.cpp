#include "model/DesignModel.h"

#include <QMetaMethod>

TDesignModel::TDesignModel(QObject* parent) : QObject(parent) {
    // Connected before any view: a view that follows a signal reads what
    // the change made.
    const QMetaObject& mo = staticMetaObject;
    const QMetaMethod changed = mo.method(mo.indexOfSlot("noteChanged()"));
    // A move keeps what it can itself (placeItems).
    const int placed = mo.indexOfSignal("itemsPlaced(std::vector<TItemMove>)");
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        if (i != placed && mo.method(i).methodType() == QMetaMethod::Signal) connect(this, mo.method(i), this, changed);
}

TDesignModel::~TDesignModel() = default;

bool TDesignModel::isLive(const TItemRef& item) const {
    const int k = item.tag + 1;
    if (item.isBlock())
        return TLogicTileTable::inRange(k) && k <= doc_.logicTileCount && doc_.LogicTileData[k].isExist;
    return TImgTileTable::inRange(k) && k <= doc_.imgTileCount && doc_.imgTileData[k].isExist;
}

// Does not check the item: the caller must know that its record exists in the table.
TItemPlace TDesignModel::placeOf(const TItemRef& item) const {
    const int k = item.tag + 1;
    if (item.isBlock()) {
        const TLogicTileData& r = doc_.LogicTileData[k];
        return {item, r.x, r.y, r.width, r.height};
    }
    const TImgTileData& r = doc_.imgTileData[k];
    return {item, r.x, r.y, r.width, r.height};
}

const std::vector<TItemMove>& TDesignModel::placeItems(const std::vector<TItemPlace>& places) {
    std::vector<TItemMove>& moves = moves_;
    moves.clear();
    moves.reserve(places.size());
    for (const TItemPlace& p : places) {
        if (!isLive(p.item)) continue;
        const int k = p.item.tag + 1;
        TItemMove m{placeOf(p.item), p};
        if (p.item.isBlock()) {
            TLogicTileData& r = doc_.LogicTileData[k];
            r.x = p.x;
            r.y = p.y;
            r.width = p.width;
            r.height = p.height;
        } else {
            TImgTileData& r = doc_.imgTileData[k];
            r.x = p.x;
            r.y = p.y;
            m.after.width = r.width;
            m.after.height = r.height;
        }
        moves.push_back(m);
    }
    if (moves.empty()) return moves;
    // A drag moves the selection, in its order: the places read for it
    // are brought along rather than read again from thousands of records.
    const bool current = geometryRevision_ == revision_;
    ++revision_;
    if (current && movedAlongSelection(moves)) geometryRevision_ = revision_;
    emit itemsPlaced(moves);
    return moves;
}
