#pragma once
// What the opaque items in front already hide, on the pixels painted, so
// that items wholly behind them are not drawn: they would not show. Kept
// in cells of a few pixels; a cell is hidden only when one opaque box
// covers all of it, so whatever it calls hidden is.
#include <QRect>
#include <QTransform>
#include <cstdint>
#include <vector>

class TOpaqueCover {
public:
    // `area` is what is painted, in the items' coordinates (nothing outside
    // it shows); `t` maps them onto the pixels (a scale and a move: under
    // any other it hides nothing).
    TOpaqueCover(const QRect& area, const QTransform& t);
    // Whether every pixel of the area that the box may reach lies under
    // what was added.
    bool hides(const QRect& box) const;
    // A box painted opaque over all of its pixels.
    void add(const QRect& box);

private:
    static constexpr int kCell = 4;  // pixels
    struct TCells {
        int c0, c1, r0, r1;  // inclusive
    };
    // The cells wholly inside the box (inner), or all those it may reach,
    // within the area; none when empty.
    bool cellsOf(const QRect& box, bool inner, TCells& out) const;
    static std::uint64_t mask(const TCells& c, int word);

    QTransform t_;
    bool usable_ = false;
    int left_ = 0, top_ = 0, columns_ = 0, rows_ = 0, words_ = 0;
    std::vector<std::uint64_t> bits_;  // a row of cells after another
};
