// Moving layers up, down, to the top and to the bottom.
#include "layers/LayerManager.h"
#include "shell/LayerTiles.h"
#include "shell/EditStep.h"

namespace {

using LayerMove = TDesignModel::TLayerMove;

bool towardsTop(LayerMove m) { return m == LayerMove::Up || m == LayerMove::ToTop; }

bool isRefused(LayerMove m, int p, int n) { return towardsTop(m) ? p == 0 : p == n - 1; }

void moveSelectedLayer(TForm1& form, LayerMove m) {
    const int p = form.layerManager->selected();
    if (p < 0) {
        ShowMessage(layers::kNoLayerSelected);
        return;
    }
    if (isRefused(m, p, form.model->layerCount())) {
        ShowMessage(towardsTop(m) ? QStringLiteral("已经在顶层") : QStringLiteral("已经在底层"));
        // A refused one-place move still puts tiles placed since the last
        // re-stack into their layer's place.
        if (m == LayerMove::Up || m == LayerMove::Down) form.orderImgs();
        return;
    }
    const int to = form.model->moveLayer(m, p);
    form.layerManager->showSelection(to);  // the moved layer becomes the current one
    form.orderImgs();
}

}  // namespace

void TForm1::btn_upMapLevelClick(TObject*) {
    TEditStep step(*this, TStepKind::LayerUp);
    moveSelectedLayer(*this, LayerMove::Up);
}
void TForm1::btn_downMapLevelClick(TObject*) {
    TEditStep step(*this, TStepKind::LayerDown);
    moveSelectedLayer(*this, LayerMove::Down);
}
void TForm1::btn_topMapLevelClick(TObject*) {
    TEditStep step(*this, TStepKind::LayerTop);
    moveSelectedLayer(*this, LayerMove::ToTop);
}
void TForm1::btn_bottomMapLevelClick(TObject*) {
    TEditStep step(*this, TStepKind::LayerBottom);
    moveSelectedLayer(*this, LayerMove::ToBottom);
}
