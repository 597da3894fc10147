// The window-free platform layer: numbers, code page, text files, PNG.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "support/HostileFiles.h"
#include "toolkit/CodePage.h"
#include "toolkit/PngImage.h"
#include "toolkit/RegularFile.h"
#include "toolkit/StrictInt.h"
#include "toolkit/StringList.h"
#include "toolkit/ViewPlace.h"

// Leading blanks and a sign are accepted, but a trailing blank or any other leftover character
// refuses the whole text. Hex may start with $, x, 0x or 0X and fills the 32 bits as a pattern, so
// $FFFFFFFF is -1, while a decimal must lie within the signed range: 2147483647 passes and
// 2147483648 does not.
TEST(StrictInt, Cases) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    const Case cases[] = {
        {"0", 0},           {"960", 960},        {"  12", 12},       {"-5", -5},
        {"+7", 7},          {"$1F", 31},         {"x10", 16},        {"0x10", 16},
        {"0X1f", 31},       {"$FFFFFFFF", -1},   {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},              {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},           {"$100000000", std::nullopt},
        {"", std::nullopt}, {"   ", std::nullopt}, {"12 ", std::nullopt}, {"1a", std::nullopt},
        {"abc", std::nullopt}, {"-", std::nullopt}, {"$", std::nullopt}, {"1.5", std::nullopt},
        {"０", std::nullopt},
    };
    // The table is UTF-8 so that its last row can hold a full-width zero: a digit to Unicode, yet
    // refused here.
    for (const Case& c : cases) EXPECT_EQ(tryStrToInt(QString::fromUtf8(c.text)), c.value) << c.text;
    // Text for which tryStrToInt gives no value makes StrToInt throw.
    EXPECT_THROW(StrToInt(QStringLiteral("x")), EConvertError);
}

TEST(CodePage, EncodesGbkAndReplacesUnencodable) {
    // ASCII keeps one byte per character (30 2A) and the three Chinese characters take two each
    // (B1B3 BEB0 B2E3), so text length and byte length differ.
    EXPECT_EQ(CodePage::toAnsi(QStringLiteral("0*背景层")), QByteArray::fromHex("302AB1B3BEB0B2E3"));
    EXPECT_EQ(CodePage::toAnsi(QStringLiteral("a😀b")), QByteArray("a?b"));
    EXPECT_EQ(CodePage::toAnsi(QString(QChar(0x0E01))), QByteArray("?"));  // Thai: not in the code page
    // Latin-1 letters are no single bytes here: those the code page has take
    // two bytes, the others become '?'.
    EXPECT_EQ(CodePage::toAnsi(QStringLiteral("é×°·")), QByteArray::fromHex("A8A6A1C1A1E3A1A4"));
    EXPECT_EQ(CodePage::toAnsi(QStringLiteral("aÀbÿ\u0080")), QByteArray("a?b??"));
    EXPECT_EQ(CodePage::fromAnsi(QByteArray::fromHex("A8A6A1C1")), QStringLiteral("é×"));
    EXPECT_EQ(CodePage::fromAnsi(QByteArray::fromHex("B1B3BEB0B2E3")), QStringLiteral("背景层"));
    // B1 is the first half of a two-byte character. With its second half missing it decodes to one
    // replacement character instead of vanishing.
    EXPECT_EQ(CodePage::fromAnsi(QByteArray("\xB1", 1)), QString(QChar(0xFFFD)));
}

TEST(StringList, DecodesBomsAndLineEnds) {
    struct Case {
        QByteArray bytes;
        QStringList lines;
        TextEncoding encoding;
    };
    // CR LF, a lone CR and a lone LF each end one line. An end after the last line adds no empty
    // line, so "\r\n" is one empty line while no bytes at all are no lines. The byte order mark
    // picks the encoding and is not part of the text; without one the bytes are read in the code
    // page. The UTF-16 rows give their length because they contain zero bytes, at which a plain
    // literal would be cut.
    const Case cases[] = {
        {QByteArray("a\r\nb\r\n"), {"a", "b"}, TextEncoding::Ansi},
        {QByteArray("a\rb\nc"), {"a", "b", "c"}, TextEncoding::Ansi},
        {QByteArray("a\n\nb\n"), {"a", "", "b"}, TextEncoding::Ansi},
        {QByteArray(), {}, TextEncoding::Ansi},
        {QByteArray("\r\n"), {""}, TextEncoding::Ansi},
        {QByteArray("\xEF\xBB\xBF") + QStringLiteral("0*背景层\r\n").toUtf8(), {QStringLiteral("0*背景层")}, TextEncoding::Utf8},
        {QByteArray("\xFF\xFE" "a\0\r\0\n\0b\0", 10), {"a", "b"}, TextEncoding::Utf16LE},
        {QByteArray("\xFE\xFF\0a\0\n", 6), {"a"}, TextEncoding::Utf16BE},
        {QByteArray::fromHex("302AB1B3BEB0B2E30D0A"), {QStringLiteral("0*背景层")}, TextEncoding::Ansi},
    };
    for (const Case& c : cases) {
        const TextLines t = decodeLines(c.bytes);
        // The bytes are shown as hex on failure, since zero bytes and line ends would garble a
        // plain message.
        EXPECT_EQ(t.lines, c.lines) << c.bytes.toHex().toStdString();
        EXPECT_EQ(t.encoding, c.encoding) << c.bytes.toHex().toStdString();
    }
}

TEST(StringList, EncodesWithCrLfAfterEveryLine) {
    // No lines give an empty file, whereas a list that has lines ends with CR LF after the last
    // one too.
    EXPECT_EQ(encodeLines({}), QByteArray());
    EXPECT_EQ(encodeLines({"960", "640", "960", "640"}), QByteArray("960\r\n640\r\n960\r\n640\r\n"));
    EXPECT_EQ(encodeLines({QStringLiteral("0*背景层")}), QByteArray::fromHex("302AB1B3BEB0B2E30D0A"));
    // The literal is split after BF because a hex escape runs on through further hex digits and
    // would swallow the "a".
    EXPECT_EQ(encodeLines({"a"}, TextEncoding::Utf8), QByteArray("\xEF\xBB\xBF" "a\r\n"));
    EXPECT_EQ(encodeLines({"a"}, TextEncoding::Utf16LE), QByteArray("\xFF\xFE" "a\0\r\0\n\0", 8));
    EXPECT_EQ(encodeLines({"a"}, TextEncoding::Utf16BE), QByteArray("\xFE\xFF\0a\0\r\0\n", 8));
}

TEST(StringList, SafeWriteReplacesWholeFileOrNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.txt");
    writeFileSafely(path, QByteArray("first version, long"));
    // The second text is shorter on purpose: writing over the old bytes without cutting the file
    // would leave the tail of the first version behind.
    writeFileSafely(path, QByteArray("short"));
    EXPECT_EQ(readWholeFile(path), QByteArray("short"));
    // Missing parent folders are not created; the write fails with the same exception type as
    // reading a file that is not there.
    EXPECT_THROW(writeFileSafely(dir.filePath("missing/dir/f.txt"), QByteArray("x")), EFileError);
    EXPECT_THROW(readWholeFile(dir.filePath("nope")), EFileError);
}

TEST(PngImage, ReadsPngByContentNotName) {
    QTemporaryDir dir;
    // Width and height differ so that swapping them would show.
    QImage img(4, 3, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QString noExt = dir.filePath("picture");
    // The format is named explicitly because Qt otherwise picks it from the extension, and this
    // path has none.
    ASSERT_TRUE(img.save(noExt, "PNG"));
    TPngImage png;
    png.LoadFromFile(noExt);
    EXPECT_EQ(png.Width(), 4);
    EXPECT_EQ(png.Height(), 3);

    const QString bmpNamedPng = dir.filePath("fake.png");
    ASSERT_TRUE(img.save(bmpNamedPng, "BMP"));
    EXPECT_THROW(TPngImage().LoadFromFile(bmpNamedPng), EInvalidGraphic);
    EXPECT_THROW(TPngImage().LoadFromFile(dir.filePath("missing.png")), EInvalidGraphic);
    // These bytes begin with the full eight-byte PNG signature, so the refusal has to come from
    // what follows it.
    EXPECT_THROW(TPngImage().LoadFromBytes(QByteArray("\x89PNG\r\n\x1a\n garbage")), EInvalidGraphic);
}

namespace {

// Returns the path so that a call can stand inside a table row. Opening with WriteOnly empties an
// existing file, which lets loops reuse one name, and the file is closed before the path is handed
// back.
QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// Equal sizes are expected to give equal bytes: a later test compares a file it has read with a
// second call of this function.
QByteArray pngBytes(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

TEST(RegularFile, OnlyRegularFilesAreReadAndNeverPastTheLimit) {
    QTemporaryDir dir;
    // Read means the content comes back, TooLarge expects EFileTooLarge, and Refused expects
    // EFileError from both the whole read and the read of the start.
    enum Outcome { Read, TooLarge, Refused };
    struct Case {
        const char* what;
        QString path;
        qint64 limit;
        Outcome outcome;
    };
    const QString five = writeFile(dir.filePath("five"), "12345");
    QDir(dir.path()).mkdir("folder");
    // The limit is inclusive: five bytes pass with a limit of 5 and fail with 4. A link is judged
    // by its target, so one to a regular file is read and one to a device is refused.
    const std::vector<Case> cases = {
        {"a regular file", five, 5, Read},
        {"a link to a regular file", hostile::linkTo(dir.filePath("link"), "five"), 5, Read},
        {"an empty file", writeFile(dir.filePath("empty"), {}), 0, Read},
        {"one byte too many", five, 4, TooLarge},
        {"a named pipe", hostile::makeFifo(dir.filePath("pipe")), 5, Refused},
        {"a link to an endless device", hostile::linkTo(dir.filePath("zero"), "/dev/zero"), 5, Refused},
        {"a folder", dir.filePath("folder"), 5, Refused},
        {"nothing", dir.filePath("none"), 5, Refused},
    };
    // Opening a pipe for reading normally blocks until a writer appears, so the watchdog has to be
    // running before the loop reaches the pipe row.
    hostile::PipeWatchdog watchdog({dir.filePath("pipe")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switch (c.outcome) {
        case Read: {
            // Only the empty file has a limit of 0, so the limit also tells which content to
            // expect.
            const QByteArray expected = c.limit ? QByteArray("12345") : QByteArray();
            EXPECT_EQ(readRegularFile(c.path, c.limit), expected);
            QByteArray start(3, '\0');
            // The count returned is what was really read: 3 for "12345" and 0 for the empty file,
            // where the comparison below is then with an empty start.
            EXPECT_EQ(readRegularFileStart(c.path, start.data(), 3), std::min<qint64>(3, expected.size()));
            EXPECT_TRUE(expected.startsWith(start.left(int(expected.size()))));
            break;
        }
        case TooLarge: EXPECT_THROW(readRegularFile(c.path, c.limit), EFileTooLarge); break;
        case Refused: {
            EXPECT_THROW(readRegularFile(c.path, c.limit), EFileError);
            char buf[8];
            EXPECT_THROW(readRegularFileStart(c.path, buf, sizeof buf), EFileError);
            break;
        }
        }
    }
    EXPECT_FALSE(watchdog.stop()) << "a named pipe was opened and waited for";
}

TEST(PngImage, PicturesBeyondTheLimitsAreRefusedBeforeAnythingIsAllocated) {
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QByteArray bytes;
        std::optional<QSize> header;
    };
    // Loading must fail in each row, but the header column differs: a size that is merely too
    // large to load is still reported, while a zero size or a width of 0x7FFFFFFF gives none.
    const std::vector<Case> cases = {
        {"a header of 100000 × 100000", hostile::pngClaiming(100000, 100000), QSize(100000, 100000)},
        {"one row past the largest picture", hostile::pngClaiming(8192, 4097), QSize(8192, 4097)},
        {"the widest header", hostile::pngClaiming(0x7FFFFFFF, 1), std::nullopt},
        {"no pixels at all", hostile::pngClaiming(0, 0), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = writeFile(dir.filePath("p.png"), c.bytes);
        // Created after the file is written, so that the growth measured belongs to the two loads.
        hostile::PeakMemory peak;
        EXPECT_THROW(TPngImage().LoadFromBytes(c.bytes), EInvalidGraphic);
        EXPECT_THROW(TPngImage().LoadFromFile(path), EInvalidGraphic);
        if (peak.available()) {
            // The bound is 16 MiB. At four bytes a pixel, 8192 × 4097 would need 134250496 bytes,
            // so allocating the picture before refusing it would show.
            EXPECT_LT(peak.growthBytes(), 16 << 20);
        }
        EXPECT_EQ(TPngImage::sizeOfFile(path), c.header);
    }
}

TEST(PngImage, AReaderMayAskForLessThanTheLargestPicture) {
    const QByteArray bytes = pngBytes(4, 3);
    // The bound counts decoded pixels, not file bytes: 4 × 3 pixels of 4 bytes are 48, so 47
    // refuses the picture and 48 admits it.
    EXPECT_THROW(TPngImage().LoadFromBytes(bytes, 4 * 3 * 4 - 1), EInvalidGraphic);
    TPngImage png;
    png.LoadFromBytes(bytes, 4 * 3 * 4);
    EXPECT_EQ(png.image().size(), QSize(4, 3));
    // Whatever the file stores, the loaded image is premultiplied; code that reads its pixels
    // depends on this.
    EXPECT_EQ(png.image().format(), QImage::Format_ARGB32_Premultiplied);
}

// A PNG file read once for its header and pixels: only a regular file up to
// the bound asked for that begins as a PNG file does; its header read from
// the bytes as from the file.
TEST(PngImage, APictureFileIsReadWholeOnlyWhenItCanBeAPicture) {
    QTemporaryDir dir;
    const QString png = writeFile(dir.filePath("a.png"), pngBytes(4, 3));
    const QString gif = writeFile(dir.filePath("b.png"), QByteArray("GIF89a") + QByteArray(100, 'x'));
    const QString past = writeFile(dir.filePath("past.png"), pngBytes(4, 3));
    // The file still begins as a valid picture, so only its length, one byte over the bound, can
    // rule it out.
    ASSERT_TRUE(QFile::resize(past, TPngImage::kMaxFileBytes + 1));
    const QString pipe = hostile::makeFifo(dir.filePath("pipe.png"));
    hostile::PipeWatchdog watchdog({pipe});
    const QByteArray bytes = TPngImage::readFile(png);
    EXPECT_EQ(bytes, pngBytes(4, 3));
    EXPECT_EQ(TPngImage::sizeOfBytes(bytes), QSize(4, 3));
    EXPECT_EQ(TPngImage::readFile(png, bytes.size()), bytes);
    // Unlike LoadFromFile, readFile reports a refusal by returning no bytes, not by throwing, so
    // callers have to test for empty.
    EXPECT_TRUE(TPngImage::readFile(png, bytes.size() - 1).isEmpty());
    for (const QString& path : {gif, past, pipe, hostile::linkTo(dir.filePath("zero.png"), "/dev/zero"),
                                dir.path(), dir.filePath("missing.png")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(TPngImage::readFile(path).isEmpty());
    }
    EXPECT_FALSE(watchdog.stop()) << "a named pipe was opened and waited for";

    struct Case {
        const char* what;
        QByteArray bytes;
        std::optional<QSize> header;
    };
    // The first row shows that the size comes from the header alone: it is reported although there
    // are no pixels to decode.
    const std::vector<Case> cases = {
        {"a claim without pixels", hostile::pngClaiming(1000, 1000), QSize(1000, 1000)},
        {"the widest header", hostile::pngClaiming(0x7FFFFFFF, 1), std::nullopt},
        {"no pixels at all", hostile::pngClaiming(0, 0), std::nullopt},
        {"not a PNG", QByteArray("GIF89a"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TPngImage::sizeOfBytes(c.bytes), c.header);
        // Both ways of reading a header must agree, on refusals too, so a rule changed in one has
        // to change in the other.
        EXPECT_EQ(TPngImage::sizeOfBytes(c.bytes), TPngImage::sizeOfFile(writeFile(dir.filePath("c.png"), c.bytes)));
    }
}

TEST(PngImage, OnlyRegularFilesUpToTheLimitAreRead) {
    QTemporaryDir dir;
    // A readable picture followed by zero bytes up to the limit, and one more
    // (sparse files: they take no room).
    const QString atLimit = writeFile(dir.filePath("limit.png"), pngBytes(4, 3));
    const QString past = writeFile(dir.filePath("past.png"), pngBytes(4, 3));
    // The limit itself is still allowed, and the zero bytes after the end of the picture must not
    // stop it from loading.
    ASSERT_TRUE(QFile::resize(atLimit, TPngImage::kMaxFileBytes) && QFile::resize(past, TPngImage::kMaxFileBytes + 1));
    TPngImage png;
    png.LoadFromFile(atLimit);
    EXPECT_EQ(png.Width(), 4);
    const QString pipe = hostile::makeFifo(dir.filePath("pipe.png"));
    hostile::PipeWatchdog watchdog({pipe});
    for (const QString& path : {past, pipe, hostile::linkTo(dir.filePath("zero.png"), "/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THROW(TPngImage().LoadFromFile(path), EInvalidGraphic);
        // For the same paths that make loading throw, asking for the size just gives no value.
        EXPECT_EQ(TPngImage::sizeOfFile(path), std::nullopt);
    }
    EXPECT_FALSE(watchdog.stop()) << "a named pipe was opened and waited for";
}

// viewPlace subtracts its second argument and clamps to ±kLimit: 100 - 40 is 60. canvasPlace adds,
// -90 + 100 being 10, and clamps to the 32-bit range. The extreme rows leave that range before
// clamping, so the sums need a wider type.
TEST(ViewPlace, WidgetPlacesStayWithinWhatAWidgetHoldsAndRecordsWithin32Bits) {
    using namespace viewplace;
    EXPECT_EQ(viewPlace(100, 40), 60);
    EXPECT_EQ(viewPlace(INT32_MIN, 10), -kLimit);
    EXPECT_EQ(viewPlace(INT32_MAX, -10), kLimit);
    EXPECT_EQ(viewPlace(INT32_MAX, INT32_MAX), 0);
    EXPECT_EQ(canvasPlace(-90, 100), 10);
    EXPECT_EQ(canvasPlace(kLimit, INT32_MAX), INT32_MAX);
    EXPECT_EQ(canvasPlace(-kLimit, INT32_MIN), INT32_MIN);
    // The place passed in is not first cut to -kLimit, or this would not come back unchanged.
    EXPECT_EQ(canvasPlace(INT32_MIN, 0), INT32_MIN);
    EXPECT_EQ(tileSide(INT32_MAX), kMaxTileSide);
    // A negative side becomes 0, so a tile size is never below zero.
    EXPECT_EQ(tileSide(INT32_MIN), 0);
    // The cast comes before the addition because INT32_MAX + 1 would overflow in int, which is
    // undefined.
    EXPECT_EQ(clampSize(int64_t(INT32_MAX) + 1), kLimit);
}
