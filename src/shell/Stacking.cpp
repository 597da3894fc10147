// Stacking the picture tiles by layer.
#include "core/MainFrm.h"

void TForm1::orderImgs() { model->restackTiles(); }
