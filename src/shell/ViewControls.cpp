// The controls of the canvas view: the device, grid and snapping row of the
// design page, the fit button and the status line under the canvas; the
// canvas's own overlay and mouse are the viewport's (canvas/CanvasViewport.h).
#include <QLabel>
#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>

#include "shell/MainFrm.h"
#include "toolkit/widgets/Build.h"

void TForm1::createViewControls() {
    lab_device = CreateLabel(this, TabSheet5, "lab_device", 8, 58, QStringLiteral("设备"));
    cmb_device = CreateControl<TComboBox>(this, TabSheet5, "cmb_device", 36, 54, 168, 22);
    cmb_device->comboBox()->setEditable(false);
    // The names are longer than the box: the list opens as wide as they are.
    cmb_device->comboBox()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QObject::connect(cmb_device->comboBox(), &QComboBox::activated, this, [this](int) { cmb_deviceChange(cmb_device); });

    chb_showGrid = CreateControl<TCheckBox>(this, TabSheet5, "chb_showGrid", 212, 56, 76, 20, QStringLiteral("显示网格"));
    chb_showGrid->OnClick = [this](TObject* s) { chb_showGridClick(s); };
    cmb_gridStep = CreateControl<TComboBox>(this, TabSheet5, "cmb_gridStep", 288, 54, 52, 22);
    cmb_gridStep->SetItems({"5", "8", "10", "16", "20", "25", "32", "50", "64", "100"});
    cmb_gridStep->SetItemIndex(2);
    cmb_gridStep->comboBox()->lineEdit()->setValidator(new QIntValidator(1, 1000, cmb_gridStep->comboBox()));
    cmb_gridStep->SetHint(QStringLiteral("网格间距（像素）"));
    QObject::connect(cmb_gridStep->comboBox(), &QComboBox::currentTextChanged, this,
                     [this](const QString&) { cmb_gridStepChange(cmb_gridStep); });

    chb_snap = CreateControl<TCheckBox>(this, TabSheet5, "chb_snap", 348, 56, 50, 20, QStringLiteral("吸附"));
    chb_snap->SetHint(QStringLiteral("拖动时对齐其他图块、屏幕和背景的边与中线及设备安全区的边；按住Alt暂停吸附"));
    chb_snap->OnClick = [this](TObject* s) { chb_snapClick(s); };
    btn_fitView = CreateControl<TButton>(this, TabSheet5, "btn_fitView", 402, 53, 76, 25, QStringLiteral("适合窗口"));
    btn_fitView->OnClick = [this](TObject* s) { btn_fitViewClick(s); };

    lab_canvasStatus = CreateLabel(this, Panel2, "lab_canvasStatus", 6, 667, QString());
    // As wide as the canvas (set with its layout): measuring the text on
    // every move of a drag would cost more than the move.
    lab_canvasStatus->SetAutoSize(false);
    // It paints its own background: a new text then repaints the line alone,
    // not the panels beneath it.
    lab_canvasStatus->label()->setAutoFillBackground(true);
}
