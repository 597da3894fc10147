#pragma once
// Snapping a dragged item, each axis on its own, in background pixels: to
// the nearest edge or centre line of the other items, the screen and the
// background within reach, else to the grid. The lines are gathered once at
// the press and kept sorted, so that a move costs two binary searches.
#include <cstdint>
#include <vector>

// A guide line drawn while an item is snapped to it: a vertical line at
// x = at from y = from to y = to, or a horizontal one at y = at from x =
// from to x = to, in background pixels. It reaches over the dragged item
// and the nearest item that the line belongs to.
struct TGuide {
    bool vertical = true;
    double at = 0;
    double from = 0, to = 0;
    bool operator==(const TGuide&) const = default;
};

// A box in background pixels, wide enough for any record.
struct TSnapBox {
    double x = 0, y = 0, width = 0, height = 0;
};

class TSnapLines {
public:
    void clear();
    // The left, centre and right lines and the top, middle and bottom ones.
    void addBox(const TSnapBox& box);
    // The four edges alone (an area such as the screen's safe area).
    void addEdges(const TSnapBox& box);
    // Sorts the lines; call once after the last box.
    void finish();
    bool empty() const { return xs_.empty(); }

    struct Result {
        int64_t x = 0, y = 0;  // the box's new top-left corner
        std::vector<TGuide> guides;
    };
    // Where `box` lands: an axis with a line within `reach` of the box's
    // start, centre or end moves by the smallest such distance; an axis
    // without one goes to the nearest multiple of `grid` when that is above
    // 0, else stays.
    Result snap(const TSnapBox& box, double reach, int grid) const;

    // Which edges of a box move on one axis while it is resized: the start
    // (left, top), the end, or both alike about the centre.
    enum class Moving : uint8_t { None, Start, End, Both };
    struct Edges {
        double left = 0, top = 0, right = 0, bottom = 0;
        std::vector<TGuide> guides;
    };
    // Where the moving edges of `box` land: on each axis, the moving edge
    // nearest a line within `reach` goes onto it (with Both, the other edge
    // mirrors it about the centre); an axis with no line in reach takes its
    // first moving edge to the nearest multiple of `grid` when that is
    // above 0. Edges that do not move stay.
    Edges snapEdges(const TSnapBox& box, Moving xs, Moving ys, double reach, int grid) const;

    // A line of one box and how far the box reaches along it.
    struct Line {
        double at, from, to;
    };

private:
    std::vector<Line> xs_, ys_;
};
