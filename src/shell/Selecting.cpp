// The selection on the canvas: the model keeps the selected set and the tile
// and block pressed last (selectImg, selectBtn, isSelectImg, isSelectBtn);
// every change of the set goes through selectItems, which points those four
// at the last item selected, as a press on that item would.
#include <algorithm>

#include "canvas/CanvasItemsView.h"
#include "canvas/SelectionOutline.h"
#include "shell/MainFrm.h"

bool TForm1::isLiveItem(const TItemRef& item) const { return model->isLive(item); }

QRect TForm1::itemRect(const TItemRef& item) const {
    using viewplace::clampPlace;
    using viewplace::clampSize;
    const int k = item.tag + 1;
    auto rect = [](const auto& r) { return QRect(clampPlace(r.x), clampPlace(r.y), clampSize(r.width), clampSize(r.height)); };
    if (item.isBlock()) return TLogicTileTable::inRange(k) ? rect(doc().LogicTileData[k]) : QRect();
    return TImgTileTable::inRange(k) ? rect(doc().imgTileData[k]) : QRect();
}

std::vector<TItemRef> TForm1::selectedItems() const { return model->selectedItems(); }

TImage* TForm1::selectImg() const {
    return shownWidget(*canvasItems, selectImgShown_, TItemRef::tile(model->selection().imgTag));
}

TButton* TForm1::selectBtn() const {
    return shownWidget(*canvasItems, selectBtnShown_, TItemRef::block(model->selection().btnTag));
}

TControl* TForm1::widgetOf(const TItemRef& item) const { return canvasItems->widgetOf(item); }

void TForm1::selectItems(const std::vector<TItemRef>& items) {
    // The outlines are shown again also when the selection stays: its items
    // may have moved under it.
    if (!model->setSelection(TDesignSelection::of(items, model->selection()))) selectionChanged();
}

void TForm1::pressItem(const TItemRef& item, bool keepSet) {
    TDesignSelection s = model->selection().pressed(item);
    if (!keepSet) s.set.assign({item});
    if (!model->setSelection(s)) selectionChanged();
}

void TForm1::selectOnly(const TItemRef& item) { selectItems({item}); }

void TForm1::toggleSelected(const TItemRef& item) {
    TSelectionSet s;
    s.assign(selectedItems());
    s.toggle(item);
    selectItems(s.items());
}

void TForm1::clearSelection() { selectItems({}); }

void TForm1::followPlacedItem(const TItemRef& item) {
    // The selection flags stay: nudging keeps acting on the kind pressed last.
    TDesignSelection s = model->selection();
    (item.isBlock() ? s.btnTag : s.imgTag) = item.tag;
    std::vector<TItemRef> one;
    if (s.isSelectImg && s.imgTag >= 0) one.push_back(TItemRef::tile(s.imgTag));
    else if (s.isSelectBtn && s.btnTag >= 0) one.push_back(TItemRef::block(s.btnTag));
    s.set.assign(one);
    if (!model->setSelection(s)) selectionChanged();
}

void TForm1::selectionMoved(bool repaint) {
    if (selectionOutline) selectionOutline->follow(repaint);
}

void TForm1::selectionChanged() {
    selectionMoved();
    emit selectedItemsChanged();
}
