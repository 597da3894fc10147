// The device list: a profile fills the screen size boxes and sets the screen
// size as the button beside them does, so it is one undoable step and the
// project keeps only the size.
#include <algorithm>

#include "devices/DeviceProfiles.h"
#include "canvas/CanvasViewport.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/StdCtrls.h"

namespace {
const QString kOwnScreen = QStringLiteral("自定义屏幕");
const QString kBrokenList = QStringLiteral("设备列表文件有误，已改用内置设备列表：\n");
}  // namespace

void TCanvasViewport::loadDeviceProfiles() {
    const QString path = userDevicesPath();
    TDeviceList list = loadDevices(path);
    view_.devices = std::move(list.devices);
    view_.device = -1;
    QStringList names{kOwnScreen};
    for (const TDeviceProfile& d : view_.devices) names << d.name;
    w_.device->SetItems(names);
    w_.device->SetItemIndex(0);
    syncDeviceChoice();
    if (list.broken) ShowMessage(kBrokenList + path + u'\n' + list.error);
}

void TCanvasViewport::syncDeviceChoice() {
    if (!w_.device || view_.devices.empty() || shownDevice()) return;
    // The screen size changed by other means (typed, undone, loaded): the
    // list shows the first profile of that size, or none.
    const auto& list = view_.devices;
    const auto same = std::find_if(list.begin(), list.end(),
                                   [&](const TDeviceProfile& d) { return d.width == doc().ScreenW && d.height == doc().ScreenH; });
    view_.device = same == list.end() ? -1 : int(same - list.begin());
    w_.device->SetItemIndex(view_.device + 1);
}

void TCanvasViewport::deviceChosen() {
    const int i = w_.device->ItemIndex() - 1;
    view_.device = i;
    if (i >= 0 && i < int(view_.devices.size())) {
        const TDeviceProfile& d = view_.devices[size_t(i)];
        w_.screenW->SetText(QString::number(d.width));
        w_.screenH->SetText(QString::number(d.height));
        window_.setTypedScreenSize();
    }
    overlayChanged();
}
