// The window-free platform layer: numbers, code page, text files, PNG.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "toolkit/CodePage.h"
#include "toolkit/PngImage.h"
#include "toolkit/StrictInt.h"
#include "toolkit/StringList.h"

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
    for (const Case& c : cases) EXPECT_EQ(tryStrToInt(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_THROW(StrToInt(QStringLiteral("x")), EConvertError);
}

TEST(CodePage, EncodesGbkAndReplacesUnencodable) {
    EXPECT_EQ(CodePage::toAnsi(QStringLiteral("0*背景层")), QByteArray::fromHex("302AB1B3BEB0B2E3"));
    EXPECT_EQ(CodePage::toAnsi(QStringLiteral("a😀b")), QByteArray("a?b"));
    EXPECT_EQ(CodePage::toAnsi(QString(QChar(0x0E01))), QByteArray("?"));  // Thai: not in the code page
    EXPECT_EQ(CodePage::fromAnsi(QByteArray::fromHex("B1B3BEB0B2E3")), QStringLiteral("背景层"));
    EXPECT_EQ(CodePage::fromAnsi(QByteArray("\xB1", 1)), QString(QChar(0xFFFD)));
}

TEST(StringList, DecodesBomsAndLineEnds) {
    struct Case {
        QByteArray bytes;
        QStringList lines;
        TextEncoding encoding;
    };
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
        EXPECT_EQ(t.lines, c.lines) << c.bytes.toHex().toStdString();
        EXPECT_EQ(t.encoding, c.encoding) << c.bytes.toHex().toStdString();
    }
}

TEST(StringList, EncodesWithCrLfAfterEveryLine) {
    EXPECT_EQ(encodeLines({}), QByteArray());
    EXPECT_EQ(encodeLines({"960", "640", "960", "640"}), QByteArray("960\r\n640\r\n960\r\n640\r\n"));
    EXPECT_EQ(encodeLines({QStringLiteral("0*背景层")}), QByteArray::fromHex("302AB1B3BEB0B2E30D0A"));
    EXPECT_EQ(encodeLines({"a"}, TextEncoding::Utf8), QByteArray("\xEF\xBB\xBF" "a\r\n"));
    EXPECT_EQ(encodeLines({"a"}, TextEncoding::Utf16LE), QByteArray("\xFF\xFE" "a\0\r\0\n\0", 8));
    EXPECT_EQ(encodeLines({"a"}, TextEncoding::Utf16BE), QByteArray("\xFE\xFF\0a\0\r\0\n", 8));
}

TEST(StringList, SafeWriteReplacesWholeFileOrNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.txt");
    writeFileSafely(path, QByteArray("first version, long"));
    writeFileSafely(path, QByteArray("short"));
    EXPECT_EQ(readWholeFile(path), QByteArray("short"));
    EXPECT_THROW(writeFileSafely(dir.filePath("missing/dir/f.txt"), QByteArray("x")), EFileError);
    EXPECT_THROW(readWholeFile(dir.filePath("nope")), EFileError);
}

TEST(PngImage, ReadsPngByContentNotName) {
    QTemporaryDir dir;
    QImage img(4, 3, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QString noExt = dir.filePath("picture");
    ASSERT_TRUE(img.save(noExt, "PNG"));
    TPngImage png;
    png.LoadFromFile(noExt);
    EXPECT_EQ(png.Width(), 4);
    EXPECT_EQ(png.Height(), 3);

    const QString bmpNamedPng = dir.filePath("fake.png");
    ASSERT_TRUE(img.save(bmpNamedPng, "BMP"));
    EXPECT_THROW(TPngImage().LoadFromFile(bmpNamedPng), EInvalidGraphic);
    EXPECT_THROW(TPngImage().LoadFromFile(dir.filePath("missing.png")), EInvalidGraphic);
    EXPECT_THROW(TPngImage().LoadFromBytes(QByteArray("\x89PNG\r\n\x1a\n garbage")), EInvalidGraphic);
}
