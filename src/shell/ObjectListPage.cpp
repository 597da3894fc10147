// The object list's page and what choosing a row does on the canvas.
#include "shell/MainFrm.h"
#include "objects/ObjectList.h"
#include "objects/ObjectTexts.h"
#include "toolkit/ViewPlace.h"
#include "windows/Frm_LogicTilesAdjust.h"
#include "windows/Frm_PicAdjust.h"

// Puts the object list on its own resource page and carries its rows' actions out on the form. The
// callbacks lead to the setters for locks and hiding, and to the selection code below, which
// selects the chosen items, scrolls to the last one and may open its adjust window. Item numbers
// start at 1 while widget tags start at 0, so the widget look-ups subtract one.
void TForm1::createObjectList() {
    TabSheet6 = pageCtl_Res->AddPage(objectTexts::kPage);
    TabSheet6->SetName(QStringLiteral("TabSheet6"));
    TObjectListActions actions;
    actions.choose = [this](const std::vector<TItemRef>& items, bool open) { selectObjectsFromList(items, open); };
    actions.setLayerHidden = [this](int position, bool hidden) { setLayerHidden(position, hidden); };
    actions.setTileLocked = [this](int k, bool locked) { setTileLocked(k, locked); };
    actions.setBlockLocked = [this](int k, bool locked) { setBlockLocked(k, locked); };
    objectList = new TObjectList(this, *model, std::move(actions));
    objectList->SetName(QStringLiteral("lst_objects"));
    objectList->SetParent(TabSheet6);
    objectList->SetAlign(alClient);
}

// Returns null when no image carries the tag; tile 3 is the image tagged 2.
TImage* TForm1::tileWidget(int k) const {
    for (TControl* c : GroupBox2->graphicChildren())
        if (c->Tag() == k - 1)
            if (auto* img = qobject_cast<TImage*>(c)) return img;
    return nullptr;
}

TButton* TForm1::blockWidget(int k) const {
    // Blocks are sought among the windowed children, so a tile with the same tag cannot be taken
    // for one.
    for (TControl* c : GroupBox2->windowedChildren())
        if (c->Tag() == k - 1)
            if (auto* btn = qobject_cast<TButton*>(c)) return btn;
    return nullptr;
}

namespace {

// Scrolls the canvas so that the box (background pixels) comes into view,
// as far as the scroll ranges allow; a box in view stays where it is.
void bringIntoView(TForm1& f, const QRect& box) {
    // The visible area in the same background pixels as the box, so that the two can be compared.
    const QRect client = f.GroupBox2->fromClient(QRect(QPoint(0, 0), f.GroupBox2->BoundsRect().size()));
    auto follow = [](TScrollBar* bar, int from, int length, int viewStart, int viewLength) {
        const int p = bar->Position();
        const int shownFrom = p + viewStart, shownTo = shownFrom + viewLength;
        if (from >= shownFrom && from + length <= shownTo) return;
        // Its top-left corner near the view's, with a little room.
        constexpr int kRoom = 20;
        // With the bar at 0 and 400 pixels shown, a box from 500 to 550 moves it to 480, or to Max
        // if that is less. A box longer than the view never passes the test above, so its start is
        // shown.
        bar->SetPosition(std::clamp(from - viewStart - kRoom, bar->Min(), bar->Max()));
    };
    follow(f.SBar_HMapView, box.x(), box.width(), client.x(), client.width());
    follow(f.SBar_VMapView, box.y(), box.height(), client.y(), client.height());
}

}  // namespace

void TForm1::selectObjectsFromList(const std::vector<TItemRef>& items, bool open) {
    if (items.empty()) {
        clearSelection();
        return;
    }
    selectItems(items);
    const TItemRef last = items.back();
    // An item that is no longer live is neither scrolled to nor opened.
    if (!isLiveItem(last)) return;
    bringIntoView(*this, itemRect(last));
    if (!open) return;
    if (last.isBlock()) {
        // The cast gives null for a missing widget or one of another kind, and then no window
        // opens.
        if (qobject_cast<TButton*>(widgetOf(last))) frm_LogicTileAdjust->openForBlock(last);
    } else if (qobject_cast<TImage*>(widgetOf(last))) {
        frm_PicsAdjust->openForTile(last);
    }
}
