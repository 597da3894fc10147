#pragma once
// The custom UI block properties window: position, size and name of the
// selected block; it can also delete the block.
#include "toolkit/widgets/ComCtrls.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/ExtCtrls.h"
#include "toolkit/widgets/Forms.h"
#include "toolkit/widgets/StdCtrls.h"

class TDesignModel;
class TItemEditorHost;
struct TItemRef;

class TFrm_LogicTileAdjust : public TForm {
    Q_OBJECT
public:
    // A tool window of `owner`, editing the design of `model`; `host` runs
    // its changes as steps.
    TFrm_LogicTileAdjust(TComponent* owner, TDesignModel& model, TItemEditorHost& host);
    // Fills the window for the pressed block and shows it.
    void openForBlock(const TItemRef& block);

    TLabel* Label1 = nullptr;
    TEdit* txt_XPos = nullptr;
    TLabel* Label2 = nullptr;
    TEdit* txt_YPos = nullptr;
    TButton* btn_SavePos = nullptr;
    TLabel* lab_realX = nullptr;
    TLabel* lab_realY = nullptr;
    TEdit* txtReName = nullptr;
    TButton* btnReName = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label4 = nullptr;
    TTrackBar* trBar_Width = nullptr;
    TLabel* lab_width = nullptr;
    TLabel* Label5 = nullptr;
    TTrackBar* trBar_Height = nullptr;
    TLabel* lab_height = nullptr;
    TLabel* Label3 = nullptr;
    TCheckBox* chb_customLogic = nullptr;
    TComboBox* cmb_logicSt = nullptr;
    TButton* btn_SaveLogicSt = nullptr;
    TButton* btn_Del = nullptr;
    TButton* btn_Hide = nullptr;

    void btn_SavePosClick(TObject* Sender);
    void trBar_WidthChange(TObject* Sender);
    void trBar_HeightChange(TObject* Sender);
    void btnReNameClick(TObject* Sender);
    void btn_DelClick(TObject* Sender);
    void btn_HideClick(TObject* Sender);
    void chb_customLogicClick(TObject* Sender);
    void btn_SaveLogicStClick(TObject* Sender);

private:
    void createControls();

private:
    TDesignModel& model_;
    TItemEditorHost& host_;
};
