/*
 * Supplies the list of screens that designs are checked against, by merging a compiled-in table
 * with a JSON file of the user's. loadDevices starts from the built-in profiles, reads the file,
 * hands its bytes to parseDevices and merges the result by name once the whole text has parsed. A
 * bad entry therefore costs the user's entire file, while the built-in list stays usable. Trouble
 * comes back as values: parseDevices returns nothing and a reason, loadDevices sets the broken
 * flag beside the reason. Nothing is kept between calls, so each call builds its list anew.
 */
#include "devices/DeviceProfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <cmath>

#include "toolkit/RegularFile.h"

namespace {

// One row describes a screen in both positions: width and height are given for landscape and
// swapped for portrait, but the margins are spelled out twice because they do not simply rotate.
// An empty {} leaves all four margins at 0.
struct Screen {
    const char* kind;
    int width, height;  // landscape
    TSafeInsets landscape;
    TSafeInsets portrait;
};

// Pixels, not points: the margins of the system's safe area at the screen's
// own scale. Landscape with the notch on the left; the rounded corners and
// the home indicator give the margins of screens without a notch.
const Screen kScreens[] = {
    {"经典 3:2", 960, 640, {}, {}},
    {"16:9", 1136, 640, {}, {}},
    {"16:9", 1334, 750, {}, {}},
    {"16:9", 1280, 720, {}, {}},
    {"16:9 全高清", 1920, 1080, {}, {}},
    {"刘海屏", 1792, 828, {88, 0, 88, 42}, {0, 96, 0, 68}},
    {"刘海屏", 2436, 1125, {132, 0, 132, 63}, {0, 132, 0, 102}},
    {"刘海屏", 2532, 1170, {141, 0, 141, 63}, {0, 141, 0, 102}},
    {"刘海屏 大屏", 2778, 1284, {141, 0, 141, 63}, {0, 141, 0, 102}},
    {"灵动岛", 2556, 1179, {177, 0, 177, 63}, {0, 177, 0, 102}},
    {"灵动岛 大屏", 2796, 1290, {177, 0, 177, 63}, {0, 177, 0, 102}},
    {"挖孔屏", 2340, 1080, {80, 0, 0, 0}, {0, 80, 0, 0}},
    {"挖孔屏 20:9", 2400, 1080, {90, 0, 0, 0}, {0, 90, 0, 0}},
    {"平板 4:3", 2048, 1536, {}, {}},
    {"全面屏平板", 2388, 1668, {0, 48, 0, 40}, {0, 48, 0, 40}},
};

// Joins the numbers with the multiplication sign U+00D7, where deviceSizeText writes a plain x;
// parseDeviceSize reads both.
QString sizeText(int w, int h) { return QString::number(w) + QChar(0x00D7) + QString::number(h); }

// A whole number of pixels within reason, or nothing.
std::optional<int> pixels(const QJsonValue& v, int least) {
    // A missing value or a quoted "960" is no JSON number and is refused here.
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    // 90.5 fails because its floor is 90. The range is checked before the conversion, so the
    // double always fits an int.
    if (d != std::floor(d) || d < least || d > 100000) return std::nullopt;
    return int(d);
}

}  // namespace

// Two profiles per row, landscape before portrait: the 2400 by 1080 row gives one of 2400×1080 and
// one of 1080×2400. The size is part of the name to keep rows of one kind apart, since loadDevices
// merges by name.
std::vector<TDeviceProfile> builtInDevices() {
    std::vector<TDeviceProfile> out;
    for (const Screen& s : kScreens) {
        const QString kind = QString::fromUtf8(s.kind);
        out.push_back({kind + u' ' + sizeText(s.width, s.height) + QStringLiteral(" 横屏"), s.width, s.height, s.landscape});
        out.push_back({kind + u' ' + sizeText(s.height, s.width) + QStringLiteral(" 竖屏"), s.height, s.width, s.portrait});
    }
    return out;
}

// All or nothing: the first bad entry ends the parse and drops the profiles gathered so far.
// `error` is written on failure alone, so a caller's text stays as it was on success.
std::optional<std::vector<TDeviceProfile>> parseDevices(const QByteArray& json, QString* error) {
    auto fail = [&](const QString& why) -> std::optional<std::vector<TDeviceProfile>> {
        if (error) *error = why;
        return std::nullopt;
    };
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parse);
    if (parse.error != QJsonParseError::NoError) return fail(parse.errorString());
    if (!doc.isObject() || !doc.object().value(QStringLiteral("devices")).isArray())
        return fail(QStringLiteral("no \"devices\" list"));
    std::vector<TDeviceProfile> out;
    const QJsonArray list = doc.object().value(QStringLiteral("devices")).toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Entries are counted from 1 in the messages, so list index 0 is reported as device 1.
        const QString where = QStringLiteral("device %1: ").arg(i + 1);
        // An entry that is no object becomes an empty one here and then fails the check for a
        // name.
        const QJsonObject o = list.at(i).toObject();
        TDeviceProfile p;
        p.name = o.value(QStringLiteral("name")).toString().trimmed();
        const auto w = pixels(o.value(QStringLiteral("width")), 1);
        const auto h = pixels(o.value(QStringLiteral("height")), 1);
        if (p.name.isEmpty() || !w || !h) return fail(where + QStringLiteral("needs a name, a width and a height"));
        p.width = *w;
        p.height = *h;
        // A missing "safe" leaves the margins at 0, but an explicit null counts as present and is
        // refused as no object.
        const QJsonValue safe = o.value(QStringLiteral("safe"));
        if (!safe.isUndefined()) {
            if (!safe.isObject()) return fail(where + QStringLiteral("\"safe\" is no object"));
            const QJsonObject s = safe.toObject();
            // Both arrays must keep the same order, as index k pairs the key with the field it
            // fills.
            int* sides[] = {&p.safe.left, &p.safe.top, &p.safe.right, &p.safe.bottom};
            const char* names[] = {"left", "top", "right", "bottom"};
            for (int k = 0; k < 4; ++k) {
                const QJsonValue v = s.value(QLatin1String(names[k]));
                if (v.isUndefined()) continue;
                const auto px = pixels(v, 0);
                if (!px) return fail(where + QStringLiteral("bad safe-area margin ") + QLatin1String(names[k]));
                *sides[k] = *px;
            }
        }
        // Each margin is at most 100000, so the sums cannot overflow. At least one pixel must
        // remain each way: a width of 2400 with margins of 1200 and 1200 is refused.
        if (p.safe.left + p.safe.right >= p.width || p.safe.top + p.safe.bottom >= p.height)
            return fail(where + QStringLiteral("the safe area is empty"));
        out.push_back(std::move(p));
    }
    return out;
}

TDeviceList loadDevices(const QString& userFile) {
    TDeviceList result{builtInDevices(), false, {}};
    // A dangling link counts as missing; anything else that stands there is
    // read by the rule of every file the editor opens.
    if (!QFileInfo::exists(userFile)) return result;
    QByteArray json;
    try {
        json = readRegularFile(userFile, kMaxDevicesFileBytes);
    } catch (const EFileTooLarge&) {
        result.broken = true;
        result.error = QStringLiteral("larger than %1 bytes").arg(kMaxDevicesFileBytes);
        return result;
    } catch (const EFileError& e) {
        result.broken = true;
        result.error = QString::fromStdString(e.what());
        return result;
    }
    // The reason for a failure goes straight into the result, whose devices are still the plain
    // built-in list at this point.
    const auto own = parseDevices(json, &result.error);
    if (!own) {
        result.broken = true;
        return result;
    }
    // Maps a name to its index in result.devices. The indexes stay valid because the merge below
    // replaces in place or appends and never removes.
    QHash<QString, size_t> at;
    at.reserve(qsizetype(result.devices.size() + own->size()));
    // The first profile of a name is the one a later one replaces.
    for (size_t i = 0; i < result.devices.size(); ++i)
        if (!at.contains(result.devices[i].name)) at.insert(result.devices[i].name, i);
    // A replaced profile keeps its position in the list. Names added here are indexed too, so when
    // the user's file repeats a name the last entry wins.
    for (const TDeviceProfile& p : *own) {
        const auto same = at.constFind(p.name);
        if (same != at.constEnd()) {
            result.devices[*same] = p;
        } else {
            // The size is taken before the append, which makes it the index the new profile is
            // about to get.
            at.insert(p.name, result.devices.size());
            result.devices.push_back(p);
        }
    }
    return result;
}

// Qt builds this folder from the application's names, so they must be set before the call;
// editorDevicesPath does without them.
QString userDevicesPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("devices.json"));
}
