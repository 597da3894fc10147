// Stacking the picture tiles by layer.
#include "shell/MainFrm.h"

void TForm1::orderImgs() { model->restackTiles(); }
