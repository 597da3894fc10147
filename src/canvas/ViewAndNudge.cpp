// The view: sizes, scrolling, the splitter, keyboard nudging, block visibility.
#include "core/MainFrm.h"

void TForm1::btn_createScreenClick(TObject*) {}
void TForm1::btn_createMapSizeClick(TObject*) {}
void TForm1::SBar_HMapViewChange(TObject*) {}
void TForm1::SBar_VMapViewChange(TObject*) {}
void TForm1::Splitter1Moved(TObject*) { canvasLayoutRule(); }
void TForm1::FormKeyDown(TObject*, uint16_t&, TShiftState) {}
void TForm1::btn_OpenKeyPadAdjustClick(TObject*) {}
void TForm1::btn_logicVisibleClick(TObject*) {}
