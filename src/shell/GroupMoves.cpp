// Several selected items moved at once: a drag, W, A, S, D, and the place
// every arrange command ends in. The records are written first and the
// widgets follow them, each at its record's place less the scroll position.
#include <QHash>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "canvas/CanvasItemsView.h"
#include "canvas/CanvasViewport.h"
#include "shell/MainFrm.h"
#include "toolkit/ViewPlace.h"
#include "model/ItemsCommands.h"
#include "shell/EditStep.h"
#include "windows/Frm_LogicTilesAdjust.h"
#include "windows/Frm_PicAdjust.h"

namespace {

// Whether two non-empty rectangles meet; inline, as it runs per item.
inline bool meets(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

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
    const TImgTileData& r = doc().imgTileData[item.tag + 1];
    return r.isVisible && !isOnHiddenLayer(r);
}

std::vector<TItemPlace> TForm1::movableSelection() const {
    std::vector<TItemPlace> out;
    for (const TItemRef& i : selectedSet().items())
        if (isMovableItem(i)) out.push_back(model->placeOf(i));
    return out;
}

void TForm1::placeItems(const std::vector<TItemPlace>& places) { model->placeItems(places); }

void TForm1::placeItems(const std::vector<TItemPlace>& places, const std::vector<QPointer<TControl>>& widgets) {
    const TPlacing known{places, widgets};
    placing = &known;
    model->placeItems(places);
    placing = nullptr;
}

void TForm1::showPlacedItems(const std::vector<TItemMove>& moves) {
    QHash<int64_t, TControl*> scanned;
    if (!placing && moves.size() <= 4) {
        // A nudge of one or a few: their widgets alone.
        for (const TItemMove& m : moves) scanned.insert(m.after.item.key(), widgetOf(m.after.item));
    } else if (!placing) {
        scanned = canvasItems->widgetsByKey();
    }
    // The moves come in the order of the places asked for, less the items
    // that are not live: the caller's widgets are found walking along.
    size_t known = 0;
    auto widgetOfMove = [&](const TItemRef& item) -> TControl* {
        if (!placing) return scanned.value(item.key());
        while (known < placing->places.size() && !(placing->places[known].item == item)) ++known;
        return known < placing->places.size() ? placing->widgets[known++].data() : nullptr;
    };
    const int h = SBar_HMapView->Position(), v = SBar_VMapView->Position();
    const QRect view = GroupBox2->fromClient(GroupBox2->widget()->rect());
    // Whether the items shown in view are all among those that move.
    const int shownInView = GroupBox2->countShownMeeting(view);
    int movingInView = 0;
    std::optional<QPoint> alike;  // the one move of every item, if they all moved alike
    bool first = true;
    // The rectangle around where the moved items were and are, kept as
    // edges: this runs for every item of a drag of thousands.
    int dirtyLeft = INT_MAX, dirtyTop = INT_MAX, dirtyRight = INT_MIN, dirtyBottom = INT_MIN;
    auto addDirty = [&](const QRect& r) {
        dirtyLeft = std::min(dirtyLeft, r.left());
        dirtyTop = std::min(dirtyTop, r.top());
        dirtyRight = std::max(dirtyRight, r.right());
        dirtyBottom = std::max(dirtyBottom, r.bottom());
    };
    GroupBox2->BeginQuietMoves();
    for (const TItemMove& m : moves) {
        const TItemPlace& p = m.after;
        TControl* w = widgetOfMove(p.item);
        if (!w) continue;
        const QPoint moved(int(int64_t(p.x) - m.before.x), int(int64_t(p.y) - m.before.y));
        const bool resized = p.item.isBlock() && (m.before.width != p.width || m.before.height != p.height);
        const QRect was = w->BoundsRect();
        const int width = p.item.isBlock() ? viewplace::tileSide(p.width) : w->Width();
        const int height = p.item.isBlock() ? viewplace::tileSide(p.height) : w->Height();
        w->SetBounds(viewplace::viewPlace(p.x, h), viewplace::viewPlace(p.y, v), width, height);
        if (!w->Visible()) continue;
        movingInView += meets(was, view);
        addDirty(was);
        addDirty(w->BoundsRect());
        // The widget's own move, which a far place may have clamped.
        const QPoint shown = w->BoundsRect().topLeft() - was.topLeft();
        const bool asRecorded = !resized && shown == moved;
        if (first) alike = asRecorded ? std::optional<QPoint>(shown) : std::nullopt;
        else if (alike && (!asRecorded || *alike != shown)) alike.reset();
        first = false;
    }
    GroupBox2->EndQuietMoves();
    // The frame of the bounds of several moves with the picture only when
    // all of them move (a locked or hidden one out of view stays).
    auto frameMovesAlong = [&] {
        const TSelectionSet& set = selectedSet();
        if (set.size() < 2) return true;
        int moving = 0;
        for (const TItemMove& m : moves) moving += set.contains(m.after.item);
        return moving >= set.size();
    };
    if (alike && movingInView == shownInView && !alike->isNull() && frameMovesAlong() && showMovedAlike(*alike)) {
        selectionMoved(false);  // the outlines moved with the picture
        return;
    }
    // One area: many small ones cost Qt more than the rectangle around them.
    if (dirtyLeft <= dirtyRight) GroupBox2->updateClient(QRect(QPoint(dirtyLeft, dirtyTop), QPoint(dirtyRight, dirtyBottom)));
    selectionMoved();
}

bool TForm1::showMovedAlike(QPoint by) {
    QWidget* w = GroupBox2->widget();
    // A snapping drag's guide lines come and go where they were asked to
    // be painted before the picture moved: all of it is painted instead.
    if (!canvasViewport->view().snapLines.empty()) return false;
    const QPointF exact = QPointF(by) * canvasViewport->view().zoom;
    const QPoint pixels = exact.toPoint();
    if (QPointF(pixels) != exact || std::abs(pixels.x()) >= w->width() || std::abs(pixels.y()) >= w->height()) return false;
    // What keeps to the background moved with the picture: it is painted
    // again where it was moved to and where it belongs.
    const QRegion fixed = canvasViewport->overlayArea();
    canvasViewport->showScrolledCanvas(by, true);
    if (!fixed.isEmpty()) w->update(fixed + fixed.translated(pixels));
    return true;
}

bool TForm1::beginGroupDrag(const TItemRef& pressed, TControl* widget, int X, int Y) {
    if (selectedSet().size() < 2 || !selectedSet().contains(pressed) || !isMovableItem(pressed)) return false;
    std::vector<TItemPlace> start = movableSelection();
    if (start.size() < 2) return false;
    heldStep.reset();
    std::vector<TItemRef> dragged;
    dragged.reserve(start.size());
    for (const TItemPlace& p : start) dragged.push_back(p.item);
    heldStep = std::make_unique<TEditStep>(*this, TStepKind::DragItems, std::move(dragged));
    // The press names the item the properties windows act on, as a press
    // on one item does; the selection stays.
    pressItem(pressed, true);
    (pressed.isBlock() ? isAcceptBtnDrag : isAcceptDrag) = true;
    const QHash<int64_t, TControl*> widgets = canvasItems->widgetsByKey();
    TGroupDrag d;
    d.widgets.reserve(start.size());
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
    canvasViewport->beginSnapping(widget, true);
    canvasViewport->showStatus();
    return true;
}

void TForm1::moveGroupDrag(TShiftState Shift, int X, int Y) {
    TGroupDrag& d = *groupDrag;
    if (!d.pressed) return;
    // The pointer's way from the press moves the bounds of the items; the
    // bounds snap as one item would.
    const QPoint pointer = d.pressed->BoundsRect().topLeft() + QPoint(X, Y);
    const QRect proposed = d.startBounds.translated(pointer - d.pressAt);
    const QPoint by = canvasViewport->snappedPlace(proposed, Shift) - d.startBounds.topLeft();
    std::vector<TItemPlace> places = d.start;
    for (TItemPlace& p : places) {
        p.x = clamp32(int64_t(p.x) + by.x());
        p.y = clamp32(int64_t(p.y) + by.y());
    }
    placeItems(places, d.widgets);
}

void TForm1::nudgeSelection(uint16_t key, TShiftState Shift) {
    std::vector<TItemPlace> places = movableSelection();
    if (places.empty()) return;
    const int step = canvasViewport->nudgeStep(Shift);
    const QPoint by = key == 'W' ? QPoint(0, -step) : key == 'S' ? QPoint(0, step) : key == 'A' ? QPoint(-step, 0) : QPoint(step, 0);
    const int runKey = selectionKey(places);
    for (TItemPlace& p : places) {
        p.x = clamp32(int64_t(p.x) + by.x());
        p.y = clamp32(int64_t(p.y) + by.y());
    }
    // A run of nudges of the same items is one step.
    moveAsStep(TStepKind::NudgeItems, runKey, places);
}

void TForm1::deleteSelection(bool cut) {
    const std::vector<TItemRef> items = selectedItems();
    if (items.empty()) return;
    const bool one = items.size() == 1;
    const TStepKind kind = cut ? TStepKind::Cut
                           : one ? (items[0].isBlock() ? TStepKind::DeleteBlock : TStepKind::DeleteTile)
                                 : TStepKind::DeleteItems;
    TEditStep step(*this, kind);
    // A properties window of an item that goes is closed, as its own delete
    // command closes it.
    auto deleted = [&](const TControl* w, bool block) {
        return w && std::find(items.begin(), items.end(), block ? TItemRef::block(w->Tag()) : TItemRef::tile(w->Tag())) != items.end();
    };
    if (deleted(selectImg(), false)) frm_PicsAdjust->Hide();
    if (deleted(selectBtn(), true)) frm_LogicTileAdjust->Hide();
    // As the properties windows delete one: the widget goes, the record
    // stays with its flag of existence cleared.
    TItemsRemoval removal;
    model->removeItems(items, &removal);
    if (cut) step.record<TCutItemsCommand>(std::move(removal));
    else step.record<TDeleteItemsCommand>(std::move(removal));
    clearSelection();
}
