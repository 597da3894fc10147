#pragma once
// The files of a real project, as the editor's save writes them: tiles on
// several layers, some deleted, blocks, pictures and sizes. Seeds of both
// fuzzers start from these.
#include <QByteArray>
#include <QString>
#include <algorithm>

#include "project/ProjectFormat.h"
#include "toolkit/StringList.h"

namespace seeds {

struct ProjectFiles {
    QByteArray res, level, ex, ui, customUi;  // customUi stays empty without blocks
};

// The pictures are named 图片_0.png, 图片_1.png and so on in the list.
inline ProjectFiles projectFiles(int tileCount, int blockCount, int pictureCount, TextEncoding encoding) {
    TImgDataTable pictures;
    int32_t pictureTotal = 0;
    for (int i = 0; i < pictureCount; ++i)
        appendPicture(pictures, pictureTotal, nullptr, QStringLiteral("/art/图片_%1.PNG").arg(i));
    TImgTileTable tiles;
    TLogicTileTable blocks;
    for (int k = 1; k <= tileCount; ++k) {
        TImgTileData& r = tiles[k];
        r.tag = k - 1;
        r.x = k * 7 - 50;
        r.y = k * 3;
        r.width = 64;
        r.height = 32;
        r.imgIndex = int16_t(k % std::max(pictureTotal, 1));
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
    ProjectFiles f;
    f.res = encodeLines(pictureListLines(pictures, pictureTotal), encoding);
    f.level = encodeLines({QStringLiteral("0*前景"), QStringLiteral("1*图层"), QStringLiteral("2*背景层")}, encoding);
    f.ex = encodeLines(sizeLines(960, 640, 2000, 1500), encoding);
    f.ui = QByteArray(reinterpret_cast<const char*>(tiles.bytes()), tileCount * 288);
    if (blockCount) f.customUi = QByteArray(reinterpret_cast<const char*>(blocks.bytes()), blockCount * 284);
    return f;
}

}  // namespace seeds
