#pragma once
// The picture record and the text splitter.
#include <QString>
#include <QStringList>
#include <memory>

#include "core/Records.h"
#include "toolkit/PngImage.h"

// One imported picture; it lives in memory only.
struct TImgData {
    int32_t idex = 0;
    std::shared_ptr<TPngImage> imgByteData;  // the entry owns the decoded picture
    TNameField imgName = {};
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    int32_t TotalFrames = 0;
    int32_t colNum = 0;
    int32_t rowNum = 0;
    int32_t x = 0;
    int32_t y = 0;
    QString imgPath;
};

// The picture library, entries 0 to 2000, allocated once at full size.
class TImgDataTable {
public:
    static constexpr int kSize = kTableEntries;
    TImgDataTable() : data_(new TImgData[kSize]) {}
    static bool inRange(int i) { return i >= 0 && i < kSize; }
    TImgData& operator[](int i) {
        if (!inRange(i)) throw ETableIndex("picture number out of range");
        return data_[i];
    }
    const TImgData& operator[](int i) const {
        if (!inRange(i)) throw ETableIndex("picture number out of range");
        return data_[i];
    }
    // Back to the state of a fresh table; releases the decoded pictures.
    void zeroFill() {
        for (int i = 0; i < kSize; ++i) data_[i] = TImgData{};
    }

private:
    std::unique_ptr<TImgData[]> data_;
};

// Appends a picture: entry `count` gets it and `count` grows by one. Returns
// the new entry's number, or -1 when the library is full (nothing changes).
int appendPicture(TImgDataTable& table, int32_t& count, std::shared_ptr<TPngImage> picture,
                  const QString& path);

// Puts a picture into the library under `path`. An entry of that path that
// has no picture (a picture of a loaded project that could not be read)
// takes it, keeping its number, which the project's tiles refer to; else it
// is appended. Returns the entry's number, or -1 when the library is full.
int storePicture(TImgDataTable& table, int32_t& count, std::shared_ptr<TPngImage> picture, const QString& path);

// The last component of a path: after its last "/", "\" or ":".
QString lastPathComponent(const QString& path);
// The folder part of a path, up to and including its last separator.
QString folderOf(const QString& path);

class TEditorLogic {
public:
    // Cuts Source at every occurrence of the one-character separator ch;
    // k separators give k + 1 pieces, an empty Source no piece.
    QStringList SplitString(const QString& ch, const QString& Source) const;
};
