#pragma once
// The custom UI block properties window: position, size and name of the
// selected block; it can also delete the block.
#include "toolkit/widgets/ComCtrls.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/ExtCtrls.h"
#include "toolkit/widgets/Forms.h"
#include "toolkit/widgets/StdCtrls.h"

class TForm1;
class TDesignModel;

class TFrm_LogicTileAdjust : public TForm {
    Q_OBJECT
public:
    // The window of the main window `editor`, editing the design of `model`.
    TFrm_LogicTileAdjust(TForm1& editor, TDesignModel& model);
    // Fills the window for the pressed widget and shows it.
    void openForBlock(TButton* widget);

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
    TForm1& editor_;
    TDesignModel& model_;
};
