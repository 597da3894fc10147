// Stacking the picture tiles by layer.
#include <vector>

#include "core/MainFrm.h"

void TForm1::orderImgs() {
    TGroupBox* canvas = GroupBox2;
    auto recordOf = [this](const TControl* c) -> const TImgTileData* {
        const int k = c->Tag() + 1;
        return TImgTileTable::inRange(k) ? &imgTileData[k] : nullptr;
    };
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

    // The taking part in their present order, back to front, each with its
    // level (which nothing changes while this runs).
    struct Entry {
        int16_t level;
        TImage* widget;
    };
    std::vector<Entry> list;
    list.reserve(size_t(n));
    for (int i = 0; i < canvas->ControlCount(); ++i)
        if (TImage* img = takingPart(canvas->Controls(i))) list.push_back({recordOf(img)->level, img});

    // Largest level first. This exact exchange sort decides which of two
    // overlapping tiles of one layer ends up in front, so keep its loops.
    for (int j = 0; j < n - 1; ++j)
        for (int k = j + 1; k < n; ++k)
            if (list[size_t(j)].level < list[size_t(k)].level) std::swap(list[size_t(j)], list[size_t(k)]);

    // Positions before j already hold the first j entries, so each widget
    // only moves towards the back; the rest end up in front, as they were.
    for (int j = 0; j < n; ++j) canvas->SetChildOrder(list[size_t(j)].widget, j);
}
