#pragma once
// Reading a project file set into a document, for the editor's load and the
// command-line tool alike: siblings found whatever their letter case, records taken under the
// stop rule, layers and sizes as the layer list and size file give them, and
// an entry for every listed picture, also for one that cannot be read, so
// that later pictures keep the numbers the tiles refer to. It shows nothing:
// what it met comes back as the result.
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "document/DesignDocument.h"
#include "project/DroppedRecords.h"

// One listed picture, decoded by a reader that shows pictures.
struct TDecodedPicture {
    std::shared_ptr<TPngImage> picture;  // null: the file is not a readable PNG
    QSize size;
};
// Decodes the pictures at these paths; entry i for paths[i].
using TPictureDecoder = std::function<std::vector<TDecodedPicture>(const QStringList& paths)>;

struct TProjectReadResult;

struct TProjectReadOptions {
    // How listed pictures are read. Without a decoder only their names and
    // whether their files are there are taken; with pictureSizes, also their
    // sizes from the PNG headers. A decoder runs on a thread of its own while
    // the other files are read; a picture it does not decode counts as not
    // found.
    TPictureDecoder decode;
    bool pictureSizes = false;
    // Runs on the reading thread once the other files are read (or the
    // reading stopped at one of them), while the pictures still decode: what
    // does not need them can be built meanwhile. The picture table is empty
    // then, and the result holds no picture finding yet. What it throws ends
    // the reading and leaves readProject.
    std::function<void(const TProjectReadResult&)> whileDecoding;
};

struct TProjectReadResult {
    // False when a file could not be read or is damaged: the reading stopped
    // there, and what it had replaced in the document stays replaced.
    bool ok = true;
    QString failedFile;  // the file that stopped it
    QString failure;     // why, in a few words
    // Which sibling files were there and read.
    bool pictureListRead = false, layerListRead = false, sizeFileRead = false;
    // The record files read, in reading order (the tile record file, then
    // the block record file).
    QStringList recordFilesRead;
    // Picture numbers whose file was not found or not readable, in order;
    // their entries keep their lines (listedLine) for a later save.
    std::vector<int> unreadablePictures;
    // The picture list held more lines than the library takes.
    bool picturesCut = false;
    // What the tile and block record files held that the tables do not take.
    TDroppedRecords droppedTiles, droppedBlocks;
};

// path: the tile record file (menu.UI_Korvalin_dat). A tile record file that
// does not exist counts as empty. Of several spellings of the layer list
// file, the one a save writes is read.
TProjectReadResult readProject(const QString& path, TDesignDocument& doc, const TProjectReadOptions& options = {});
