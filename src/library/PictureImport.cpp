// Importing pictures and the picture tree.
#include "core/MainFrm.h"
#include "library/Frm_PicShowPas.h"

void TForm1::btn_loadImgClick(TObject*) {}
void TForm1::tv_mapChange(TObject*, TTreeNode*) {}
void TForm1::tv_mapCustomDrawItem(TTreeView*, TTreeNode*, bool, TCustomDrawColors&, bool&) {}
void TForm1::tv_mapClick(TObject*) {}
void TForm1::tv_mapCustomDraw(TObject*) {}
void TForm1::previewPicture(int) {}
