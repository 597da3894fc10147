/*
 * Turns a device argument into a screen, and a screen back into the text that describes it.
 * findDevice compares exact names first and hands everything else to parseDeviceSize, so a profile
 * whose name looks like a size still wins over that size. A refusal returns nothing and puts the
 * reason into `why` when the caller passed one.
 */
#include "devices/DeviceText.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/EditorName.h"

namespace {

// As a device file's: no screen is larger.
constexpr qint64 kMaxPixels = 100000;

}  // namespace

QString deviceSizeText(const TDeviceProfile& d) {
    QString text = QStringLiteral("%1x%2").arg(d.width).arg(d.height);
    if (!(d.safe == TSafeInsets{}))
        text += QStringLiteral(":%1,%2,%3,%4").arg(d.safe.left).arg(d.safe.top).arg(d.safe.right).arg(d.safe.bottom);
    return text;
}

std::optional<TDeviceProfile> parseDeviceSize(const QString& text, QString* why) {
    auto fail = [&](const QString& what) -> std::optional<TDeviceProfile> {
        if (why) *why = what;
        return std::nullopt;
    };
    static const QRegularExpression form(QStringLiteral("^(\\d+)[x×](\\d+)(?::(\\d+),(\\d+),(\\d+),(\\d+))?$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return fail(QStringLiteral("no device of that name, nor a size WIDTHxHEIGHT[:LEFT,TOP,RIGHT,BOTTOM]"));
    // Gives -1 both for a number past the limit and for one too long for 64 bits, so a single
    // comparison below catches either.
    auto number = [&](int i) {
        bool ok = false;
        const qint64 v = m.captured(i).toLongLong(&ok);
        return ok && v <= kMaxPixels ? v : -1;
    };
    const qint64 w = number(1), h = number(2);
    if (w < 1 || h < 1) return fail(QStringLiteral("the width and height must be 1 to %1 pixels").arg(kMaxPixels));
    TDeviceProfile d{text, int(w), int(h), {}};
    // The pattern takes four margins or none, so the first one present means all are.
    if (m.hasCaptured(3)) {
        const qint64 l = number(3), t = number(4), r = number(5), b = number(6);
        if (l < 0 || t < 0 || r < 0 || b < 0) return fail(QStringLiteral("a margin must be 0 to %1 pixels").arg(kMaxPixels));
        if (l + r >= w || t + b >= h) return fail(QStringLiteral("the margins leave no safe area"));
        d.safe = {int(l), int(t), int(r), int(b)};
    }
    return d;
}

std::optional<TDeviceProfile> findDevice(const std::vector<TDeviceProfile>& list, const QString& text, QString* why) {
    for (const TDeviceProfile& d : list)
        if (d.name == text) return d;
    return parseDeviceSize(text, why);
}

// The generic folder carries no application name, so the editor's is added by hand.
QString editorDevicesPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(kEditorName + QStringLiteral("/devices.json"));
}
