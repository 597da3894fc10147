// A PNG's size from its first 24 bytes, without decoding it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include "toolkit/PngHeader.h"

namespace {

// The pixels are never set, as the tests look only at the size that save writes into the header.
QByteArray png(int w, int h) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImage(w, h, QImage::Format_ARGB32).save(&buf, "PNG");
    return bytes;
}

TEST(PngHeader, SizesFromTheHeaderAlone) {
    QByteArray zeroWidth = png(3, 3);
    // The width lies in bytes 16 to 19 and the height in bytes 20 to 23, high byte first, so this
    // clears the width and leaves the height at 3.
    zeroWidth[16] = zeroWidth[17] = zeroWidth[18] = zeroWidth[19] = 0;
    QByteArray notIhdr = png(3, 3);
    // Byte 12 starts the chunk's type, so IHDR becomes XHDR.
    notIhdr[12] = 'X';
    QByteArray huge = png(1, 1);
    // The width of 1 becomes 0x80000001, which is 2^31 + 1 and fits no signed 32-bit int.
    huge[16] = char(0x80);
    const std::vector<std::pair<const char*, std::pair<QByteArray, std::optional<QSize>>>> cases = {
        {"a picture", {png(37, 5), QSize(37, 5)}},
        {"only its first 24 bytes", {png(640, 1136).left(24), QSize(640, 1136)}},
        {"23 bytes", {png(3, 3).left(23), std::nullopt}},
        {"not a PNG", {QByteArray("GIF89a").leftJustified(40, '\0'), std::nullopt}},
        {"no header chunk first", {notIhdr, std::nullopt}},
        {"a width of 0", {zeroWidth, std::nullopt}},
        {"a width past 2^31 - 1", {huge, std::nullopt}},
    };
    for (const auto& [what, c] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(pngHeaderSize(c.first), c.second);
    }
}

TEST(PngHeader, ReadsFilesAndNothingElse) {
    QTemporaryDir dir;
    QFile f(dir.filePath("a.png"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(png(12, 34));
    // Closing writes out what is buffered; the file is then read back by its path.
    f.close();
    EXPECT_EQ(pngFileSize(dir.filePath("a.png")), QSize(12, 34));
    EXPECT_EQ(pngFileSize(dir.filePath("missing.png")), std::nullopt);
    EXPECT_EQ(pngFileSize(dir.path()), std::nullopt);  // a folder
}

}  // namespace
