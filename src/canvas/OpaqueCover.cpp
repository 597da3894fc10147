/*
 * Tracks which pixels of a painted area are already covered, as one bit per cell of 4 by 4 pixels.
 * The constructor maps the area to pixels and sizes the bit rows; add sets the bits of cells
 * wholly inside a box, and hides tests those a box may reach. A query knows only boxes added
 * earlier, so callers work from the front item backwards.
 */
#include "canvas/OpaqueCover.h"

#include <algorithm>
#include <cmath>

TOpaqueCover::TOpaqueCover(const QRect& area, const QTransform& t) : t_(t) {
    if (t.type() > QTransform::TxScale || area.isEmpty()) return;
    const QRectF on = t.mapRect(QRectF(area));
    left_ = int(std::floor(on.left()));
    top_ = int(std::floor(on.top()));
    columns_ = (int(std::ceil(on.right())) - left_ + kCell - 1) / kCell;
    rows_ = (int(std::ceil(on.bottom())) - top_ + kCell - 1) / kCell;
    // Returning here leaves usable_ false, so add does nothing and hides answers false: items are
    // then drawn needlessly, but not lost.
    if (columns_ <= 0 || rows_ <= 0 || qint64(columns_) * rows_ > (qint64(1) << 24)) return;
    words_ = (columns_ + 63) / 64;
    bits_.assign(size_t(words_) * size_t(rows_), 0);
    usable_ = true;
}

bool TOpaqueCover::cellsOf(const QRect& box, bool inner, TCells& out) const {
    if (!usable_ || box.isEmpty()) return false;
    const QRectF on = t_.mapRect(QRectF(box));
    const auto cells = [&](double from, double to, int origin, int count, int& first, int& last) {
        if (inner) {
            // The whole pixels inside, then the whole cells inside those.
            first = int(std::ceil((std::ceil(from) - origin) / kCell));
            // With origin 0, a box over pixels 3 to 13 gives cells 1 to 2, which are pixels 4 to
            // 11.
            last = int(std::floor((std::floor(to) - origin) / kCell)) - 1;
        } else {
            // The pixels it touches and one more each side, for edges
            // that smoothing may spread.
            first = int(std::floor((std::floor(from) - 1 - origin) / kCell));
            last = int(std::floor((std::ceil(to) - origin) / kCell));
        }
        first = std::max(first, 0);
        last = std::min(last, count - 1);
        return first <= last;
    };
    return cells(on.left(), on.right(), left_, columns_, out.c0, out.c1) &&
           cells(on.top(), on.bottom(), top_, rows_, out.r0, out.r1);
}

std::uint64_t TOpaqueCover::mask(const TCells& c, int word) {
    const int from = std::max(c.c0 - word * 64, 0), to = std::min(c.c1 - word * 64, 63);
    // A shift by 64 is undefined, so a full word is handled apart. Cells 60 to 70 give bits 60 to
    // 63 of word 0 and 0 to 6 of word 1.
    const std::uint64_t upTo = to == 63 ? ~std::uint64_t(0) : (std::uint64_t(1) << (to + 1)) - 1;
    return upTo & ~((std::uint64_t(1) << from) - 1);
}

void TOpaqueCover::add(const QRect& box) {
    TCells c;
    if (!cellsOf(box, true, c)) return;
    for (int w = c.c0 / 64; w <= c.c1 / 64; ++w) {
        const std::uint64_t m = mask(c, w);
        for (int r = c.r0; r <= c.r1; ++r) bits_[size_t(r) * size_t(words_) + size_t(w)] |= m;
    }
}

bool TOpaqueCover::hides(const QRect& box) const {
    if (!usable_ || box.isEmpty()) return false;
    TCells c;
    if (!cellsOf(box, false, c)) return true;  // it reaches nothing painted
    for (int w = c.c0 / 64; w <= c.c1 / 64; ++w) {
        const std::uint64_t m = mask(c, w);
        for (int r = c.r0; r <= c.r1; ++r)
            if ((bits_[size_t(r) * size_t(words_) + size_t(w)] & m) != m) return false;
    }
    return true;
}
