#pragma once
#include "toolkit/widgets/ComCtrls.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/ExtCtrls.h"
#include "toolkit/widgets/Forms.h"
#include "toolkit/widgets/StdCtrls.h"

class TFrm_PicsAdjust : public TForm {
    Q_OBJECT
public:
    explicit TFrm_PicsAdjust(TComponent* AOwner);
    // Fills the window for the pressed widget and shows it.
    void openForTile(TImage* widget);
};
