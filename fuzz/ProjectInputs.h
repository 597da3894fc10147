#pragma once
// One input as each of the project's files: the two record files, the
// picture list, the layer list and the size file, then what a save and an
// export would make of what was taken. Shared by the fuzzer and the
// regression tests of the inputs it found.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "export/UIPosExport.h"
#include "project/ProjectFormat.h"
#include "toolkit/StringList.h"

namespace fuzzinput {

template <class T>
inline int takeAll(const QByteArray& bytes, TRecordTable<T>& scratch, TRecordTable<T>& table) {
    scratch.zeroFill();
    table.zeroFill();
    const int n = takeRecords(scratch, table, fillScratch(scratch, bytes));
    if (n < 0 || n > kTableEntries) std::abort();
    for (int k = 1; k <= n; ++k) (void)readNameField(table[k].tileName);
    return n;
}

}  // namespace fuzzinput

inline void parseProjectInput(const uint8_t* data, size_t size) {
    static auto* tileScratch = new TImgTileTable;
    static auto* tiles = new TImgTileTable;
    static auto* blockScratch = new TLogicTileTable;
    static auto* blocks = new TLogicTileTable;
    static auto* pictures = new TImgDataTable;

    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const int tileCount = fuzzinput::takeAll(bytes, *tileScratch, *tiles);
    const int blockCount = fuzzinput::takeAll(bytes, *blockScratch, *blocks);

    const TextLines text = decodeLines(bytes);
    pictures->zeroFill();
    int32_t pictureCount = 0;
    for (const QString& line : text.lines) {
        if (pictureCount >= TImgDataTable::kSize) break;
        const QString path = QStringLiteral("/project/") + line;
        if (isPlainFileName(line)) appendPicture(*pictures, pictureCount, nullptr, path);
    }
    (void)layerNodeTexts(text.lines);
    (void)parseSizeLines(text.lines);

    // What a save after the load would write.
    (void)encodeLines(pictureListLines(*pictures, pictureCount), text.encoding);
    (void)encodeLines(text.lines.mid(0, 64), text.encoding);
    const TExportTexts t =
        buildExportTexts(*pictures, pictureCount, *tiles, tileCount, *blocks, blockCount, TExportAnchor::Centre);
    (void)textFileBytes(t.cpp);
}
