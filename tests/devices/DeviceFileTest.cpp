// The user's device file is read by the rule of every file the editor
// opens: a regular file within its size, or the built-in list alone. Pipes,
// devices and huge files are refused at once, without waiting and without
// reading them; the largest file accepted loads every profile it lists.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "devices/DeviceProfiles.h"
#include "support/HostileFiles.h"

namespace {

QByteArray profile(int i) {
    return "{\"name\":\"设备 " + QByteArray::number(i) + "\",\"width\":" + QByteArray::number(100 + i % 900) +
           ",\"height\":50}";
}

// A device file of `count` profiles named "设备 N", padded with spaces to
// `size` bytes when given.
QByteArray profiles(int count, qint64 size = 0) {
    QByteArray json = "{\"devices\": [";
    for (int i = 0; i < count; ++i) json += (i ? "," : "") + profile(i);
    json += "]}";
    if (size > json.size()) json += QByteArray(size - json.size(), ' ');
    return json;
}

// How many profiles of profiles() fit into a file of the largest size.
int mostProfilesThatFit() {
    qint64 size = profiles(0).size();
    int n = 0;
    while (size + 1 + profile(n).size() <= kMaxDevicesFileBytes) size += 1 + profile(n++).size();
    return n;
}

class DeviceFile : public ::testing::Test {
protected:
    QString at(const QString& name) const { return dir.filePath(name); }
    void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QTemporaryDir dir;
};

TEST_F(DeviceFile, WhatIsNoRegularFileWithinTheSizeLeavesTheBuiltInList) {
    struct Case {
        const char* what;
        std::function<QString(const QString&)> make;
        const char* error;  // the start of what the message says
    };
    const Case cases[] = {
        {"a named pipe", [](const QString& p) { return hostile::makeFifo(p); }, "not a regular file"},
        {"a link to an endless device", [](const QString& p) { return hostile::linkTo(p, "/dev/zero"); },
         "not a regular file"},
        {"a folder", [](const QString& p) { return QDir().mkdir(p) ? p : QString(); }, "not a regular file"},
        {"a file of a gibibyte",
         [](const QString& p) {
             QFile f(p);
             return f.open(QIODevice::WriteOnly) && f.resize(qint64(1) << 30) ? p : QString();
         },
         "larger than"},
        {"100,000 profiles", [this](const QString& p) { write(p, profiles(100000)); return p; }, "larger than"},
        {"one byte over the size",
         [this](const QString& p) { write(p, profiles(10, kMaxDevicesFileBytes + 1)); return p; }, "larger than"},
    };
    const std::vector<TDeviceProfile> builtIn = builtInDevices();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.make(at(QString::fromUtf8(c.what)));
        ASSERT_FALSE(path.isEmpty());
        hostile::PipeWatchdog watchdog({path}, std::chrono::seconds(10));
        hostile::PeakMemory peak;
        const TDeviceList list = loadDevices(path);
        EXPECT_FALSE(watchdog.stop()) << "a named pipe was opened and waited for";
        EXPECT_TRUE(list.broken);
        EXPECT_TRUE(list.error.startsWith(QLatin1String(c.error))) << list.error.toStdString();
        EXPECT_EQ(list.devices, builtIn);
        if (peak.available()) {
            EXPECT_LT(peak.growthBytes(), 16 << 20);
        }
    }
}

TEST_F(DeviceFile, MissingFileOrDanglingLinkAddsNothingAndIsNoFault) {
    const QString dangling = hostile::linkTo(at("dangling.json"), "/nonexistent/devices.json");
    for (const QString& path : {at("missing.json"), dangling}) {
        SCOPED_TRACE(path.toStdString());
        const TDeviceList list = loadDevices(path);
        EXPECT_FALSE(list.broken);
        EXPECT_EQ(list.devices, builtInDevices());
    }
}

// The largest file accepted, full of profiles: every one is listed after the
// built-in ones, in its order, and a later profile of a name replaces the
// earlier one in its place.
TEST_F(DeviceFile, TheLargestFileAcceptedLoadsEveryProfile) {
    const int n = mostProfilesThatFit();
    ASSERT_GT(n, 10000);
    const QString path = at("devices.json");
    write(path, profiles(n, kMaxDevicesFileBytes));
    ASSERT_EQ(QFile(path).size(), kMaxDevicesFileBytes);
    const TDeviceList list = loadDevices(path);
    ASSERT_FALSE(list.broken) << list.error.toStdString();
    const size_t builtIn = builtInDevices().size();
    ASSERT_EQ(list.devices.size(), builtIn + size_t(n));
    for (int i : {0, 1, n / 2, n - 1}) {
        const TDeviceProfile& d = list.devices[builtIn + size_t(i)];
        EXPECT_EQ(d.name, QStringLiteral("设备 %1").arg(i));
        EXPECT_EQ(d.width, 100 + i % 900);
    }

    const QString first = builtInDevices().front().name;
    write(path, QStringLiteral(R"({"devices": [{"name": "a", "width": 10, "height": 10},
        {"name": "%1", "width": 20, "height": 20}, {"name": "a", "width": 30, "height": 30}]})")
                    .arg(first)
                    .toUtf8());
    const TDeviceList replaced = loadDevices(path);
    ASSERT_EQ(replaced.devices.size(), builtIn + 1);
    EXPECT_EQ(replaced.devices.front().width, 20);
    EXPECT_EQ(replaced.devices.back().name, QStringLiteral("a"));
    EXPECT_EQ(replaced.devices.back().width, 30);
}

}  // namespace
