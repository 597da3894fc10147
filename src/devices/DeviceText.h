#pragma once
// A device named on a command line: a profile of the list by its name, or a
// screen given by its size and safe margins, "2436x1125:132,0,132,63" (left,
// top, right, bottom; none: all safe).
#include <QString>
#include <optional>
#include <vector>

#include "devices/DeviceProfiles.h"

// The size form of a profile: "WxH", and ":left,top,right,bottom" when it
// has margins.
QString deviceSizeText(const TDeviceProfile& device);

// A screen in that form, named by the text as given; nothing when the text
// is none, `why` then says what is wrong. Sizes and margins within the
// bounds of a device file's.
std::optional<TDeviceProfile> parseDeviceSize(const QString& text, QString* why = nullptr);

// The profile of the list named so, else the screen the text gives.
std::optional<TDeviceProfile> findDevice(const std::vector<TDeviceProfile>& list, const QString& text,
                                         QString* why = nullptr);

// The device file in the editor's own configuration folder (named after the
// editor), found without the application object (the tool has none).
QString editorDevicesPath();
