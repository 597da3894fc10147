/*
 * Keeps a list of owned steps with an index that splits it: steps before the index are done, those
 * after it can be redone. The saved state is an index too, and the design is clean when the two
 * agree. Each operation notes the clean state first and ends in afterChange, which reports a flip.
 */
#include "model/EditHistory.h"

#include "document/HeapCost.h"

TEditHistory::TEditHistory(QObject* parent) : QObject(parent) {}
TEditHistory::~TEditHistory() = default;

void TEditHistory::push(THistoryCommand* raw) {
    // Owns the command from here on, so one folded into the last step is destroyed on return.
    std::unique_ptr<THistoryCommand> command(raw);
    const bool wasClean = isClean();
    // Steps that were undone can no longer be redone.
    if (index_ < int(steps_.size())) {
        steps_.erase(steps_.begin() + index_, steps_.end());
        // A saved state among the dropped steps is lost: with the index at 3 and the save at 4 it
        // becomes -1, while a save at 3 stays.
        if (cleanIndex_ > index_) cleanIndex_ = -1;
        mergeOpen_ = false;
    }
    // Never folds into the step that ends at the saved state, as that would change what the saved
    // index stands for.
    if (mergeOpen_ && index_ > 0 && !isClean()) {
        THistoryCommand* last = steps_[size_t(index_ - 1)].get();
        if (last->id() != -1 && last->id() == command->id() && last->mergeWith(command.get())) {
            // The merged changes cancelled out, so the step goes. Saved at 4 with one step since,
            // the index falls from 5 to 4 and the design is clean again.
            if (last->isObsolete()) {
                steps_.erase(steps_.begin() + index_ - 1);
                --index_;
                if (cleanIndex_ > index_) cleanIndex_ = -1;
                mergeOpen_ = false;
            }
            afterChange(wasClean);
            return;
        }
    }
    steps_.push_back(std::move(command));
    index_ = int(steps_.size());
    mergeOpen_ = true;
    trim();
    afterChange(wasClean);
}

void TEditHistory::undo() {
    if (!canUndo()) return;
    const bool wasClean = isClean();
    mergeOpen_ = false;
    // The index moves before the step runs here, but after it in redo.
    --index_;
    steps_[size_t(index_)]->undo();
    afterChange(wasClean);
}

void TEditHistory::redo() {
    if (!canRedo()) return;
    const bool wasClean = isClean();
    mergeOpen_ = false;
    steps_[size_t(index_)]->redo();
    ++index_;
    afterChange(wasClean);
}

void TEditHistory::clear() {
    const bool wasClean = isClean();
    steps_.clear();
    index_ = 0;
    cleanIndex_ = 0;
    mergeOpen_ = false;
    afterChange(wasClean);
}

QString TEditHistory::undoText() const { return canUndo() ? steps_[size_t(index_ - 1)]->text() : QString(); }
QString TEditHistory::redoText() const { return canRedo() ? steps_[size_t(index_)]->text() : QString(); }

size_t TEditHistory::cost() const {
    size_t n = heapcost::buffer(steps_);
    for (const auto& s : steps_) n += s->cost();
    return n;
}

void TEditHistory::setClean() {
    const bool wasClean = isClean();
    cleanIndex_ = index_;
    mergeOpen_ = false;
    afterChange(wasClean);
}

void TEditHistory::resetClean() {
    const bool wasClean = isClean();
    cleanIndex_ = -1;
    mergeOpen_ = false;
    afterChange(wasClean);
}

void TEditHistory::trim() {
    size_t total = cost();
    int drop = 0;
    // The newest step always stays, however large.
    while (int(steps_.size()) - drop > 1 && (int(steps_.size()) - drop > kMaxSteps || total > kMaxBytes)) {
        total -= steps_[size_t(drop)]->cost();
        ++drop;
    }
    if (drop == 0) return;
    steps_.erase(steps_.begin(), steps_.begin() + drop);
    index_ -= drop;
    // Shifts with the dropped steps: after dropping 2, a save at 5 becomes 3 and one at 1 is out
    // of reach.
    cleanIndex_ = cleanIndex_ >= drop ? cleanIndex_ - drop : -1;
}

void TEditHistory::afterChange(bool wasClean) {
    if (wasClean != isClean()) emit cleanChanged(isClean());
    emit changed();
}
