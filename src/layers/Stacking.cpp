// Stacking the picture tiles by layer.
#include <vector>

#include "core/MainFrm.h"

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

    // The taking part in their present order, back to front. Each entry
    // packs its widget's level (the high half; nothing changes a level while
    // this runs) with the widget's place in `widgets` (the low half): one
    // word per entry keeps the quadratic sort close to a sort of bare keys.
    std::vector<TImage*> widgets;
    std::vector<int64_t> list;
    widgets.reserve(size_t(n));
    list.reserve(size_t(n));
    for (int i = 0; i < canvas->ControlCount(); ++i)
        if (TImage* img = takingPart(canvas->Controls(i))) {
            list.push_back(int64_t(recordOf(img)->level) * (int64_t(1) << 32) + int64_t(widgets.size()));
            widgets.push_back(img);
        }
    auto level = [](int64_t entry) { return int32_t(entry >> 32); };
    auto widget = [&](int64_t entry) { return widgets[size_t(entry & 0xFFFFFFFF)]; };

    // Largest level first. This exact exchange sort decides which of two
    // overlapping tiles of one layer ends up in front, so keep its loops.
    for (int j = 0; j < n - 1; ++j)
        for (int k = j + 1; k < n; ++k)
            if (level(list[size_t(j)]) < level(list[size_t(k)])) std::swap(list[size_t(j)], list[size_t(k)]);

    // Positions before j already hold the first j entries, so each widget
    // only moves towards the back; the rest end up in front, as they were.
    canvas->BeginRestack();
    for (int j = 0; j < n; ++j) canvas->SetChildOrder(widget(list[size_t(j)]), j);
    canvas->EndRestack();
}
