// The coordinate export command.
#include "core/MainFrm.h"

void TForm1::btnOutputPostionClick(TObject*) {}
