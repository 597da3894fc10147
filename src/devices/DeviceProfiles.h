#pragma once
// The phone screens a design can be checked against: each a screen size in
// pixels and the margins that its notch, rounded corners and home indicator
// take away (the safe area lies inside them). The built-in list covers the
// common screens in landscape and portrait; the user's file in the
// configuration folder adds to it.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct TSafeInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const TSafeInsets&) const = default;
};

struct TDeviceProfile {
    QString name;
    int width = 0;
    int height = 0;
    TSafeInsets safe;
    bool operator==(const TDeviceProfile&) const = default;
};

std::vector<TDeviceProfile> builtInDevices();

// The profiles of a device file: {"devices": [{"name": "...", "width": 2400,
// "height": 1080, "safe": {"left": 90, "top": 0, "right": 0, "bottom": 0}}]}.
// Nothing when the text is no such list or any entry is incomplete or does
// not fit (a margin pair as wide as the screen); `error` then says why.
std::optional<std::vector<TDeviceProfile>> parseDevices(const QByteArray& json, QString* error = nullptr);

// The user's file is read only when it is a regular file of at most this
// many bytes: room for thousands of profiles, which no one lists by hand.
constexpr qint64 kMaxDevicesFileBytes = qint64(1) << 20;

struct TDeviceList {
    std::vector<TDeviceProfile> devices;
    bool broken = false;  // the user's file was there but unusable
    QString error;
};

// The built-in profiles followed by the user's; a user's profile of a
// name listed before it takes that one's place. A missing file adds
// nothing; a broken one (no regular file, larger than kMaxDevicesFileBytes,
// or no list of profiles) leaves the built-in list alone.
TDeviceList loadDevices(const QString& userFile);

// devices.json in the user's configuration folder for this program.
QString userDevicesPath();
