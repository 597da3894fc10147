#pragma once
// What the canvas and the layer list show beside the document: which tile
// widgets exist (a tile deleted with its layer stays as a hidden widget),
// their places and stacking, the selection and the selected layer. A step
// records how this changed, so that undo brings the view back exactly.
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/StepFrame.h"

class TForm1;

struct TCanvasItem {
    bool block = false;
    int32_t tag = 0;
    bool visible = true;
    QRect bounds;
    QString caption;        // blocks
    int16_t imgIndex = -1;  // tiles: the picture the widget shows
    int64_t key() const { return (int64_t(block) << 32) | uint32_t(tag); }
    bool operator==(const TCanvasItem&) const = default;
};

struct TViewState {
    std::vector<TCanvasItem> items;  // the canvas children, back to front
    TSelection selection;
};

TViewState captureView(const TForm1& form);

class TViewDelta {
public:
    static TViewDelta between(const TViewState& before, const TViewState& after);
    void apply(TForm1& form, bool undo) const;
    void fold(const TViewDelta& later);
    // What the delta holds on the heap beyond its own object, in bytes.
    size_t cost() const;
    // The view changed with no change of the design (a refused layer move
    // still re-stacks the canvas).
    bool changesItems() const { return !items_.empty() || orderBefore_.has_value(); }

private:
    // The whole stacking before this step, from the stacking after it.
    std::vector<int64_t> orderBeforeFrom(const std::vector<int64_t>& after) const;

    // An item that differs; where it lay among the widgets of its kind, for
    // an item that one side has and the other does not.
    struct ItemChange {
        int64_t key;
        std::optional<TCanvasItem> before, after;
        int positionBefore = -1, positionAfter = -1;
    };
    std::vector<ItemChange> items_;
    // The whole stacking, only when the items that both sides have lie in
    // another order (the layer commands re-stack).
    std::optional<std::vector<int64_t>> orderBefore_, orderAfter_;
    TSelection selectionBefore_, selectionAfter_;
};
