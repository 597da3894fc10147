#pragma once
// The picture record and the text splitter.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <memory>
#include <optional>

#include "core/Records.h"

// Decoding needs Qt Gui; the tables only hold decoded pictures, so that the
// window-free readers and the command-line tool need Qt Core alone.
class TPngImage;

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
    // The picture's file was found in its folder when it was read; a found
    // file may still not be a readable picture.
    bool isFileFound = false;
    // A picture list line whose picture a load could not read: its entry
    // keeps the index that tiles expect, and a later save writes the line
    // back as it was.
    std::optional<QString> listedLine;
};

// The picture library, entries 0 to 2000, allocated once at full size.
class TImgDataTable {
public:
    static constexpr int kSize = kTableEntries;
    TImgDataTable() : data_(new TImgData[kSize]) {}
    static bool inRange(int i) { return i >= 0 && i < kSize; }
    TImgData& operator[](int i) {
        if (!inRange(i)) throw ETableIndex("picture number out of range");
        fresh_ = false;
        return data_[i];
    }
    const TImgData& operator[](int i) const {
        if (!inRange(i)) throw ETableIndex("picture number out of range");
        return data_[i];
    }
    // Back to the state of a fresh table; releases the decoded pictures.
    // Nothing to do when no entry was handed out for writing since.
    void zeroFill() {
        if (!fresh_)
            for (int i = 0; i < kSize; ++i) data_[i] = TImgData{};
        fresh_ = true;
    }

private:
    std::unique_ptr<TImgData[]> data_;
    bool fresh_ = true;
};

// Sets entry i for the picture at path, without a decoded picture.
void fillPictureEntry(TImgDataTable& table, int i, const QString& path, int32_t width, int32_t height, bool fileFound);
// The entry of path that waits for its picture (its file could not be read
// when the project was loaded), or -1.
int waitingPictureEntry(const TImgDataTable& table, int32_t count, const QString& path);

// Appends a picture: entry `count` gets it and `count` grows by one. Returns
// the new entry's number, or -1 when the library is full (nothing changes).
// Width and height are the picture's, 0 when unknown.
int appendPictureEntry(TImgDataTable& table, int32_t& count, const QString& path, int32_t width, int32_t height,
                       bool fileFound);

// The same for a decoded picture (null: none could be read, as when a listed
// picture is missing). A template, so that only the code that decodes
// pictures needs their class.
template <class Picture>
int appendPicture(TImgDataTable& table, int32_t& count, std::shared_ptr<Picture> picture, const QString& path) {
    const int i = picture ? appendPictureEntry(table, count, path, picture->Width(), picture->Height(), true)
                          : appendPictureEntry(table, count, path, 0, 0, false);
    if (i >= 0) table[i].imgByteData = std::move(picture);
    return i;
}
inline int appendPicture(TImgDataTable& table, int32_t& count, std::nullptr_t, const QString& path) {
    return appendPictureEntry(table, count, path, 0, 0, false);
}

// Puts a picture into the library under `path`. An entry of that path that
// has no picture (a picture of a loaded project that could not be read)
// takes it, keeping its number, which the project's tiles refer to; else it
// is appended. Returns the entry's number, or -1 when the library is full.
template <class Picture>
int storePicture(TImgDataTable& table, int32_t& count, std::shared_ptr<Picture> picture, const QString& path) {
    const int i = waitingPictureEntry(table, count, path);
    if (i < 0) return appendPicture(table, count, std::move(picture), path);
    fillPictureEntry(table, i, path, picture->Width(), picture->Height(), true);
    table[i].imgByteData = std::move(picture);
    return i;
}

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
