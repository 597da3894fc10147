#pragma once
// The arithmetic of arranging items, in background pixels: aligning boxes
// to an edge or centre line, spreading them with equal gaps, giving them
// one width or height. Window-free; wide numbers, so that no record's
// place or size overflows.
#include <cstdint>
#include <vector>

struct TArrangeBox {
    int64_t x = 0, y = 0, width = 0, height = 0;
    bool operator==(const TArrangeBox&) const = default;
};

enum class TAlignEdge { Left, HCentre, Right, Top, VCentre, Bottom };

// The smallest box holding all of them; an empty list gives an empty box.
TArrangeBox boundsOf(const std::vector<TArrangeBox>& boxes);

// Each box moved on one axis so that its edge or centre line meets that of
// `to`. A centre that falls between two pixels goes to the left or top one:
// the odd pixel of the difference lies right of or below the box.
std::vector<TArrangeBox> alignBoxes(const std::vector<TArrangeBox>& boxes, TAlignEdge edge, const TArrangeBox& to);

// The boxes spread along one axis with equal gaps between neighbours, in
// the order of their starts (equal starts keep the order given). The first
// and the last box stay where they are; the boxes between move. The space
// that the sizes leave, divided by the number of gaps, rarely comes out
// whole: the leftover pixels go one each to the gaps from the left (or the
// top), so that no two gaps differ by more than one pixel. Boxes that
// overlap more than they leave free get equal negative gaps, rounded the
// same way. Fewer than three boxes stay as they are.
std::vector<TArrangeBox> distributeBoxes(const std::vector<TArrangeBox>& boxes, bool horizontal);

// Each box given this width (or height), its left (or top) edge kept.
std::vector<TArrangeBox> sizeBoxes(const std::vector<TArrangeBox>& boxes, bool width, int64_t size);
