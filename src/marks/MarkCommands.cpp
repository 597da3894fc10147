// The commands that lock and hide: one step each, which undo takes back.
#include "core/MainFrm.h"
#include "undo/EditStep.h"

void TForm1::setLayerLocked(int position, bool locked) {
    if (position < 0 || position >= model->layerCount()) return;
    TEditStep step(*this, locked ? TStepKind::LockLayer : TStepKind::UnlockLayer);
    TLayerMarks m = document.marks.layer(position);
    m.locked = locked;
    document.marks.setLayer(position, m);
}

void TForm1::setLayerHidden(int position, bool hidden) {
    if (position < 0 || position >= model->layerCount()) return;
    TEditStep step(*this, hidden ? TStepKind::HideLayer : TStepKind::ShowLayer);
    TLayerMarks m = document.marks.layer(position);
    m.hidden = hidden;
    document.marks.setLayer(position, m);
}

void TForm1::setTileLocked(int k, bool locked) {
    if (k < 1 || k > imgTileCount || !TImgTileTable::inRange(k)) return;
    TEditStep step(*this, locked ? TStepKind::LockTile : TStepKind::UnlockTile);
    document.marks.setTileLocked(k, locked);
}

void TForm1::setBlockLocked(int k, bool locked) {
    if (k < 1 || k > logicTileCount || !TLogicTileTable::inRange(k)) return;
    TEditStep step(*this, locked ? TStepKind::LockBlock : TStepKind::UnlockBlock);
    document.marks.setBlockLocked(k, locked);
}
