// The canvas as a view of the model's items: each live tile and block has a
// widget where its record says, stacked as the model stacks them.
#include <algorithm>

#include "core/MainFrm.h"
#include "toolkit/ViewPlace.h"

namespace {

const TPngImage* pictureOf(const TForm1& form, int16_t imgIndex) {
    return imgIndex >= 0 && imgIndex < form.imgLoadCount ? form.loadImages[imgIndex].imgByteData.get() : nullptr;
}

}  // namespace

void TForm1::showItems(const std::vector<TItemRef>& items) {
    using namespace viewplace;
    if (items.empty()) return;
    QHash<int64_t, TControl*> widgets = canvasWidgetsByKey();
    const int h = SBar_HMapView->Position(), v = SBar_VMapView->Position();
    bool created = false;
    for (const TItemRef& i : items) {
        TControl* w = widgets.value(i.key());
        if (!model->isLive(i)) {
            delete w;  // empties the selection that named it
            widgets.remove(i.key());
            continue;
        }
        if (i.isBlock()) {
            auto* btn = static_cast<TButton*>(w);
            if (!btn) {
                btn = createBlockWidget(i.tag);
                // Showing or hiding all blocks is a view choice of its own.
                btn->SetVisible(isLogicVisible);
            }
            const TLogicTileData& r = LogicTileData[i.tag + 1];
            btn->SetBounds(viewPlace(r.x, h), viewPlace(r.y, v), tileSide(r.width), tileSide(r.height));
            btn->SetCaption(model->blockCaption(i.tag));
            w = btn;
        } else {
            auto* img = static_cast<TImage*>(w);
            const TImgTileData& r = imgTileData[i.tag + 1];
            const TPngImage* picture = pictureOf(*this, r.imgIndex);
            if (!img) img = createTileWidget(i.tag, picture);
            else if (picture) img->AssignPicture(*picture);
            if (picture) {
                img->SetOutlineWhenEmpty(false);
                img->SetBounds(viewPlace(r.x, h), viewPlace(r.y, v), img->Width(), img->Height());
            } else {
                // Without its picture the tile still shows where it is and
                // can be pressed: an outlined box of the recorded size.
                img->SetOutlineWhenEmpty(true);
                img->SetBounds(viewPlace(r.x, h), viewPlace(r.y, v), tileSide(r.width), tileSide(r.height));
            }
            w = img;
        }
        if (!widgets.contains(i.key())) {
            widgets.insert(i.key(), w);
            created = true;
        }
    }
    if (created) showStack();
}

void TForm1::showStack() {
    const QHash<int64_t, TControl*> widgets = canvasWidgetsByKey();
    auto order = [&](const std::vector<int32_t>& tags, bool blocks, const std::vector<TControl*>& children) {
        std::vector<TControl*> wanted;
        wanted.reserve(tags.size());
        for (int32_t t : tags)
            if (TControl* c = widgets.value((blocks ? TItemRef::block(t) : TItemRef::tile(t)).key())) wanted.push_back(c);
        if (children.size() >= wanted.size() && std::equal(wanted.begin(), wanted.end(), children.begin())) return;
        // Positions before j already hold the first j, so each widget only
        // moves towards the back; anything else ends up in front.
        for (size_t j = 0; j < wanted.size(); ++j) GroupBox2->SetChildOrder(wanted[j], int(j));
    };
    GroupBox2->BeginRestack();
    order(model->tileStack(), false, GroupBox2->graphicChildren());
    order(model->blockStack(), true, GroupBox2->windowedChildren());
    GroupBox2->EndRestack();
}
