#include "canvas/Snapping.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using Line = TSnapLines::Line;

bool before(const Line& l, double p) { return l.at < p; }

// The line nearest to p, if there is one within reach.
std::optional<double> nearestLine(const std::vector<Line>& lines, double p, double reach) {
    const auto it = std::lower_bound(lines.begin(), lines.end(), p, before);
    std::optional<double> best;
    if (it != lines.end() && it->at - p <= reach) best = it->at;
    if (it != lines.begin() && p - (it - 1)->at <= reach && (!best || p - (it - 1)->at < *best - p)) best = (it - 1)->at;
    return best;
}

struct AxisSnap {
    int64_t start;
    std::optional<double> line;  // the line snapped to
};

AxisSnap snapAxis(const std::vector<Line>& lines, double start, double size, double reach, int grid) {
    std::optional<double> delta, line;
    for (double p : {start, start + size / 2, start + size})
        if (const auto l = nearestLine(lines, p, reach))
            if (!delta || std::abs(*l - p) < std::abs(*delta)) delta = *l - p, line = l;
    if (delta) return {std::llround(start + *delta), line};
    return {grid > 0 ? std::llround(start / grid) * grid : std::llround(start), std::nullopt};
}

// The line snapped to (an odd size leaves the centre half a pixel off it)
// and every other line that the box's start, centre or end now lies on.
// Each is drawn from the box to the nearest box that the line belongs to.
void addGuides(const std::vector<Line>& lines, const AxisSnap& axis, double size, double across, double acrossSize,
               bool vertical, std::vector<TGuide>& guides) {
    const double from = across, to = across + acrossSize;
    auto gap = [&](const Line& l) { return std::max({0.0, l.from - to, from - l.to}); };
    const double start = double(axis.start);
    for (double p : {start, start + size / 2, start + size}) {
        auto it = std::lower_bound(lines.begin(), lines.end(), p - 0.5, before);
        while (it != lines.end() && it->at <= p + 0.5) {
            // The boxes of one line lie together; the nearest one is shown.
            const double at = it->at;
            const Line* nearest = &*it;
            for (; it != lines.end() && it->at == at; ++it)
                if (gap(*it) < gap(*nearest)) nearest = &*it;
            if (at != p && at != axis.line) continue;
            const TGuide g{vertical, at, std::min(nearest->from, from), std::max(nearest->to, to)};
            if (std::find(guides.begin(), guides.end(), g) == guides.end()) guides.push_back(g);
        }
    }
}

// The guide of the line at `at` (the nearest box of that line) for a box
// from `from` to `to` across it, unless it is shown already.
void addGuideAt(const std::vector<Line>& lines, double at, double from, double to, bool vertical,
                std::vector<TGuide>& guides) {
    auto gap = [&](const Line& l) { return std::max({0.0, l.from - to, from - l.to}); };
    auto it = std::lower_bound(lines.begin(), lines.end(), at, before);
    const Line* nearest = nullptr;
    for (; it != lines.end() && it->at == at; ++it)
        if (!nearest || gap(*it) < gap(*nearest)) nearest = &*it;
    if (!nearest) return;
    const TGuide g{vertical, at, std::min(nearest->from, from), std::max(nearest->to, to)};
    if (std::find(guides.begin(), guides.end(), g) == guides.end()) guides.push_back(g);
}

using Moving = TSnapLines::Moving;

// One axis of a resize: the moving edges, snapped; the lines they now lie on.
struct EdgesSnap {
    double start, end;
    std::vector<double> on;
};

EdgesSnap snapMovingEdges(const std::vector<Line>& lines, double start, double end, Moving m, double reach, int grid) {
    EdgesSnap out{start, end, {}};
    if (m == Moving::None) return out;
    std::optional<double> delta, line;
    bool onStart = m != Moving::End;
    auto consider = [&](double p, bool isStart) {
        if (const auto l = nearestLine(lines, p, reach))
            if (!delta || std::abs(*l - p) < std::abs(*delta)) delta = *l - p, line = l, onStart = isStart;
    };
    if (m != Moving::End) consider(start, true);
    if (m != Moving::Start) consider(end, false);
    if (!delta && grid > 0) {
        const double p = onStart ? start : end;
        delta = double(std::llround(p / grid) * grid) - p;
    }
    if (!delta) return out;
    const double d = *delta;
    if (m == Moving::Start) out.start += d;
    else if (m == Moving::End) out.end += d;
    else if (onStart) out.start += d, out.end -= d;
    else out.end += d, out.start -= d;
    // The guides: the line snapped to, and any other line a moving edge
    // lies on now.
    if (line) out.on.push_back(*line);
    for (double p : {m != Moving::End ? out.start : NAN, m != Moving::Start ? out.end : NAN}) {
        if (std::isnan(p)) continue;
        const auto it = std::lower_bound(lines.begin(), lines.end(), p, before);
        if (it != lines.end() && it->at == p && std::find(out.on.begin(), out.on.end(), p) == out.on.end()) out.on.push_back(p);
    }
    return out;
}

}  // namespace

void TSnapLines::addEdges(const TSnapBox& box) {
    const double x = box.x, y = box.y, w = box.width, h = box.height;
    for (double at : {x, x + w}) xs_.push_back({at, y, y + h});
    for (double at : {y, y + h}) ys_.push_back({at, x, x + w});
}

TSnapLines::Edges TSnapLines::snapEdges(const TSnapBox& box, Moving xs, Moving ys, double reach, int grid) const {
    const EdgesSnap x = snapMovingEdges(xs_, box.x, box.x + box.width, xs, reach, grid);
    const EdgesSnap y = snapMovingEdges(ys_, box.y, box.y + box.height, ys, reach, grid);
    Edges e{x.start, y.start, x.end, y.end, {}};
    for (double at : x.on) addGuideAt(xs_, at, e.top, e.bottom, true, e.guides);
    for (double at : y.on) addGuideAt(ys_, at, e.left, e.right, false, e.guides);
    return e;
}

void TSnapLines::clear() {
    xs_.clear();
    ys_.clear();
}

void TSnapLines::addBox(const TSnapBox& box) {
    const double x = box.x, y = box.y, w = box.width, h = box.height;
    for (double at : {x, x + w / 2, x + w}) xs_.push_back({at, y, y + h});
    for (double at : {y, y + h / 2, y + h}) ys_.push_back({at, x, x + w});
}

void TSnapLines::finish() {
    for (auto* v : {&xs_, &ys_}) std::sort(v->begin(), v->end(), [](const Line& a, const Line& b) { return a.at < b.at; });
}

TSnapLines::Result TSnapLines::snap(const TSnapBox& box, double reach, int grid) const {
    const AxisSnap x = snapAxis(xs_, box.x, box.width, reach, grid);
    const AxisSnap y = snapAxis(ys_, box.y, box.height, reach, grid);
    Result r;
    r.x = x.start;
    r.y = y.start;
    addGuides(xs_, x, box.width, double(y.start), box.height, true, r.guides);
    addGuides(ys_, y, box.height, double(x.start), box.width, false, r.guides);
    return r;
}
