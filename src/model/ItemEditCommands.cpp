#include "model/ItemEditCommands.h"

#include "document/HeapCost.h"

void TTileLayerCommand::apply(bool undo) {
    model_.replay([&](TDesignModel::TReplay& r) {
        if (undo) {
            r.restack(restack_, true);
            r.tileLevels(levels_, true);
        } else {
            r.tileLevels(levels_, false);
            r.restack(restack_, false);
        }
    });
}

size_t TTileLayerCommand::cost() const {
    return frameCost(sizeof(*this)) + heapcost::buffer(levels_) + restack_.cost();
}

void TTilePictureCommand::apply(bool undo) {
    model_.replay([&](TDesignModel::TReplay& r) { r.tilePicture(k_, undo ? pictureBefore_ : pictureAfter_); });
}

void TBlockNameCommand::apply(bool undo) {
    model_.replay([&](TDesignModel::TReplay& r) { r.blockName(tag_, undo ? nameBefore_ : nameAfter_); });
}

size_t TBlockNameCommand::cost() const {
    return frameCost(sizeof(*this)) + heapcost::text(nameBefore_.caption) + heapcost::text(nameAfter_.caption);
}

void TRenameItemsCommand::apply(bool undo) {
    model_.replay([&](TDesignModel::TReplay& r) { r.names(fieldsBefore_, name_, undo); });
}

size_t TRenameItemsCommand::cost() const {
    return frameCost(sizeof(*this)) + heapcost::text(name_) + heapcost::buffer(fieldsBefore_);
}

void TBlockCaptionsCommand::apply(bool undo) {
    model_.replay([&](TDesignModel::TReplay& r) { r.captions(captions_, undo); });
}

size_t TBlockCaptionsCommand::cost() const {
    size_t n = frameCost(sizeof(*this)) + heapcost::buffer(captions_);
    for (const TCaptionChange& c : captions_) n += heapcost::text(c.before) + heapcost::text(c.after);
    return n;
}
