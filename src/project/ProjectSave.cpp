// Saving the project file set.
#include "core/MainFrm.h"

void TForm1::btn_saveMapClick(TObject*) {}
void TForm1::savedb(const QString&, const uint8_t*, int32_t) {}
