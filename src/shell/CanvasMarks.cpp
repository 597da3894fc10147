// Locks and hidden layers on the canvas: hidden tiles are not shown, locked
// items let the mouse through to what lies beneath them.
#include "shell/MainFrm.h"
#include "layers/LayerManager.h"
#include "model/MarksTexts.h"
#include "toolkit/ViewPlace.h"

bool TForm1::isLocked(const TImage* img) const {
    const TImgTileData* r = recordOf(img);
    return r && (doc().marks.tileLocked(img->Tag() + 1) || doc().marks.layer(r->level).locked);
}

bool TForm1::isLocked(const TButton* btn) const {
    return btn && doc().marks.blockLocked(btn->Tag() + 1);
}

bool TForm1::isLockedItem(const TItemRef& item) const {
    const int k = item.tag + 1;
    if (item.isBlock()) return doc().marks.blockLocked(k);
    return doc().marks.tileLocked(k) ||
           (TImgTileTable::inRange(k) && doc().marks.layer(doc().imgTileData[k].level).locked);
}

bool TForm1::isOnHiddenLayer(const TImgTileData& r) const { return doc().marks.layer(r.level).hidden; }

void TForm1::showViewMarks() {
    const int h = SBar_HMapView->Position(), v = SBar_VMapView->Position();
    for (TControl* c : GroupBox2->graphicChildren()) {
        auto* img = qobject_cast<TImage*>(c);
        const TImgTileData* r = recordOf(img);
        // Widgets of deleted tiles stay hidden as they are.
        if (!r || !r->isExist) continue;
        const bool shown = !isOnHiddenLayer(*r);
        if (shown && !img->Visible() && r->isVisible) {
            // Hidden, it may have missed a scroll or an undo's placing.
            img->SetBounds(viewplace::viewPlace(r->x, h), viewplace::viewPlace(r->y, v), img->Width(), img->Height());
        }
        img->SetVisible(shown);
        img->SetPassesMouse(isLocked(img));
    }
    for (TControl* c : GroupBox2->windowedChildren())
        if (auto* btn = qobject_cast<TButton*>(c)) btn->SetPassesMouse(isLocked(btn));
    // Also for marks read into the document whole, as a load does.
    layerManager->showMarks();
}

bool TForm1::mayPlaceOnCurrentLayer() {
    const TLayerMarks current = doc().marks.layer(doc().nowSelectLevel);
    if (current.hidden) {
        ShowMessage(marksTexts::kLayerHiddenNoPlace);
        return false;
    }
    if (current.locked) {
        ShowMessage(marksTexts::kLayerLockedNoPlace);
        return false;
    }
    return true;
}
