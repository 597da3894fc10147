/*
 * Builds the contents of the project files in memory: the three text files as lines in the
 * project's own encoding, the two record files as raw table bytes.
 */
#include "project/ProjectBytes.h"

#include "project/ProjectFormat.h"

TProjectBytes projectFileBytes(const TDesignDocument& doc) {
    TProjectBytes b;
    b.res = encodeLines(pictureListLines(doc.loadImages, doc.imgLoadCount), doc.projectTextEncoding);
    b.level = encodeLines(doc.levelTexts, doc.projectTextEncoding);
    b.ex = encodeLines(sizeLines(doc.ScreenW, doc.ScreenH, doc.mapW, doc.mapH), doc.projectTextEncoding);
    auto records = [](const uint8_t* bytes, int count, size_t size) {
        // The count is bounded first, so a negative one gives an empty array and a too large one
        // stops at the table's end.
        return QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(boundedRecordCount(count)) * qsizetype(size));
    };
    b.ui = records(doc.imgTileData.bytes(), doc.imgTileCount, sizeof(TImgTileData));
    b.hasBlocks = doc.logicTileCount >= 1;
    if (b.hasBlocks) b.customUi = records(doc.LogicTileData.bytes(), doc.logicTileCount, sizeof(TLogicTileData));
    return b;
}
