// Moving layers up, down, to the top and to the bottom.
#include "layers/LayerTiles.h"
#include "undo/EditStep.h"

namespace {

enum class LayerMove { Up, Down, ToTop, ToBottom };

bool towardsTop(LayerMove m) { return m == LayerMove::Up || m == LayerMove::ToTop; }

bool isRefused(LayerMove m, int p, int n) { return towardsTop(m) ? p == 0 : p == n - 1; }

// Puts a node with the moved layer's text where the layer goes. The list can
// only insert before a node or append, so the old node is still in place.
TTreeNode* placeCopy(TTreeNodes& items, LayerMove m, int p, int n, const QString& text) {
    switch (m) {
    case LayerMove::Up: return items.Insert(items.Top(p - 1), text);
    case LayerMove::Down: return p <= n - 3 ? items.Insert(items.Top(p + 2), text) : items.Add(nullptr, text);
    case LayerMove::ToTop: return items.Insert(items.Top(0), text);
    case LayerMove::ToBottom: return items.Add(nullptr, text);
    }
    return nullptr;
}

// One-place moves exchange two numbers; moves to an end shift by comparison,
// so they also shift levels that no layer has.
int movedLevel(LayerMove m, int level, int p, int n) {
    switch (m) {
    case LayerMove::Up: return level == p ? p - 1 : level == p - 1 ? p : level;
    case LayerMove::Down: return level == p ? p + 1 : level == p + 1 ? p : level;
    case LayerMove::ToTop: return level == p ? 0 : level < p ? level + 1 : level;
    case LayerMove::ToBottom: return level == p ? n - 1 : level > p ? level - 1 : level;
    }
    return level;
}

void moveSelectedLayer(TForm1& form, LayerMove m) {
    TTreeNode* node = form.tv_level->Selected();
    if (!node) {
        ShowMessage(layers::kNoLayerSelected);
        return;
    }
    TTreeNodes& items = form.tv_level->Items();
    const int p = node->Index();
    const int n = items.TopCount();
    if (isRefused(m, p, n)) {
        ShowMessage(towardsTop(m) ? QStringLiteral("已经在顶层") : QStringLiteral("已经在底层"));
        // A refused one-place move still puts tiles placed since the last
        // re-stack into their layer's place.
        if (m == LayerMove::Up || m == LayerMove::Down) form.orderImgs();
        return;
    }
    TTreeNode* copy = placeCopy(items, m, p, n, node->Text());
    items.Delete(node);
    copy->SetSelected(true);  // the moved layer becomes the current one
    // The layer's lock and eye go with it.
    form.document.marks.moveLayer(p, copy->Index());
    layers::relevelLiveTiles(form, [&](int level) { return movedLevel(m, level, p, n); });
    form.renumberLevels();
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
