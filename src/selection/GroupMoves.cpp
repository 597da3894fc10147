// Several selected items moved at once: a drag, W, A, S, D, and the place
// every arrange command ends in. The records are written first and the
// widgets follow them, each at its record's place less the scroll position.
#include <QHash>
#include <algorithm>

#include "core/MainFrm.h"
#include "toolkit/ViewPlace.h"
#include "undo/EditStep.h"
#include "windows/Frm_LogicTilesAdjust.h"
#include "windows/Frm_PicAdjust.h"

namespace {

int32_t clamp32(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// A merge key that stays the same while the same items are nudged.
int selectionKey(const std::vector<TItemPlace>& items) {
    size_t h = 0;
    for (const TItemPlace& p : items) h = qHashMulti(h, p.item.key());
    return int(h & 0x7fffffff);
}

}  // namespace

bool TForm1::isMovableItem(const TItemRef& item) const {
    // Locked items and tiles of hidden layers stay where they are, too.
    if (!isLiveItem(item) || isLockedItem(item)) return false;
    if (item.isBlock()) return true;
    const TImgTileData& r = imgTileData[item.tag + 1];
    return r.isVisible && !isOnHiddenLayer(r);
}

std::vector<TItemPlace> TForm1::movableSelection() const {
    std::vector<TItemPlace> out;
    for (const TItemRef& i : selectedSet.items()) {
        if (!isMovableItem(i)) continue;
        const int k = i.tag + 1;
        if (i.isBlock()) {
            const TLogicTileData& r = LogicTileData[k];
            out.push_back({i, r.x, r.y, r.width, r.height});
        } else {
            const TImgTileData& r = imgTileData[k];
            out.push_back({i, r.x, r.y, r.width, r.height});
        }
    }
    return out;
}

void TForm1::placeItems(const std::vector<TItemPlace>& places, const QHash<int64_t, TControl*>& widgets) {
    const int h = SBar_HMapView->Position(), v = SBar_VMapView->Position();
    QRect dirty;
    GroupBox2->BeginQuietMoves();
    for (const TItemPlace& p : places) {
        if (!isLiveItem(p.item)) continue;
        TControl* w = widgets.value(p.item.key());
        const int k = p.item.tag + 1;
        if (p.item.isBlock()) {
            TLogicTileData& r = LogicTileData[k];
            r.x = p.x;
            r.y = p.y;
            r.width = p.width;
            r.height = p.height;
        } else {
            TImgTileData& r = imgTileData[k];
            r.x = p.x;
            r.y = p.y;
        }
        if (!w) continue;
        if (w->Visible()) dirty = dirty.united(w->BoundsRect());
        const int width = p.item.isBlock() ? viewplace::tileSide(p.width) : w->Width();
        const int height = p.item.isBlock() ? viewplace::tileSide(p.height) : w->Height();
        w->SetBounds(viewplace::viewPlace(p.x, h), viewplace::viewPlace(p.y, v), width, height);
        if (w->Visible()) dirty = dirty.united(w->BoundsRect());
    }
    GroupBox2->EndQuietMoves();
    // One area: many small ones cost Qt more than the rectangle around them.
    if (!dirty.isEmpty()) GroupBox2->updateClient(dirty);
    selectionMoved();
}

bool TForm1::beginGroupDrag(const TItemRef& pressed, TControl* widget, int X, int Y) {
    if (selectedSet.size() < 2 || !selectedSet.contains(pressed) || !isMovableItem(pressed)) return false;
    std::vector<TItemPlace> start = movableSelection();
    if (start.size() < 2) return false;
    heldStep.reset();
    heldStep = std::make_unique<TEditStep>(*this, TStepKind::DragItems, -1, true);
    // The press names the item the properties windows act on, as a press
    // on one item does; the selection stays.
    if (pressed.isBlock()) {
        selectBtn = qobject_cast<TButton*>(widget);
        isSelectBtn = true;
        isSelectImg = false;
        isAcceptBtnDrag = true;
    } else {
        selectImg = qobject_cast<TImage*>(widget);
        isSelectImg = true;
        isSelectBtn = false;
        isAcceptDrag = true;
    }
    const QHash<int64_t, TControl*> widgets = canvasWidgetsByKey();
    TGroupDrag d;
    d.pressed = widget;
    d.pressAt = widget->BoundsRect().topLeft() + QPoint(X, Y);
    const int h = SBar_HMapView->Position(), v = SBar_VMapView->Position();
    for (const TItemPlace& p : start) {
        d.widgets.emplace_back(widgets.value(p.item.key()));
        const QRect r(viewplace::viewPlace(p.x, h), viewplace::viewPlace(p.y, v), viewplace::clampSize(p.width),
                      viewplace::clampSize(p.height));
        d.startBounds = d.startBounds.isNull() ? r : d.startBounds.united(r);
    }
    d.start = std::move(start);
    groupDrag = std::move(d);
    beginSnapping(widget);
    showCanvasStatus();
    return true;
}

void TForm1::moveGroupDrag(TShiftState Shift, int X, int Y) {
    TGroupDrag& d = *groupDrag;
    if (!d.pressed) return;
    // The pointer's way from the press moves the bounds of the items; the
    // bounds snap as one item would.
    const QPoint pointer = d.pressed->BoundsRect().topLeft() + QPoint(X, Y);
    const QRect proposed = d.startBounds.translated(pointer - d.pressAt);
    const QPoint by = snappedPlace(proposed, Shift) - d.startBounds.topLeft();
    std::vector<TItemPlace> places = d.start;
    QHash<int64_t, TControl*> widgets;
    widgets.reserve(qsizetype(places.size()));
    for (size_t i = 0; i < places.size(); ++i) {
        places[i].x = clamp32(int64_t(places[i].x) + by.x());
        places[i].y = clamp32(int64_t(places[i].y) + by.y());
        if (TControl* w = d.widgets[i]) widgets.insert(places[i].item.key(), w);
    }
    placeItems(places, widgets);
}

void TForm1::nudgeSelection(uint16_t key, TShiftState Shift) {
    std::vector<TItemPlace> places = movableSelection();
    if (places.empty()) return;
    const int step = nudgeStep(Shift);
    const QPoint by = key == 'W' ? QPoint(0, -step) : key == 'S' ? QPoint(0, step) : key == 'A' ? QPoint(-step, 0) : QPoint(step, 0);
    // A run of nudges of the same items is one step.
    TEditStep stepOf(*this, TStepKind::NudgeItems, selectionKey(places));
    for (TItemPlace& p : places) {
        p.x = clamp32(int64_t(p.x) + by.x());
        p.y = clamp32(int64_t(p.y) + by.y());
    }
    placeItems(places);
}

void TForm1::deleteSelection() {
    const std::vector<TItemRef> items = selectedItems();
    if (items.empty()) return;
    const bool one = items.size() == 1;
    TEditStep step(*this, one ? (items[0].isBlock() ? TStepKind::DeleteBlock : TStepKind::DeleteTile) : TStepKind::DeleteItems);
    const QHash<int64_t, TControl*> widgets = canvasWidgetsByKey();
    // A properties window of an item that goes is closed, as its own delete
    // command closes it.
    auto deleted = [&](const TControl* w, bool block) {
        return w && std::find(items.begin(), items.end(), block ? TItemRef::block(w->Tag()) : TItemRef::tile(w->Tag())) != items.end();
    };
    if (deleted(selectImg.data(), false)) frm_PicsAdjust->Hide();
    if (deleted(selectBtn.data(), true)) frm_LogicTileAdjust->Hide();
    // As the properties windows delete one: the widget goes, the record
    // stays with its flag of existence cleared.
    for (const TItemRef& i : items) {
        delete widgets.value(i.key());  // empties selectImg or selectBtn that named it
        if (i.isBlock()) LogicTileData[i.tag + 1].isExist = 0;
        else imgTileData[i.tag + 1].isExist = 0;
    }
    clearSelection();
}
