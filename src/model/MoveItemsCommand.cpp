/*
 * Puts moved items back where they were before or after a step, and joins a run of like moves into
 * one step. A merge keeps the first step's starting places and takes the later step's end places
 * and end frame, so one undo goes back over the whole run.
 */
#include "model/MoveItemsCommand.h"

#include <algorithm>

#include "document/HeapCost.h"

TMoveItemsCommand::TMoveItemsCommand(TDesignModel& model, TFrameHost& host, const QString& text, int kind,
                                     int mergeKey, std::vector<TItemMove> moves, TStepFrame before, TStepFrame after)
    : TFrameCommand(model, host, text, std::move(before), std::move(after)),
      kind_(kind),
      mergeKey_(mergeKey),
      moves_(std::move(moves)) {}

void TMoveItemsCommand::apply(bool undo) {
    std::vector<TItemPlace> places;
    places.reserve(moves_.size());
    for (const TItemMove& m : moves_) places.push_back(undo ? m.before : m.after);
    model_.placeItems(places);
}

// Qt offers a merge only for equal ids other than -1, so a negative key keeps the step apart.
int TMoveItemsCommand::id() const { return mergeKey_ >= 0 ? kind_ : -1; }

bool TMoveItemsCommand::mergeWith(const QUndoCommand* other) {
    const auto* o = dynamic_cast<const TMoveItemsCommand*>(other);
    if (!o || o->kind_ != kind_ || o->mergeKey_ != mergeKey_ || o->moves_.size() != moves_.size()) return false;
    // All items are compared, in order, before any place is written, so a refused merge leaves
    // this step unchanged.
    for (size_t i = 0; i < moves_.size(); ++i)
        if (!(o->moves_[i].before.item == moves_[i].after.item)) return false;
    for (size_t i = 0; i < moves_.size(); ++i) moves_[i].after = o->moves_[i].after;
    after_ = o->after_;
    // Back where it began (D, then A): the step is no step at all.
    setObsolete(movesNothing());
    return true;
}

bool TMoveItemsCommand::movesNothing() const {
    return std::all_of(moves_.begin(), moves_.end(), [](const TItemMove& m) { return m.before == m.after; });
}

size_t TMoveItemsCommand::cost() const { return frameCost(sizeof(*this)) + heapcost::buffer(moves_); }
