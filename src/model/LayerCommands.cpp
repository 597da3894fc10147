#include "model/LayerCommands.h"

#include "document/HeapCost.h"

void TLayerCommand::apply(bool undo) {
    model_.replay([&](TDesignModel::TReplay& r) {
        if (undo) {
            r.restack(restack_, true);
            applyBetween(r, true);
            r.layers(change_, true);
        } else {
            r.layers(change_, false);
            applyBetween(r, false);
            r.restack(restack_, false);
        }
    });
}

void TRenameLayerCommand::apply(bool undo) {
    model_.replay([&](TDesignModel::TReplay& r) { r.layerText(position_, undo ? textBefore_ : textAfter_); });
}

size_t TRenameLayerCommand::cost() const {
    return frameCost(sizeof(*this)) + heapcost::text(textBefore_) + heapcost::text(textAfter_);
}
