/*
 * Keeps a re-stacking that follows a step with that step, and adds up the memory the step holds.
 */
#include "model/FrameCommand.h"

#include "document/HeapCost.h"

void TFrameCommand::foldRestack(const TDocumentDelta& later) {
    // The first delta is copied and later ones fold into it, so undo and redo apply one combined
    // re-stacking.
    if (restack_) restack_->fold(later, model_.document());
    else restack_ = std::make_unique<TDocumentDelta>(later);
}

size_t TFrameCommand::frameCost(size_t size) const {
    using namespace heapcost;
    // The private part: its child list, its two texts, its id.
    constexpr size_t kCommandPrivate = sizeof(QList<void*>) + 2 * sizeof(QString) + 2 * sizeof(int);
    return block(size) + block(kCommandPrivate) + heapcost::text(text()) + heapcost::text(actionText()) +
           buffer(before_.selection.items) + buffer(after_.selection.items) +
           (restack_ ? block(sizeof(TDocumentDelta)) + restack_->cost() : 0);
}
