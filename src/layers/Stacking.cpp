// Stacking the picture tiles by layer.
#include <vector>

#include "core/MainFrm.h"
#include "layers/StackOrder.h"

void TForm1::orderImgs() {
    TGroupBox* canvas = GroupBox2;
    // Live, shown picture tiles take part; hidden widgets of deleted tiles
    // and the blocks do not.
    auto takingPart = [&](TControl* c) -> TImage* {
        auto* img = qobject_cast<TImage*>(c);
        if (!img) return nullptr;
        const TImgTileData* rec = recordOf(img);
        return rec && rec->isExist && rec->isVisible ? img : nullptr;
    };

    int n = 0;
    for (int i = 0; i < canvas->ControlCount(); ++i)
        if (takingPart(canvas->Controls(i))) ++n;

    // The taking part in their present order, back to front, numbered by
    // their place in `widgets` (nothing changes a level while this runs).
    std::vector<TImage*> widgets;
    std::vector<int64_t> list;
    widgets.reserve(size_t(n));
    list.reserve(size_t(n));
    for (int i = 0; i < canvas->ControlCount(); ++i)
        if (TImage* img = takingPart(canvas->Controls(i))) {
            list.push_back(stacking::entry(recordOf(img)->level, uint32_t(widgets.size())));
            widgets.push_back(img);
        }
    auto widget = [&](int64_t entry) { return widgets[stacking::numberOf(entry)]; };
    stacking::sortBackToFront(list);

    // Positions before j already hold the first j entries, so each widget
    // only moves towards the back; the rest end up in front, as they were.
    canvas->BeginRestack();
    for (int j = 0; j < n; ++j) canvas->SetChildOrder(widget(list[size_t(j)]), j);
    canvas->EndRestack();
}
