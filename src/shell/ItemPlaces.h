#pragma once
// Where items go when several move or change size at once: each one's new
// record place and size, in background pixels.
#include <QHash>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QPointer>
#include <cstdint>
#include <vector>

#include "model/ItemPlace.h"

class TControl;

// A left press on the empty canvas, which may become a rubber band.
struct TBandPress {
    QPointF at;       // background pixels
    QPoint screenAt;  // canvas widget pixels
    bool adding = false;  // Ctrl held: the band adds to the selection
};

// A drag of several items: what moves, from where, and the press.
struct TGroupDrag {
    std::vector<TItemPlace> start;  // the records at the press
    std::vector<QPointer<TControl>> widgets;  // those of `start`, in its order
    QPointer<TControl> pressed;
    QPoint pressAt;       // the pointer at the press, in view units
    QRect startBounds;    // the moving items' bounds at the press, in view units
};
