// Selecting and dragging tiles with the mouse.
#include "core/MainFrm.h"

// Each of these mouse handlers has an empty body, so a press, move or release that arrives here
// changes no tile or block.
void TForm1::imgMouseDown(TObject*, TMouseButton, TShiftState, int, int) {}
void TForm1::imgMouseMove(TObject*, TShiftState, int, int) {}
void TForm1::ImgMouseUp(TObject*, TMouseButton, TShiftState, int, int) {}
void TForm1::btnMouseDown(TObject*, TMouseButton, TShiftState, int, int) {}
void TForm1::btnMouseMove(TObject*, TShiftState, int, int) {}
void TForm1::btnMouseUp(TObject*, TMouseButton, TShiftState, int, int) {}
