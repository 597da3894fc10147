/*
 * Pins the byte layout of the fixed-size records and the limits of their tables. Names go through
 * writeNameField into a length byte and up to 255 bytes of text, and the tests look at the raw
 * bytes as well as at what readNameField gives back. The table tests cover the first and last
 * valid index and the append that fills a picture entry.
 */
#include <gtest/gtest.h>

#include "core/EditorLogic.h"
#include "core/Records.h"
#include "toolkit/PngImage.h"

TEST(Records, FirstTileNameBytesAndZeroTail) {
    TImgTileTable table;
    TImgTileData& r = table[1];
    writeNameField(r.tileName, QStringLiteral("img_ui") + QString::number(1));
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&r);
    // The name field starts at offset 31: the length 7, then the seven letters of img_ui1. The
    // tail from 39 to the record's end at 288 is zero because the new table's entry was.
    const uint8_t expected[] = {0x07, 0x69, 0x6D, 0x67, 0x5F, 0x75, 0x69, 0x31};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(bytes[31 + i], expected[i]) << "offset " << 31 + i;
    for (int i = 39; i < 288; ++i) EXPECT_EQ(bytes[i], 0) << "offset " << i;
}

TEST(Records, NameFieldCutsAt255Bytes) {
    struct Case {
        QString text;
        int length;
        QString readBack;
    };
    const QString chinese = QString(200, QChar(0x4E2D));  // 中, two bytes in code page 936
    // The length counts bytes, not characters: three Chinese characters give 6. The cut may split
    // a character, and its lone first byte reads back as U+FFFD.
    const Case cases[] = {
        {QString(300, u'a'), 255, QString(255, u'a')},
        {chinese, 255, QString(127, QChar(0x4E2D)) + QChar(0xFFFD)},
        {QStringLiteral("背景层"), 6, QStringLiteral("背景层")},
        {QString(), 0, QString()},
    };
    for (const Case& c : cases) {
        TNameField f = {};
        writeNameField(f, c.text);
        EXPECT_EQ(f[0], c.length);
        EXPECT_EQ(readNameField(f), c.readBack);
    }
    // 127 whole characters, then the first byte of the 128th.
    TNameField f = {};
    writeNameField(f, chinese);
    EXPECT_EQ(f[255], 0xD6);  // first byte of 中 (D6 D0)
}

TEST(Records, ShorterNameKeepsOldTail) {
    TNameField f = {};
    writeNameField(f, QStringLiteral("abcdef"));
    writeNameField(f, QStringLiteral("xy"));
    EXPECT_EQ(f[0], 2);
    EXPECT_EQ(readNameField(f), QStringLiteral("xy"));
    // Only the length and the new text are written, here f[0] to f[2]. A record that needs a zero
    // tail has to be cleared first.
    EXPECT_EQ(f[3], 'c');  // the tail of the older name stays
}

TEST(Records, TablesAreNumberedAndBounded) {
    TImgTileTable tiles;
    EXPECT_NO_THROW(tiles[1]);
    EXPECT_NO_THROW(tiles[2001]);
    EXPECT_THROW(tiles[0], ETableIndex);
    EXPECT_THROW(tiles[2002], ETableIndex);
    // 2001 entries of 288 bytes, and below 2001 of 284.
    EXPECT_EQ(TImgTileTable::byteCapacity(), 576288);
    EXPECT_EQ(TLogicTileTable::byteCapacity(), 568284);
    // Entries lie back to back from entry 1.
    EXPECT_EQ(reinterpret_cast<uint8_t*>(&tiles[2]) - tiles.bytes(), 288);

    TImgDataTable pictures;
    EXPECT_NO_THROW(pictures[2000]);
    EXPECT_THROW(pictures[2001], ETableIndex);
    EXPECT_THROW(pictures[-1], ETableIndex);
}

TEST(Records, AppendPictureFillsEntryAndRefusesWhenFull) {
    TImgDataTable table;
    int32_t count = 0;
    auto pic = std::make_shared<TPngImage>(QImage(3, 2, QImage::Format_ARGB32_Premultiplied));
    EXPECT_EQ(appendPicture(table, count, pic, QStringLiteral("/art/btn_ok.png")), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(table[0].idex, 0);
    EXPECT_EQ(readNameField(table[0].imgName), QStringLiteral("btn_ok.png"));
    EXPECT_EQ(table[0].frameWidth, 3);
    EXPECT_EQ(table[0].frameHeight, 2);
    EXPECT_EQ(table[0].TotalFrames, 1);
    EXPECT_EQ(table[0].imgPath, QStringLiteral("/art/btn_ok.png"));

    // The count alone marks the table as full, so no 2001 pictures are needed. A refused append
    // leaves it as it was.
    count = 2001;
    EXPECT_EQ(appendPicture(table, count, pic, QStringLiteral("/art/x.png")), -1);
    EXPECT_EQ(count, 2001);
}
