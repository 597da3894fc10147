// Writes seeds of the load fuzzer into the folder given: real projects as
// the editor's save writes them, with pictures drawn like a game's UI art,
// and the same projects with pictures that are cut short, claim a huge size,
// are paletted or are damaged past their checksums.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "../bench/RealPictures.h"
#include "LoadInputs.h"
#include "SeedProjects.h"

using namespace loadinput;

namespace {

QString folder;

void write(const QString& name, const QByteArray& bytes) {
    QFile f(folder + u'/' + name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::fprintf(stderr, "cannot write seed\n");
}

QByteArray realPicture(int i) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    realpictures::make(i).save(&buffer, "PNG");
    return png;
}

// A project of the editor's own files; the pictures are added by the caller.
InputBuilder project(int tiles, int blocks, int pictures, TextEncoding encoding) {
    const seeds::ProjectFiles f = seeds::projectFiles(tiles, blocks, pictures, encoding);
    InputBuilder b;
    b.file(kTiles, f.ui).file(kPictureList, f.res).file(kLayerList, f.level).file(kSizes, f.ex);
    if (blocks) b.file(kBlocks, f.customUi);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: load_seeds FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // the pictures' captions need fonts
    folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    // Real projects with real pictures, in each text encoding.
    {
        InputBuilder b = project(3, 2, 3, TextEncoding::Ansi);
        for (int i = 0; i < 3; ++i) b.picture(kRaw, realPicture(i));
        write("real", b.bytes());
    }
    {
        InputBuilder b = project(6, 1, 4, TextEncoding::Utf8);
        for (int i = 0; i < 4; ++i) b.picture(kRaw, realPicture(i + 3), i == 2);
        write("real_utf8", b.bytes());
    }
    {
        InputBuilder b = project(2, 0, 2, TextEncoding::Utf16LE);
        b.picture(kFixed, u8s({0})).picture(kFixed, u8s({3}));
        write("utf16le", b.bytes());
    }
    {
        InputBuilder b = project(2, 3, 2, TextEncoding::Utf16BE);
        b.picture(kFixed, u8s({1})).picture(kFixed, u8s({5}));
        write("utf16be", b.bytes());
    }
    // Files under the other spellings a load finds, and a chosen file whose
    // name holds the extension twice.
    {
        const seeds::ProjectFiles f = seeds::projectFiles(4, 2, 2, TextEncoding::Ansi);
        InputBuilder b;
        b.file(kTiles, f.ui, 1).file(kBlocks, f.customUi, 1).file(kPictureList, f.res, 1);
        b.file(kLayerList, f.level, 1).file(kSizes, f.ex, 1);
        b.picture(kFixed, u8s({2})).picture(kFixed, u8s({4}), true);
        write("spellings", b.bytes());
        InputBuilder twice;
        twice.file(kTiles, f.ui, 2).file(kPictureList, f.res).file(kLayerList, f.level, 2);
        twice.picture(kFixed, u8s({0}));
        write("extension_twice", twice.bytes());
    }
    // Every picture of the fixed set, then the same cut short at the
    // signature, inside the header, inside the data and before the end.
    {
        InputBuilder b = project(8, 1, 6, TextEncoding::Ansi);
        for (uint8_t i = 0; i < 6; ++i) b.picture(kFixed, u8s({i}));
        write("fixed_set", b.bytes());
        InputBuilder cut = project(5, 0, 5, TextEncoding::Ansi);
        for (uint16_t at : {0, 8, 20, 45, 70}) cut.picture(kTruncated, truncatedPayload(0, at));
        write("truncated", cut.bytes());
    }
    // Headers that claim huge sizes: with no data behind them, and with all
    // of it for sizes a picture of a real screen could have.
    {
        InputBuilder b = project(6, 0, 6, TextEncoding::Ansi);
        b.picture(kHugeHeader, hugeHeaderPayload(0, 32767, 32767, false));
        b.picture(kHugeHeader, hugeHeaderPayload(1, 0x7FFFFFFF, 1, false));
        b.picture(kHugeHeader, hugeHeaderPayload(3, 1, 0xFFFFFFFF, false));
        b.picture(kHugeHeader, hugeHeaderPayload(2, 0, 0, false));
        b.picture(kHugeHeader, hugeHeaderPayload(0, 2048, 1536, true));
        b.picture(kHugeHeader, hugeHeaderPayload(4, 5000, 5000, true));
        write("huge_header", b.bytes());
    }
    // Paletted pictures: a full palette, one shorter than the indices used,
    // none at all, and more see-through entries than colours.
    {
        InputBuilder b = project(4, 0, 4, TextEncoding::Ansi);
        b.picture(kPaletted, u8s({255, 3, 0, 15, 15, 0, 1, 2, 200, 255}));
        b.picture(kPaletted, u8s({2, 2, 0, 8, 3, 0xFF, 0xE4}));
        b.picture(kPaletted, u8s({0, 0, 0, 4, 4, 0x55}));
        b.picture(kPaletted, u8s({4, 1, 9, 31, 1, 0xAA}));
        write("paletted", b.bytes());
    }
    // Damage behind right checksums: another colour type, another depth,
    // a chunk longer than the file.
    {
        InputBuilder b = project(3, 1, 3, TextEncoding::Ansi);
        b.picture(kPatched, u8s({0, 25, 0, 3}));
        b.picture(kPatched, u8s({1, 24, 0, 16}));
        b.picture(kPatched, u8s({3, 33, 0, 0x7F, 0xFF, 0xFF, 0xFF}));
        write("patched", b.bytes());
    }
    // Records at the edges of their fields: places at both ends of the
    // coordinates, sizes far beyond any screen, picture numbers and levels
    // outside the tables.
    {
        TImgTileTable tiles;
        const int32_t places[] = {INT32_MIN, INT32_MAX, -1, 0, 65535, 65536};
        for (int k = 1; k <= 6; ++k) {
            TImgTileData& r = tiles[k];
            r.tag = k - 1;
            r.x = places[k - 1];
            r.y = places[6 - k];
            r.width = places[(k + 1) % 6];
            r.height = places[(k + 2) % 6];
            r.imgIndex = int16_t(k % 2 ? -1 : 32767);
            r.level = int16_t(k % 2 ? -32768 : 32767);
            r.isExist = 1;
        }
        TLogicTileTable blocks;
        const int32_t sides[][2] = {{32767, 32767}, {INT32_MAX, 1}, {1, INT32_MAX}, {-5, INT32_MIN}};
        for (int k = 1; k <= 4; ++k) {
            TLogicTileData& r = blocks[k];
            r.tag = k - 1;
            r.x = places[k];
            r.y = places[k + 1];
            r.width = sides[k - 1][0];
            r.height = sides[k - 1][1];
            r.isExist = 1;
        }
        const seeds::ProjectFiles f = seeds::projectFiles(0, 0, 1, TextEncoding::Ansi);
        InputBuilder b;
        b.file(kTiles, QByteArray(reinterpret_cast<const char*>(tiles.bytes()), 6 * 288));
        b.file(kBlocks, QByteArray(reinterpret_cast<const char*>(blocks.bytes()), 4 * 284));
        b.file(kPictureList, f.res).file(kLayerList, f.level);
        b.file(kSizes, encodeLines(sizeLines(INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX)));
        b.picture(kFixed, u8s({0}));
        write("edges", b.bytes());
    }
    // Pictures that are no regular files.
    {
        InputBuilder b = project(3, 1, 3, TextEncoding::Ansi);
        b.picture(kSpecial, u8s({kFolder})).picture(kSpecial, u8s({kPipe})).picture(kSpecial, u8s({kDevZero}));
        write("special_files", b.bytes());
    }
    // A project whose listed pictures are missing, and one with many tiles.
    write("missing_pictures", project(5, 2, 5, TextEncoding::Ansi).bytes());
    {
        InputBuilder b = project(200, 20, 8, TextEncoding::Ansi);
        for (int i = 0; i < 8; ++i) b.picture(kFixed, u8s({uint8_t(i)}));
        write("many_tiles", b.bytes());
    }
    return 0;
}
