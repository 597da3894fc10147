#include "canvas/BlockResize.h"

#include <algorithm>
#include <cmath>

namespace {

using Moving = TSnapLines::Moving;

Moving movingEdges(int side, bool aboutCentre) {
    if (side == 0) return Moving::None;
    if (aboutCentre) return Moving::Both;
    return side < 0 ? Moving::Start : Moving::End;
}

// Moves the edge of a side by d; about the centre the other one goes the
// other way.
void dragSide(int side, double d, bool aboutCentre, double& lo, double& hi) {
    if (side < 0) {
        lo += d;
        if (aboutCentre) hi -= d;
    } else if (side > 0) {
        hi += d;
        if (aboutCentre) lo -= d;
    }
}

// The start of an axis of size `size` that was `size0` from `start0`: the
// edge across from the handle stays, or the centre does.
int64_t startOf(int side, bool centred, int64_t start0, int64_t size0, int64_t size) {
    if (centred) return start0 + int64_t(std::floor(double(size0 - size) / 2));
    return side < 0 ? start0 + size0 - size : start0;
}

}  // namespace

int handleSideX(TResizeHandle h) {
    switch (h) {
    case TResizeHandle::TopLeft: case TResizeHandle::BottomLeft: case TResizeHandle::Left: return -1;
    case TResizeHandle::TopRight: case TResizeHandle::BottomRight: case TResizeHandle::Right: return 1;
    default: return 0;
    }
}

int handleSideY(TResizeHandle h) {
    switch (h) {
    case TResizeHandle::TopLeft: case TResizeHandle::TopRight: case TResizeHandle::Top: return -1;
    case TResizeHandle::BottomLeft: case TResizeHandle::BottomRight: case TResizeHandle::Bottom: return 1;
    default: return 0;
    }
}

TResized resizeBox(const TResizeBox& start, TResizeHandle handle, int64_t dx, int64_t dy, const TResizeRules& rules,
                   const TResizeSnap& snap) {
    const int sx = handleSideX(handle), sy = handleSideY(handle);
    const bool centre = rules.aboutCentre;
    // A block recorded narrower than a pixel is resized from one.
    const int64_t w0 = std::max<int64_t>(start.width, 1), h0 = std::max<int64_t>(start.height, 1);
    double l = double(start.x), r = double(start.x + w0), t = double(start.y), b = double(start.y + h0);
    dragSide(sx, double(dx), centre, l, r);
    dragSide(sy, double(dy), centre, t, b);

    // Keeping the proportions, the axis that changed more leads (a side
    // handle's own axis) and the other follows it.
    bool xLeads = sx != 0;
    if (rules.keepRatio && sx != 0 && sy != 0) xLeads = std::abs((r - l) / w0 - 1) >= std::abs((b - t) / h0 - 1);
    Moving mx = movingEdges(sx, centre), my = movingEdges(sy, centre);
    if (rules.keepRatio) (xLeads ? my : mx) = Moving::None;

    TResized out;
    if (snap.lines && !snap.lines->empty()) {
        TSnapLines::Edges e = snap.lines->snapEdges({l, t, r - l, b - t}, mx, my, snap.reach, snap.grid);
        l = e.left, t = e.top, r = e.right, b = e.bottom;
        out.guides = std::move(e.guides);
    }
    // Dragged past the edge across, the block keeps its smallest size.
    const int64_t lo = rules.minSize, hi = rules.maxSize;
    auto limit = [&](double v) { return std::clamp<int64_t>(std::llround(v), lo, hi); };
    int64_t w = start.width, h = start.height;
    if (rules.keepRatio) {
        double f = xLeads ? (r - l) / double(w0) : (b - t) / double(h0);
        const double least = std::max(double(lo) / w0, double(lo) / h0);
        const double most = std::min(double(hi) / w0, double(hi) / h0);
        f = std::clamp(f, std::min(least, most), most);
        w = limit(w0 * f);
        h = limit(h0 * f);
    } else {
        if (sx != 0) w = limit(r - l);
        if (sy != 0) h = limit(b - t);
    }
    // The axis without a handle's edge, following the proportions, stays
    // centred on where it was.
    const bool followsX = sx == 0 && rules.keepRatio, followsY = sy == 0 && rules.keepRatio;
    out.box.width = w;
    out.box.height = h;
    out.box.x = sx == 0 && !followsX ? start.x : startOf(sx, centre || followsX, start.x, w0, w);
    out.box.y = sy == 0 && !followsY ? start.y : startOf(sy, centre || followsY, start.y, h0, h);
    return out;
}
