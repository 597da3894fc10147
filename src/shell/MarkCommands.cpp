// The commands that lock and hide: one step each, which undo takes back.
#include "shell/MainFrm.h"
#include "model/MarkCommand.h"
#include "shell/EditStep.h"

namespace {

// Sets the marks of a layer or an item as one step of this kind.
void markStep(TForm1& form, TStepKind kind, TMarkCommand::Target target, int index, TLayerMarks before, TLayerMarks after) {
    // The lambda holds markStep's arguments by reference, so it may run only while this call
    // lasts.
    form.commandStep([&](TStepFrame frame) -> THistoryCommand* {
        TDesignModel& m = *form.model;
        // The marks are set first; when set returns false, no command is made.
        if (!TMarkCommand::set(m, target, index, after)) return nullptr;
        // The frame passed in is moved into the command, while captureFrame runs after the marks
        // have changed.
        return new TMarkCommand(m, form, stepText(kind), target, index, before, after, std::move(frame), form.captureFrame());
    });
}

}  // namespace

void TForm1::setLayerLocked(int position, bool locked) {
    if (position < 0 || position >= model->layerCount()) return;
    // A copy, so it still holds the old marks once the model has changed. The new marks start from
    // it too: locking a hidden layer leaves it hidden.
    const TLayerMarks was = doc().marks.layer(position);
    TLayerMarks m = was;
    m.locked = locked;
    markStep(*this, locked ? TStepKind::LockLayer : TStepKind::UnlockLayer, TMarkCommand::Target::Layer, position, was, m);
}

void TForm1::setLayerHidden(int position, bool hidden) {
    if (position < 0 || position >= model->layerCount()) return;
    const TLayerMarks was = doc().marks.layer(position);
    TLayerMarks m = was;
    m.hidden = hidden;
    markStep(*this, hidden ? TStepKind::HideLayer : TStepKind::ShowLayer, TMarkCommand::Target::Layer, position, was, m);
}

void TForm1::setTileLocked(int k, bool locked) {
    // Tiles count from 1, layers from 0: with three tiles, 1 to 3 pass and 0 or 4 does nothing.
    if (k < 1 || k > doc().imgTileCount || !TImgTileTable::inRange(k)) return;
    // Only the lock differs between the two states; the second mark is false in both.
    markStep(*this, locked ? TStepKind::LockTile : TStepKind::UnlockTile, TMarkCommand::Target::Tile, k,
             {doc().marks.tileLocked(k), false}, {locked, false});
}

void TForm1::setBlockLocked(int k, bool locked) {
    // Blocks also count from 1, against their own count and table.
    if (k < 1 || k > doc().logicTileCount || !TLogicTileTable::inRange(k)) return;
    markStep(*this, locked ? TStepKind::LockBlock : TStepKind::UnlockBlock, TMarkCommand::Target::Block, k,
             {doc().marks.blockLocked(k), false}, {locked, false});
}
