#pragma once
// The picture tile properties window: position, layer number, name and
// picture of the selected picture tile; it can also delete the tile.
#include "toolkit/widgets/ComCtrls.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/ExtCtrls.h"
#include "toolkit/widgets/Forms.h"
#include "toolkit/widgets/StdCtrls.h"

class TDesignModel;
class TItemEditorHost;
struct TItemRef;

struct TImgTileData;

class TFrm_PicsAdjust : public TForm {
    Q_OBJECT
public:
    // A tool window of `owner`, editing the design of `model`; `host` runs
    // its changes as steps and takes in replacing pictures.
    TFrm_PicsAdjust(TComponent* owner, TDesignModel& model, TItemEditorHost& host);
    // Fills the window for the pressed tile and shows it.
    void openForTile(const TItemRef& tile);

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
    // "保存并更换图片" once its step is open.
    void replacePicture();

private:
    TDesignModel& model_;
    TItemEditorHost& host_;
};
