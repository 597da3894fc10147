// The layer list: create, delete, rename, select.
#include "core/MainFrm.h"

void TForm1::renumberLevels() {}
void TForm1::btn_createNewMapLevelClick(TObject*) {}
void TForm1::btn_delNewMapLevelClick(TObject*) {}
void TForm1::btn_mapLevelRenameClick(TObject*) {}
void TForm1::tv_levelChange(TObject*, TTreeNode*) {}
