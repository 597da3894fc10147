/*
 * Gives the command-line tool its device list, picks one device out of it by an option's text and
 * prints the list one device a line.
 */
#include "tool/DeviceOption.h"

#include "devices/DeviceText.h"

std::vector<TDeviceProfile> toolDevices(QString& err) {
    const QString path = editorDevicesPath();
    TDeviceList list = loadDevices(path);
    if (list.broken)
        err += QStringLiteral("uipos: warning: %1 cannot be used (%2); the built-in devices alone are listed\n")
                   .arg(path, list.error);
    // A member of a local is not moved on return by itself; without std::move the whole vector
    // would be copied.
    return std::move(list.devices);
}

std::optional<TDeviceProfile> deviceOption(const QString& text, const std::vector<TDeviceProfile>& list, QString& wrong) {
    QString why;
    std::optional<TDeviceProfile> device = findDevice(list, text, &why);
    if (!device) wrong = QStringLiteral("unknown device \"%1\": %2 (uipos devices lists the names)").arg(text, why);
    return device;
}

QString deviceListText(const std::vector<TDeviceProfile>& list) {
    QString text;
    for (const TDeviceProfile& d : list) text += deviceSizeText(d) + u'\t' + d.name + u'\n';
    return text;
}
