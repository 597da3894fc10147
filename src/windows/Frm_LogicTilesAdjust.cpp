#include "windows/Frm_LogicTilesAdjust.h"

TFrm_LogicTileAdjust::TFrm_LogicTileAdjust(TComponent* AOwner) : TForm(AOwner, ToolWindow) {}

void TFrm_LogicTileAdjust::openForBlock(TButton*) {}
