#pragma once
// The picture tile properties window: position, layer number, name and
// picture of the selected picture tile; it can also delete the tile.
#include "toolkit/widgets/ComCtrls.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/ExtCtrls.h"
#include "toolkit/widgets/Forms.h"
#include "toolkit/widgets/StdCtrls.h"

class TForm1;
class TDesignModel;

struct TImgTileData;

class TFrm_PicsAdjust : public TForm {
    Q_OBJECT
public:
    // The window of the main window `editor`, editing the design of `model`.
    TFrm_PicsAdjust(TForm1& editor, TDesignModel& model);
    // Fills the window for the pressed widget and shows it.
    void openForTile(TImage* widget);

    TLabel* Label1 = nullptr;
    TEdit* txt_XPos = nullptr;
    TLabel* Label2 = nullptr;
    TEdit* txt_YPos = nullptr;
    TButton* btn_SavePos = nullptr;
    TLabel* Label4 = nullptr;
    TEdit* txt_level = nullptr;
    TButton* btn_SaveLevel = nullptr;
    TLabel* Label6 = nullptr;
    TEdit* txtRename = nullptr;
    TButton* btnRename = nullptr;
    TLabel* Label5 = nullptr;
    TEdit* txt_imgPath = nullptr;
    TButton* btn_SavePic = nullptr;
    TLabel* lab_realX = nullptr;
    TLabel* lab_realY = nullptr;
    TLabel* Label3 = nullptr;
    TCheckBox* chb_customLogic = nullptr;
    TComboBox* cmb_logicSt = nullptr;
    TButton* btn_SaveLogicSt = nullptr;
    TButton* btn_Del = nullptr;
    TButton* btn_Hide = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;

    void btn_SavePosClick(TObject* Sender);
    void btn_SaveLevelClick(TObject* Sender);
    void btnRenameClick(TObject* Sender);
    void btn_SavePicClick(TObject* Sender);
    void btn_DelClick(TObject* Sender);
    void btn_HideClick(TObject* Sender);
    void chb_customLogicClick(TObject* Sender);
    void btn_SaveLogicStClick(TObject* Sender);

private:
    void createControls();

private:
    TForm1& editor_;
    TDesignModel& model_;
};
