// Writes real project files into the folder given, as the editor's save
// writes them, to start the fuzzer from: a small design in each text
// encoding, plus a design whose tables are full.
#include <QDir>
#include <QFile>
#include <cstdio>

#include "project/ProjectFormat.h"
#include "toolkit/StringList.h"

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::fprintf(stderr, "cannot write seed\n");
}

void writeProject(const QString& base, int tileCount, int blockCount, TextEncoding encoding) {
    TImgDataTable pictures;
    int32_t pictureCount = 0;
    for (int i = 0; i < std::min(tileCount, 40); ++i)
        appendPicture(pictures, pictureCount, nullptr, QStringLiteral("/art/图片_%1.PNG").arg(i));
    TImgTileTable tiles;
    TLogicTileTable blocks;
    for (int k = 1; k <= tileCount; ++k) {
        TImgTileData& r = tiles[k];
        r.tag = k - 1;
        r.x = k * 7 - 50;
        r.y = k * 3;
        r.width = 64;
        r.height = 32;
        r.imgIndex = int16_t(k % std::max(pictureCount, 1));
        r.level = int16_t(k % 3);
        r.isVisible = 1;
        r.isExist = k % 5 != 0;
        writeNameField(r.tileName, QStringLiteral("img_ui") + QString::number(k));
    }
    for (int k = 1; k <= blockCount; ++k) {
        TLogicTileData& r = blocks[k];
        r.tag = k - 1;
        r.x = k;
        r.y = -k;
        r.width = 100;
        r.height = 100;
        r.isCustomLogic = 1;
        r.isExist = 1;
        writeNameField(r.tileName, QStringLiteral("custom_UI") + QString::number(k));
    }
    write(base + ProjectExt::kRes, encodeLines(pictureListLines(pictures, pictureCount), encoding));
    write(base + ProjectExt::kLevelWritten,
          encodeLines({QStringLiteral("0*前景"), QStringLiteral("1*图层"), QStringLiteral("2*背景层")}, encoding));
    write(base + ProjectExt::kEx, encodeLines(sizeLines(960, 640, 2000, 1500), encoding));
    write(base + ProjectExt::kUi, QByteArray(reinterpret_cast<const char*>(tiles.bytes()), tileCount * 288));
    if (blockCount)
        write(base + ProjectExt::kCustomUi, QByteArray(reinterpret_cast<const char*>(blocks.bytes()), blockCount * 284));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: project_seeds FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    writeProject(folder + "/small", 3, 2, TextEncoding::Ansi);
    writeProject(folder + "/utf8", 4, 1, TextEncoding::Utf8);
    writeProject(folder + "/utf16le", 2, 0, TextEncoding::Utf16LE);
    writeProject(folder + "/utf16be", 2, 0, TextEncoding::Utf16BE);
    writeProject(folder + "/full", kTableEntries, kTableEntries, TextEncoding::Ansi);
    return 0;
}
