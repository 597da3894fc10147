#pragma once
// Texts shared by the layer commands.
#include "shell/MainFrm.h"

namespace layers {

inline const QString kNoLayerSelected = QStringLiteral("未选择图层");

}  // namespace layers
