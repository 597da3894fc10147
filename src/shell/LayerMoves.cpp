// Moving layers up, down, to the top and to the bottom.
#include "layers/LayerManager.h"
#include "model/LayerCommands.h"
#include "shell/LayerTiles.h"
#include "shell/EditStep.h"

namespace {

using LayerMove = TDesignModel::TLayerMove;

bool towardsTop(LayerMove m) { return m == LayerMove::Up || m == LayerMove::ToTop; }

bool isRefused(LayerMove m, int p, int n) { return towardsTop(m) ? p == 0 : p == n - 1; }

void moveSelectedLayer(TForm1& form, TStepKind kind, LayerMove m) {
    TEditStep step(form, kind);
    const int p = form.layerManager->selected();
    if (p < 0) {
        ShowMessage(layers::kNoLayerSelected);
        return;
    }
    if (isRefused(m, p, form.model->layerCount())) {
        ShowMessage(towardsTop(m) ? QStringLiteral("已经在顶层") : QStringLiteral("已经在底层"));
        // A refused one-place move still puts tiles placed since the last
        // re-stack into their layer's place.
        if (m == LayerMove::Up || m == LayerMove::Down) step.restacked(form.model->restackTiles());
        return;
    }
    TLayerChange change;
    const int to = form.model->moveLayer(m, p, &change);
    form.layerManager->showSelection(to);  // the moved layer becomes the current one
    TStackDelta restack = form.model->restackTiles();
    // Texts that read the same after renumbering, and no tile moved: the
    // re-stacking is all that changed.
    if (change.isEmpty()) step.restacked(std::move(restack));
    else step.record<TMoveLayerCommand>(std::move(change), std::move(restack));
}

}  // namespace

void TForm1::btn_upMapLevelClick(TObject*) { moveSelectedLayer(*this, TStepKind::LayerUp, LayerMove::Up); }
void TForm1::btn_downMapLevelClick(TObject*) { moveSelectedLayer(*this, TStepKind::LayerDown, LayerMove::Down); }
void TForm1::btn_topMapLevelClick(TObject*) { moveSelectedLayer(*this, TStepKind::LayerTop, LayerMove::ToTop); }
void TForm1::btn_bottomMapLevelClick(TObject*) {
    moveSelectedLayer(*this, TStepKind::LayerBottom, LayerMove::ToBottom);
}
