#include "canvas/Snapping.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The line nearest to p, if there is one within reach.
std::optional<double> nearestLine(const std::vector<double>& lines, double p, double reach) {
    const auto it = std::lower_bound(lines.begin(), lines.end(), p);
    std::optional<double> best;
    if (it != lines.end() && *it - p <= reach) best = *it;
    if (it != lines.begin() && p - *(it - 1) <= reach && (!best || p - *(it - 1) < *best - p)) best = *(it - 1);
    return best;
}

int snapAxis(const std::vector<double>& lines, int start, int size, double reach, int grid, bool vertical,
             std::vector<TGuide>& guides) {
    const double points[3] = {double(start), start + size / 2.0, double(start + size)};
    std::optional<double> delta;
    for (double p : points)
        if (const auto line = nearestLine(lines, p, reach))
            if (!delta || std::abs(*line - p) < std::abs(*delta)) delta = *line - p;
    if (!delta) return grid > 0 ? int(std::lround(double(start) / grid)) * grid : start;
    const int moved = int(std::lround(start + *delta));
    // Every line that the moved box now meets, within half a pixel (an odd
    // size puts the centre between two pixels).
    for (double p : {double(moved), moved + size / 2.0, double(moved + size)})
        for (auto it = std::lower_bound(lines.begin(), lines.end(), p - 0.5); it != lines.end() && *it <= p + 0.5; ++it) {
            const TGuide g{vertical, *it};
            if (std::find(guides.begin(), guides.end(), g) == guides.end()) guides.push_back(g);
        }
    return moved;
}

}  // namespace

void TSnapLines::clear() {
    xs_.clear();
    ys_.clear();
}

void TSnapLines::addBox(const QRect& box) {
    const double x = box.x(), y = box.y(), w = box.width(), h = box.height();
    xs_.insert(xs_.end(), {x, x + w / 2, x + w});
    ys_.insert(ys_.end(), {y, y + h / 2, y + h});
}

void TSnapLines::finish() {
    for (auto* v : {&xs_, &ys_}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
}

TSnapLines::Result TSnapLines::snap(const QRect& box, double reach, int grid) const {
    Result r;
    r.topLeft.setX(snapAxis(xs_, box.x(), box.width(), reach, grid, true, r.guides));
    r.topLeft.setY(snapAxis(ys_, box.y(), box.height(), reach, grid, false, r.guides));
    return r;
}
