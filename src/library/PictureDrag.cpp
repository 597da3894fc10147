/*
 * Packs a picture number into drag data and reads it back, refusing data from another process, and
 * picks the local files out of a drag's addresses.
 */
#include "library/PictureDrag.h"

#include <QCoreApplication>
#include <QUrl>

namespace picturedrag {

namespace {
QByteArray thisProcess() { return QByteArray::number(QCoreApplication::applicationPid()); }
}  // namespace

QMimeData* pictureData(int n) {
    auto* data = new QMimeData;
    // Process 4242 dragging picture 7 carries "4242 7"; pictureOf splits it at the space.
    data->setData(kMimeType, thisProcess() + ' ' + QByteArray::number(n));
    return data;
}

std::optional<int> pictureOf(const QMimeData* data) {
    if (!data || !data->hasFormat(kMimeType)) return std::nullopt;
    const QList<QByteArray> parts = data->data(kMimeType).split(' ');
    if (parts.size() != 2 || parts[0] != thisProcess()) return std::nullopt;
    bool ok = false;
    const int n = parts[1].toInt(&ok);
    // The number is not checked against the library, so callers must still test its upper bound.
    if (!ok || n < 0) return std::nullopt;
    return n;
}

QStringList localFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) files << url.toLocalFile();
    return files;
}

}  // namespace picturedrag
