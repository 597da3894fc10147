// Loading a project file set.
#include "core/MainFrm.h"

void TForm1::btn_loadMapClick(TObject*) {}
void TForm1::loaddb(const QString&, uint8_t*) {}
void TForm1::loadRes(const QString&) {}
void TForm1::loadLevel(const QString&) {}
void TForm1::loadEx(const QString&) {}
void TForm1::createLoadImg() {}
