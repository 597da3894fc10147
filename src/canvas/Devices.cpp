// The device list: a profile fills the screen size boxes and sets the screen
// size as the button beside them does, so it is one undoable step and the
// project keeps only the size.
#include <algorithm>

#include "canvas/DeviceProfiles.h"
#include "core/MainFrm.h"

namespace {
const QString kOwnScreen = QStringLiteral("自定义屏幕");
const QString kBrokenList = QStringLiteral("设备列表文件有误，已改用内置设备列表：\n");
}  // namespace

void TForm1::loadDeviceProfiles() {
    const QString path = userDevicesPath();
    TDeviceList list = loadDevices(path);
    canvasView.devices = std::move(list.devices);
    canvasView.device = -1;
    QStringList names{kOwnScreen};
    for (const TDeviceProfile& d : canvasView.devices) names << d.name;
    cmb_device->SetItems(names);
    cmb_device->SetItemIndex(0);
    syncDeviceChoice();
    if (list.broken) ShowMessage(kBrokenList + path + u'\n' + list.error);
}

void TForm1::syncDeviceChoice() {
    if (!cmb_device || canvasView.devices.empty() || shownDevice()) return;
    // The screen size changed by other means (typed, undone, loaded): the
    // list shows the first profile of that size, or none.
    const auto& list = canvasView.devices;
    const auto same = std::find_if(list.begin(), list.end(),
                                   [&](const TDeviceProfile& d) { return d.width == doc().ScreenW && d.height == doc().ScreenH; });
    canvasView.device = same == list.end() ? -1 : int(same - list.begin());
    cmb_device->SetItemIndex(canvasView.device + 1);
}

void TForm1::cmb_deviceChange(TObject*) {
    const int i = cmb_device->ItemIndex() - 1;
    canvasView.device = i;
    if (i >= 0 && i < int(canvasView.devices.size())) {
        const TDeviceProfile& d = canvasView.devices[size_t(i)];
        txt_screenW->SetText(QString::number(d.width));
        txt_screenH->SetText(QString::number(d.height));
        btn_createScreenClick(btn_createScreen);
    }
    canvasOverlayChanged();
}
