// Moving layers up, down, to the top and to the bottom.
#include "core/MainFrm.h"

void TForm1::btn_upMapLevelClick(TObject*) {}
void TForm1::btn_downMapLevelClick(TObject*) {}
void TForm1::btn_topMapLevelClick(TObject*) {}
void TForm1::btn_bottomMapLevelClick(TObject*) {}
