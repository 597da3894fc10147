#pragma once
// The five files of a project, as bytes and lines: what a save writes and
// how a load takes the files apart. No file system, no widgets.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "core/EditorLogic.h"
#include "core/Records.h"

namespace ProjectExt {
inline const QString kRes = QStringLiteral(".Res_Korvalin_dat");
inline const QString kLevelWritten = QStringLiteral(".level_Korvalin_dat");
inline const QString kLevelRead = QStringLiteral(".Level_Korvalin_dat");  // found whatever the case
inline const QString kEx = QStringLiteral(".Ex_Korvalin_dat");
inline const QString kUi = QStringLiteral(".UI_Korvalin_dat");
inline const QString kCustomUi = QStringLiteral(".Custom_UI_Korvalin_dat");
// The optional sixth file: locks and hidden layers (ViewMarksFile.h).
inline const QString kView = QStringLiteral(".View_Korvalin.json");
}  // namespace ProjectExt

namespace ProjectLimits {
// No text file of a real project comes near this; a larger one is damaged.
constexpr qint64 kMaxTextFileBytes = 4 << 20;
// A tile's level is a 16-bit number, so no layer beyond this can be used.
constexpr int kMaxLayers = 32768;
// What all the pictures of a loaded project may take once decoded: room for
// 2001 pictures of 360 × 360 pixels, or 400 backgrounds of 960 × 640.
constexpr qint64 kDecodedPicturesBytes = qint64(1) << 30;
// Each decoding thread holds one picture file and one picture in the making.
constexpr int kMaxDecodingThreads = 4;
// Picture files of up to a mebibyte (a game's UI art is far smaller) are read
// once, for their headers and their pixels: kept in between, up to this much
// in all.
constexpr qint64 kKeptPictureFileBytes = qint64(1) << 20;
constexpr qint64 kKeptPictureFilesBytes = qint64(64) << 20;
}  // namespace ProjectLimits

// ---- Saving

// One line per picture: its file name without extension, then ".png"; a
// picture that a load could not read keeps the line it was listed under.
QStringList pictureListLines(const TImgDataTable& pictures, int count);
QStringList sizeLines(int32_t screenW, int32_t screenH, int32_t mapW, int32_t mapH);
// A count of records cut to what the table holds.
inline int boundedRecordCount(int count) { return std::clamp(count, 0, kTableEntries); }

// ---- Loading

struct TSiblingPaths {
    QString folder;  // the record file's folder, ending in its separator
    QString res, level, ex, customUi;
    QString view;  // the optional view file
    // The layer list file as a save spells it; of several spellings on disk
    // this one is read first, then `level`.
    QString levelWritten;
};
// The siblings of the chosen tile record file F: its folder, F's name cut
// before the first occurrence of its extension, and each extension.
TSiblingPaths siblingPaths(const QString& tileRecordFile);

// A picture list line names a file in the project's folder; a line holding a
// folder separator or naming a parent folder could reach any file and is
// treated as a picture that cannot be read.
bool isPlainFileName(const QString& line);

// The four sizes of the size file's first four lines, or nothing when a line
// is missing or not a number.
std::optional<std::array<int32_t, 4>> parseSizeLines(const QStringList& lines);

// The layer node texts of a layer list file. The layer commands expect every
// text to hold a "*" and at least one layer: a line without "*" becomes the
// name of the layer at its position, and a file without lines gives the
// background layer. Nothing when there are more layers than a level holds.
std::optional<QStringList> layerNodeTexts(const QStringList& lines);

// Takes records from the scratch table read from a record file of fileSize
// bytes into the table at the same numbers; returns how many. Only whole
// records count, never more than the table holds, and after at least one
// record with a non-zero tag a record with tag 0 ends the taking.
template <class T>
int takeRecords(const TRecordTable<T>& scratch, TRecordTable<T>& table, qint64 fileSize) {
    const qint64 whole = std::max<qint64>(fileSize, 0) / qint64(sizeof(T));
    const int n = int(std::min<qint64>(whole, kTableEntries));
    int taken = 0;
    for (int k = 1; k <= n; ++k) {
        if (k >= 2 && scratch[k - 1].tag != 0 && scratch[k].tag == 0) break;
        table[k] = scratch[k];
        ++taken;
    }
    return taken;
}

// Reads a record file image into a scratch table from bytes already in
// memory; at most the table's capacity is copied. Returns the bytes copied.
template <class T>
qint64 fillScratch(TRecordTable<T>& scratch, const QByteArray& bytes) {
    const qint64 n = std::min<qint64>(bytes.size(), TRecordTable<T>::byteCapacity());
    if (n <= 0) return 0;
    std::memcpy(scratch.bytes(), QByteArrayView(bytes).first(n).data(), size_t(n));
    return n;
}
