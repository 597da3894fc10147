#include "toolkit/PngImage.h"

#include <QFile>

namespace {
constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
}

void TPngImage::LoadFromBytes(const QByteArray& bytes) {
    if (!bytes.startsWith(QByteArrayView(kSignature, 8)))
        throw EInvalidGraphic("not a PNG picture");
    QImage img;
    if (!img.loadFromData(bytes, "PNG") || img.isNull())
        throw EInvalidGraphic("unreadable PNG picture");
    image_ = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TPngImage::LoadFromFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw EInvalidGraphic("cannot open " + path.toStdString());
    LoadFromBytes(f.readAll());
}
