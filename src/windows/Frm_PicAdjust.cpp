#include "windows/Frm_PicAdjust.h"

TFrm_PicsAdjust::TFrm_PicsAdjust(TComponent* AOwner) : TForm(AOwner, ToolWindow) {}

void TFrm_PicsAdjust::openForTile(TImage*) {}
