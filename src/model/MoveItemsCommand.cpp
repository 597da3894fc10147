#include "model/MoveItemsCommand.h"

#include <algorithm>

#include "document/HeapCost.h"

TMoveItemsCommand::TMoveItemsCommand(TDesignModel& model, TFrameHost& host, const QString& text, int kind,
                                     int mergeKey, std::vector<TItemMove> moves, TStepFrame before, TStepFrame after)
    : THistoryCommand(text),
      model_(model),
      host_(host),
      kind_(kind),
      mergeKey_(mergeKey),
      moves_(std::move(moves)),
      before_(std::move(before)),
      after_(std::move(after)) {}

void TMoveItemsCommand::put(bool undo) {
    std::vector<TItemPlace> places;
    places.reserve(moves_.size());
    for (const TItemMove& m : moves_) places.push_back(undo ? m.before : m.after);
    model_.placeItems(places);
    host_.restoreFrame(undo ? before_ : after_);
}

void TMoveItemsCommand::undo() { put(true); }
void TMoveItemsCommand::redo() { put(false); }

int TMoveItemsCommand::id() const { return mergeKey_ >= 0 ? kind_ : -1; }

bool TMoveItemsCommand::mergeWith(const QUndoCommand* other) {
    const auto* o = dynamic_cast<const TMoveItemsCommand*>(other);
    if (!o || o->kind_ != kind_ || o->mergeKey_ != mergeKey_ || o->moves_.size() != moves_.size()) return false;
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

size_t TMoveItemsCommand::cost() const {
    using namespace heapcost;
    // The command's own block, the private part every undo command keeps
    // (its child list, its two texts, its id), its texts when they are no
    // literals, the moves and the two selections.
    constexpr size_t kCommandPrivate = sizeof(QList<void*>) + 2 * sizeof(QString) + 2 * sizeof(int);
    return block(sizeof(*this)) + block(kCommandPrivate) + heapcost::text(text()) + heapcost::text(actionText()) + buffer(moves_) +
           buffer(before_.selection.items) + buffer(after_.selection.items);
}
