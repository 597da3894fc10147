#pragma once
// Steps shared by the layer commands.
#include <algorithm>

#include "core/MainFrm.h"

namespace layers {

inline const QString kNewLayerName = QStringLiteral("图层");
inline const QString kNoLayerSelected = QStringLiteral("未选择图层");

// Runs rule(level) for every live tile record and stores what it returns;
// deleted tiles keep the level they had.
template <class Rule>
void relevelLiveTiles(TForm1& form, Rule rule) {
    const int last = std::min<int>(form.imgTileCount, TImgTileTable::kLast);
    for (int k = TImgTileTable::kFirst; k <= last; ++k) {
        TImgTileData& rec = form.imgTileData[k];
        if (rec.isExist) rec.level = int16_t(rule(int(rec.level)));
    }
}

}  // namespace layers
