#include "model/FrameCommand.h"

#include "document/HeapCost.h"

void TFrameCommand::undo() {
    if (laterRestack_) model_.replay([&](TDesignModel::TReplay& r) { r.restack(*laterRestack_, true); });
    apply(true);
    host_.restoreFrame(before_);
}

void TFrameCommand::redo() {
    apply(false);
    if (laterRestack_) model_.replay([&](TDesignModel::TReplay& r) { r.restack(*laterRestack_, false); });
    host_.restoreFrame(after_);
}

void TFrameCommand::foldRestack(const TStackDelta& later) {
    if (laterRestack_) laterRestack_->fold(later, model_.tileStack());
    else laterRestack_ = std::make_unique<TStackDelta>(later);
}

size_t TFrameCommand::frameCost(size_t size) const {
    using namespace heapcost;
    // The private part: its child list, its two texts, its id.
    constexpr size_t kCommandPrivate = sizeof(QList<void*>) + 2 * sizeof(QString) + 2 * sizeof(int);
    return block(size) + block(kCommandPrivate) + heapcost::text(text()) + heapcost::text(actionText()) +
           buffer(before_.selection.items) + buffer(after_.selection.items) +
           (laterRestack_ ? block(sizeof(TStackDelta)) + laterRestack_->cost() : 0);
}
