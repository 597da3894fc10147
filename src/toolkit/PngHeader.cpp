/*
 * Takes a PNG picture's width and height from its first 24 bytes without decoding it. pngFileSize
 * only fetches those bytes; pngHeaderSize does all the judging.
 */
#include "toolkit/PngHeader.h"

#include <QtEndian>

#include "toolkit/RegularFile.h"

namespace {
constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kHeaderBytes = 24;  // signature 8, chunk length 4, "IHDR" 4, width 4, height 4
// PNG sizes are at most 2^31 - 1.
constexpr quint32 kMaxSide = 0x7FFFFFFF;
}  // namespace

std::optional<QSize> pngHeaderSize(const QByteArray& firstBytes) {
    if (firstBytes.size() < kHeaderBytes) return std::nullopt;
    const char* b = firstBytes.constData();
    if (QByteArrayView(b, 8) != QByteArrayView(kSignature, 8)) return std::nullopt;
    if (QByteArrayView(b + 12, 4) != QByteArrayView("IHDR", 4)) return std::nullopt;
    const quint32 w = qFromBigEndian<quint32>(b + 16);
    const quint32 h = qFromBigEndian<quint32>(b + 20);
    // The upper bound also keeps the casts to int below from going negative.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    return QSize(int(w), int(h));
}

std::optional<QSize> pngFileSize(const QString& path) {
    QByteArray header(kHeaderBytes, Qt::Uninitialized);
    try {
        // A shorter file leaves the tail uninitialized; cutting it off lets the length check in
        // pngHeaderSize refuse the file.
        header.resize(readRegularFileStart(path, header.data(), kHeaderBytes));
    } catch (const EFileError&) {
        return std::nullopt;
    }
    return pngHeaderSize(header);
}
