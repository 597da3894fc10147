// The arrange commands on the selected items, each one step: align to the
// bounds of the selection (or to the first selected item, or to the
// screen), spread with equal gaps, give blocks one width or height. Tiles
// hidden or deleted are left where they are.
#include "shell/MainFrm.h"
#include "shell/EditStep.h"

namespace {

TArrangeBox boxOf(const TItemPlace& p) { return {p.x, p.y, p.width, p.height}; }

std::vector<TArrangeBox> boxesOf(const std::vector<TItemPlace>& places) {
    std::vector<TArrangeBox> out;
    out.reserve(places.size());
    for (const TItemPlace& p : places) out.push_back(boxOf(p));
    return out;
}

int32_t clamp32(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The places with the boxes' new places and sizes.
std::vector<TItemPlace> withBoxes(std::vector<TItemPlace> places, const std::vector<TArrangeBox>& boxes) {
    for (size_t i = 0; i < places.size(); ++i) {
        places[i].x = clamp32(boxes[i].x);
        places[i].y = clamp32(boxes[i].y);
        places[i].width = clamp32(boxes[i].width);
        places[i].height = clamp32(boxes[i].height);
    }
    return places;
}

TStepKind alignStep(TAlignEdge edge) {
    switch (edge) {
    case TAlignEdge::Left: return TStepKind::AlignLeft;
    case TAlignEdge::HCentre: return TStepKind::AlignHCentre;
    case TAlignEdge::Right: return TStepKind::AlignRight;
    case TAlignEdge::Top: return TStepKind::AlignTop;
    case TAlignEdge::VCentre: return TStepKind::AlignVCentre;
    case TAlignEdge::Bottom: return TStepKind::AlignBottom;
    }
    return TStepKind::AlignLeft;
}

}  // namespace

void TForm1::alignSelection(TAlignEdge edge) {
    const std::vector<TItemPlace> places = movableSelection();
    if (places.empty()) return;
    const std::vector<TArrangeBox> boxes = boxesOf(places);
    // One item aligns to the screen; several to what "对齐到" names.
    const TArrangeBox screen{0, 0, doc().ScreenW, doc().ScreenH};
    TArrangeBox to = boundsOf(boxes);
    if (places.size() == 1 || alignTo == TAlignTo::Screen) to = screen;
    else if (alignTo == TAlignTo::FirstSelected) to = boxes.front();
    moveAsStep(alignStep(edge), -1, withBoxes(places, alignBoxes(boxes, edge, to)));
}

void TForm1::distributeSelection(bool horizontal) {
    const std::vector<TItemPlace> places = movableSelection();
    if (places.size() < 3) return;
    moveAsStep(horizontal ? TStepKind::DistributeH : TStepKind::DistributeV, -1,
               withBoxes(places, distributeBoxes(boxesOf(places), horizontal)));
}

void TForm1::sizeSelection(bool width) {
    // Blocks only: a tile is as large as its picture. They take the size of
    // the block selected first.
    std::vector<TItemPlace> blocks;
    for (const TItemPlace& p : movableSelection())
        if (p.item.isBlock()) blocks.push_back(p);
    if (blocks.size() < 2) return;
    const int64_t size = width ? blocks.front().width : blocks.front().height;
    moveAsStep(width ? TStepKind::SameWidth : TStepKind::SameHeight, -1,
               withBoxes(blocks, sizeBoxes(boxesOf(blocks), width, size)));
}

void TForm1::M_SelectLayerClick(TObject*) {
    TTreeNode* layer = tv_level->Selected();
    const int level = layer ? layer->Index() : doc().nowSelectLevel;
    std::vector<TItemRef> items;
    for (const TItemRef& i : shownItemsIn(std::nullopt))
        if (!i.isBlock() && doc().imgTileData[i.tag + 1].level == level) items.push_back(i);
    selectItems(items);
}
