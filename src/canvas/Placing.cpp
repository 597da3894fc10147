// Placing picture tiles and custom UI blocks.
#include "core/MainFrm.h"

void TForm1::tv_mapDblClick(TObject*) {}
void TForm1::tv_logicAreaDblClick(TObject*) {}
