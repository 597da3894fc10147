#pragma once
// The devices of uipos: the ones the editor lists (built in, then the
// user's own device file of the editor), and --device NAME|WxH[:l,t,r,b].
#include <QString>
#include <optional>
#include <vector>

#include "devices/DeviceProfiles.h"

// The list; a device file of the user's that cannot be used is told of in
// err and left out, as the editor leaves it out.
std::vector<TDeviceProfile> toolDevices(QString& err);

// The device of the list so named, else the screen the size gives; nothing
// and what is wrong (for "uipos: ...") when it is neither.
std::optional<TDeviceProfile> deviceOption(const QString& text, const std::vector<TDeviceProfile>& list, QString& wrong);

// What `uipos devices` prints: a line per device, its size form, a tab and
// its name.
QString deviceListText(const std::vector<TDeviceProfile>& list);
