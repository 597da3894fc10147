/*
 * Reads PNG pictures in rising order of cost: the file's size and signature, then the size its
 * header states, and the pixels last. The loads and the size queries share one reader setup,
 * pngReader, and both loads end in LoadFromBytes. A failed load throws EInvalidGraphic, while the
 * size queries return nothing and readFile returns empty bytes.
 */
#include "toolkit/PngImage.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <memory>

#include "toolkit/RegularFile.h"

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";

// A reader of PNG alone, whatever the content looks like otherwise. The
// decoder's own allocation limit stands behind the check of the header.
std::unique_ptr<QImageReader> pngReader(QIODevice* device) {
    // Runs once, at the first reader, as the limit is global to QImageReader. It is counted in
    // megabytes: 134217728 >> 20 gives 128.
    static const bool limited = [] {
        QImageReader::setAllocationLimit(int(TPngImage::kMaxDecodedBytes >> 20));
        return true;
    }();
    (void)limited;
    auto reader = std::make_unique<QImageReader>(device, QByteArrayLiteral("png"));
    reader->setAutoDetectImageFormat(false);
    return reader;
}

bool fitsIn(QSize size, qint64 maxDecodedBytes) {
    // A size the reader could not tell is invalid and so counts as empty. 8192 × 4096 × 4 is
    // 134217728, exactly the cap, and still passes.
    return !size.isEmpty() && TPngImage::decodedBytes(size) <= std::min(maxDecodedBytes, TPngImage::kMaxDecodedBytes);
}

}  // namespace

std::optional<QSize> TPngImage::sizeOfFile(const QString& path) {
    try {
        const auto file = openRegularFile(path);
        // peek leaves the position at the start, where the PNG reader needs to find the signature
        // again.
        if (file->size() > kMaxFileBytes || !file->peek(8).startsWith(QByteArrayView(kSignature, 8)))
            return std::nullopt;
        const QSize size = pngReader(file.get())->size();
        if (size.isEmpty()) return std::nullopt;
        return size;
    } catch (const EFileError&) {
        return std::nullopt;
    }
}

std::optional<QSize> TPngImage::sizeOfBytes(const QByteArray& bytes) {
    if (!bytes.startsWith(QByteArrayView(kSignature, 8))) return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    const QSize size = pngReader(&buffer)->size();
    if (size.isEmpty()) return std::nullopt;
    return size;
}

QByteArray TPngImage::readFile(const QString& path, qint64 maxBytes) {
    maxBytes = std::min(maxBytes, kMaxFileBytes);
    try {
        const auto file = openRegularFile(path);
        if (file->size() > maxBytes || !file->peek(8).startsWith(QByteArrayView(kSignature, 8))) return {};
        return readOpenedFile(*file, maxBytes, path);
    } catch (const EFileError&) {
        return {};
    }
}

void TPngImage::LoadFromBytes(const QByteArray& bytes, qint64 maxDecodedBytes) {
    if (!bytes.startsWith(QByteArrayView(kSignature, 8)))
        throw EInvalidGraphic("not a PNG picture");
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) throw EInvalidGraphic("unreadable PNG picture");
    const auto reader = pngReader(&buffer);
    const QSize size = reader->size();
    if (!fitsIn(size, maxDecodedBytes)) throw EInvalidGraphic("PNG picture too large or empty");
    QImage img;
    // The limit was checked against the header's size, so an image of another size is refused.
    if (!reader->read(&img) || img.size() != size) throw EInvalidGraphic("unreadable PNG picture");
    img = std::move(img).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (img.isNull()) throw EInvalidGraphic("unreadable PNG picture");
    // Set last, so a load that throws leaves the former picture in place.
    image_ = std::move(img);
}

void TPngImage::LoadFromFile(const QString& path, qint64 maxDecodedBytes) {
    QByteArray bytes;
    try {
        bytes = readRegularFile(path, kMaxFileBytes);
    } catch (const EFileError& e) {
        throw EInvalidGraphic(e.what());
    }
    LoadFromBytes(bytes, maxDecodedBytes);
}
