#pragma once
// The anchor marks of one item on the canvas: what its layout rule keeps,
// drawn as short lines from the item to its parent, in background pixels.
// Per axis, through the item's middle: 靠左/靠上 a line from its near edge
// to the parent's, 靠右/靠下 from its far edge, 居中 from its centre to the
// parent's; 拉伸 both edges' lines dashed, 按比例 both dotted. Each line
// ends at the parent, where the canvas draws a short tick across it.
#include <QLineF>
#include <QRectF>
#include <vector>

#include "layout/LayoutRules.h"

struct TAnchorLine {
    QLineF line;  // from the item (p1) to the parent (p2)
    Qt::PenStyle style = Qt::SolidLine;
    bool operator==(const TAnchorLine&) const = default;
};

struct TAnchorMarks {
    bool shown = false;
    QRectF parent;  // the screen or its safe area
    std::vector<TAnchorLine> lines;
    bool operator==(const TAnchorMarks&) const = default;
};

TAnchorMarks anchorMarks(const TLayoutRule& rule, const QRectF& item, const QRectF& parent);
