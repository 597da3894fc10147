// The preview of a device over the canvas and the export for a device: the
// two lists of devices, the presses in the preview, and the moves it refuses.
#include <QComboBox>

#include "canvas/CanvasPreview.h"
#include "canvas/CanvasViewport.h"
#include "canvas/DeviceStrip.h"
#include "shell/EditStep.h"
#include "shell/MainFrm.h"
#include "toolkit/widgets/Build.h"

namespace {
// Connects the device preview with the window: it builds the two device lists and the strip, and
// hands the preview its view of the canvas through hooks. Presses in the preview come back through
// a hook and change the selection, while drags and nudge keys are refused with a message in the
// status label. createCanvasPreview has to run after canvasViewport exists and before
// fillDeviceLists, which gives the preview, the strip and the export list the same devices in the
// same order.
const QString kNoMoveInPreview = QStringLiteral("预览中不能移动图块，请在“预览设备”中选“设计尺寸”后再移动");
constexpr uint16_t kLeft = 37, kDown = 40;
}  // namespace

void TForm1::createCanvasPreview() {
    lab_previewDevice = CreateLabel(this, TabSheet5, "lab_previewDevice", 300, 80, QStringLiteral("预览设备"));
    cmb_previewDevice = CreateControl<TComboBox>(this, TabSheet5, "cmb_previewDevice", 356, 77, 128, 20);
    cmb_previewDevice->comboBox()->setEditable(false);
    cmb_previewDevice->comboBox()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    TCanvasPreview::THooks hooks;
    hooks.zoom = [this] { return canvasViewport->view().zoom; };
    hooks.scroll = [this] { return QPoint(SBar_HMapView->Position(), SBar_VMapView->Position()); };
    hooks.blocksShown = [this] { return isLogicVisible; };
    hooks.pressed = [this](std::optional<TItemRef> item, Qt::KeyboardModifiers mods) { pressInPreview(item, mods); };
    hooks.dragRefused = [this] { refusePreviewMove(); };
    hooks.deviceChanged = [this] {
        // The strip is created after the preview that holds this hook, so it may not be there yet
        // when a device change is reported.
        if (deviceStrip) deviceStrip->setPreviewed(canvasPreview->previewed());
        canvasViewport->showStatus();
    };
    canvasPreview = new TCanvasPreview(*model, GroupBox2->widget(), cmb_previewDevice, std::move(hooks));
    canvasViewport->setPreview(canvasPreview);
    deviceStrip = new TDeviceStrip(*model, [this] { return isLogicVisible; }, [this](int i) { canvasPreview->preview(i); },
                                   window());
    window()->addDockWidget(Qt::BottomDockWidgetArea, deviceStrip);
    deviceStrip->hide();

    lab_exportDevice = CreateLabel(this, Panel2, "lab_exportDevice", 568, 107, QStringLiteral("输出设备"));
    cmb_exportDevice = CreateControl<TComboBox>(this, Panel2, "cmb_exportDevice", 620, 104, 117, 21);
    cmb_exportDevice->comboBox()->setEditable(false);
    cmb_exportDevice->comboBox()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmb_exportDevice->SetHint(QStringLiteral("输出该设备上的位置和大小（设备像素）"));
}

void TForm1::fillDeviceLists() {
    const std::vector<TDeviceProfile>& devices = canvasViewport->view().devices;
    canvasPreview->setDevices(devices);
    deviceStrip->setDevices(devices);
    // Copied from the preview's list, so setDevices on the preview has to come first. Both lists
    // thus have the same entries, and exportDevice can look up its choice in the preview's
    // devices.
    cmb_exportDevice->SetItems(cmb_previewDevice->Items());
    cmb_exportDevice->SetItemIndex(0);
}

const TDeviceProfile* TForm1::exportDevice() const {
    // Entry 0 stands for no device, so entry 3 is devices[2]; entry 0, no choice (-1) and a
    // missing list all give null.
    const int i = cmb_exportDevice ? cmb_exportDevice->ItemIndex() - 1 : -1;
    const auto& devices = canvasPreview->devices();
    return i >= 0 && i < int(devices.size()) ? &devices[size_t(i)] : nullptr;
}

void TForm1::pressInPreview(std::optional<TItemRef> item, Qt::KeyboardModifiers mods) {
    heldStep.reset();
    GroupBox2->SetFocus();  // the keys of the canvas (Delete, Esc) go on working
    if (!item) {
        // A Ctrl press that misses every item keeps the selection, so that a slip while gathering
        // several does not lose them.
        if (!(mods & Qt::ControlModifier)) clearSelection();
        return;
    }
    if (mods & Qt::ControlModifier) toggleSelected(*item);
    else pressItem(*item, selectedSet().contains(*item));
}

void TForm1::refusePreviewMove() { lab_canvasStatus->SetCaption(kNoMoveInPreview); }

bool TForm1::previewRefusesKey(uint16_t key) {
    // False lets the key go on to its usual handling; true means it was refused here and has to
    // stop.
    if (!canvasPreview || !canvasPreview->active() || focusKeepsKeys() || selectedItems().empty()) return false;
    // The letters count as a nudge only while nudging by them is switched on, the arrows only
    // while the canvas has the keyboard. Other keys pass even in the preview.
    const bool nudge = (key == 'W' || key == 'A' || key == 'S' || key == 'D') && isOpenKeyPadAdjust;
    const bool arrow = key >= kLeft && key <= kDown && canvasHasKeyboard();
    if (!nudge && !arrow) return false;
    refusePreviewMove();
    return true;
}
