/*
 * Turns a layout rule into line segments one axis at a time: spans picks the ends along the axis,
 * and anchorMarks sets them at the item's middle on the other.
 */
#include "canvas/AnchorMarks.h"

namespace {

Qt::PenStyle styleOf(TAxisRule r) {
    if (r == TAxisRule::Stretch) return Qt::DashLine;
    if (r == TAxisRule::Proportional) return Qt::DotLine;
    return Qt::SolidLine;
}

// One axis, as positions along it: the item's and the parent's near and
// far ends. Lines as (from, to) along the axis.
std::vector<std::pair<double, double>> spans(TAxisRule r, double lo, double hi, double parentLo, double parentHi) {
    switch (r) {
    case TAxisRule::Start: return {{lo, parentLo}};
    case TAxisRule::End: return {{hi, parentHi}};
    case TAxisRule::Centre: return {{(lo + hi) / 2, (parentLo + parentHi) / 2}};
    // Stretch and Proportional both land here, told apart by styleOf: an item from 10 to 30 in a
    // parent from 0 to 100 gives (10, 0) and (30, 100).
    default: return {{lo, parentLo}, {hi, parentHi}};
    }
}

}  // namespace

TAnchorMarks anchorMarks(const TLayoutRule& rule, const QRectF& item, const QRectF& parent) {
    TAnchorMarks m;
    // Painting skips marks whose flag is still false.
    m.shown = true;
    m.parent = parent;
    const QPointF mid = item.center();
    for (const auto& [from, to] : spans(rule.horizontal, item.left(), item.right(), parent.left(), parent.right()))
        m.lines.push_back({QLineF(from, mid.y(), to, mid.y()), styleOf(rule.horizontal)});
    for (const auto& [from, to] : spans(rule.vertical, item.top(), item.bottom(), parent.top(), parent.bottom()))
        m.lines.push_back({QLineF(mid.x(), from, mid.x(), to), styleOf(rule.vertical)});
    return m;
}
