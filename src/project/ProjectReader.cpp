#include "project/ProjectReader.h"

#include <QFileInfo>
#include <algorithm>
#include <future>
#include <memory>
#include <stdexcept>

#include "project/ProjectFiles.h"
#include "project/ProjectFormat.h"
#include "toolkit/PngHeader.h"

namespace {

// A file that stops the reading, and why.
struct EStop : std::runtime_error {
    EStop(QString file, const char* why) : std::runtime_error(why), file(std::move(file)) {}
    QString file;
};

// The picture list as read, its pictures found and, with a decoder, being
// decoded.
struct TListedPictures {
    QString listFile;
    QStringList lines;  // the lines the library takes
    QStringList paths;
    std::vector<bool> found;
    bool cut = false;
    std::future<std::vector<TDecodedPicture>> decoding;
};

std::unique_ptr<TListedPictures> listPictures(const QString& listFile, TDesignDocument& doc,
                                              const TProjectReadOptions& options) {
    auto listed = std::make_unique<TListedPictures>();
    listed->listFile = listFile;
    const TextLines text = readTextFile(listFile);
    doc.projectTextEncoding = text.encoding;
    const QString folder = folderOf(listFile);
    const int n = int(std::min<qsizetype>(text.lines.size(), TImgDataTable::kSize));
    listed->lines = text.lines.first(n);
    listed->cut = text.lines.size() > n;
    // A listed name is looked for in the project's folder, whatever its
    // letter case; a line that names another folder is never looked for.
    TFolderLookup lookup(folder, TFolderLookup::Names::Many);
    listed->paths.reserve(n);
    listed->found.assign(size_t(n), false);
    for (int i = 0; i < n; ++i) {
        const QString& line = listed->lines[i];
        std::optional<QString> path;
        if (isPlainFileName(line)) path = lookup.find(line);
        listed->found[size_t(i)] = path.has_value();
        listed->paths.append(path.value_or(folder + line));
    }
    if (options.decode) {
        QStringList toDecode;
        toDecode.reserve(n);
        for (int i = 0; i < n; ++i) toDecode.append(listed->found[size_t(i)] ? listed->paths[i] : QString());
        listed->decoding = std::async(std::launch::async, options.decode, std::move(toDecode));
    }
    return listed;
}

// Fills the picture table, once the pictures are decoded.
void takePictures(TListedPictures& listed, TDesignDocument& doc, const TProjectReadOptions& options,
                  TProjectReadResult& result) {
    const int n = int(listed.lines.size());
    std::vector<TDecodedPicture> decoded;
    if (listed.decoding.valid()) {
        decoded = listed.decoding.get();
        decoded.resize(size_t(n));
    }
    for (int i = 0; i < n; ++i) {
        const bool found = listed.found[size_t(i)];
        bool readable = found;
        QSize size;
        if (options.decode) {
            readable = readable && decoded[size_t(i)].picture;
            if (readable) size = decoded[size_t(i)].size;
        } else if (readable && options.pictureSizes) {
            size = pngFileSize(listed.paths[i]).value_or(QSize());
        }
        const int j = appendPictureEntry(doc.loadImages, doc.imgLoadCount, listed.paths[i], std::max(size.width(), 0),
                                         std::max(size.height(), 0), options.decode ? readable : found);
        if (j < 0) continue;
        if (readable) {
            if (options.decode) doc.loadImages[j].imgByteData = decoded[size_t(i)].picture;
        } else {
            // Later pictures keep the numbers the tiles refer to, and a save
            // writes the line back as it was.
            doc.loadImages[j].listedLine = listed.lines[i];
            result.unreadablePictures.push_back(j);
        }
    }
    result.picturesCut = listed.cut;
    result.pictureListRead = true;
}

void readLayers(const QString& file, TDesignDocument& doc) {
    const TextLines text = readTextFile(file);
    doc.projectTextEncoding = text.encoding;
    const auto texts = layerNodeTexts(text.lines);
    if (!texts) throw EStop(file, "more layers than a tile's layer number can name");
    doc.levelTexts = *texts;
    // New tiles must get a layer number that some layer has.
    const int last = int(doc.levelTexts.size()) - 1;
    if (doc.nowSelectLevel > last) doc.nowSelectLevel = last;
}

void readSizes(const QString& file, TDesignDocument& doc) {
    const TextLines text = readTextFile(file);
    doc.projectTextEncoding = text.encoding;
    const auto sizes = parseSizeLines(text.lines);
    if (!sizes) throw EStop(file, "the first four lines are not whole numbers");
    doc.ScreenW = (*sizes)[0];
    doc.ScreenH = (*sizes)[1];
    doc.mapW = (*sizes)[2];
    doc.mapH = (*sizes)[3];
}

// Reads a record file into its scratch table and takes its records; a file
// that is not there counts as empty.
template <class T>
int readRecords(const QString& file, TRecordTable<T>& scratch, TRecordTable<T>& table, TDesignDocument& doc,
                TProjectReadResult& result, TDroppedRecords& dropped) {
    doc.nowLoadFileSize = 0;
    if (QFileInfo::exists(file)) {
        constexpr qint64 capacity = TRecordTable<T>::byteCapacity();
        doc.nowLoadFileSize = int32_t(readRecordFile(file, scratch.bytes(), capacity));
        result.recordFilesRead.append(file);
        // Only a file that fills the table can hold more; its size is then
        // asked for the count alone.
        const qint64 size = doc.nowLoadFileSize < capacity ? doc.nowLoadFileSize
                                                           : std::max(QFileInfo(file).size(), capacity);
        dropped.file = file;
        dropped.pastTable = std::max<qint64>(size - capacity, 0) / qint64(sizeof(T));
        dropped.cutBytes = int(size % qint64(sizeof(T)));
    }
    return takeRecords(scratch, table, doc.nowLoadFileSize);
}

}  // namespace

TProjectReadResult readProject(const QString& path, TDesignDocument& doc, const TProjectReadOptions& options) {
    TProjectReadResult result;
    QString current = path;
    std::unique_ptr<TListedPictures> listed;
    auto stop = [&](const QString& file, const char* why) {
        result.ok = false;
        result.failedFile = file;
        result.failure = QString::fromUtf8(why);
    };
    try {
        const TSiblingPaths paths = siblingPaths(path);
        TFolderLookup folder(paths.folder);
        auto sibling = [&](const QString& p) { return folder.find(lastPathComponent(p)); };

        doc.imgLoadCount = 0;
        doc.imgTileCount = 0;
        doc.logicTileCount = 0;
        const auto blockFile = sibling(paths.customUi);
        doc.loadImages.zeroFill();
        doc.imgTileData.zeroFill();
        doc.tmpImgTileData.zeroFill();
        if (blockFile) {
            doc.LogicTileData.zeroFill();
            doc.tmpLogicTileData.zeroFill();
        }

        // A sibling that is missing leaves what it would have replaced.
        if (const auto res = sibling(paths.res)) {
            current = *res;
            listed = listPictures(*res, doc, options);
        }
        // Of several spellings on disk, the one a save writes is the one the
        // last save wrote.
        const QStringList levelSpellings{lastPathComponent(paths.levelWritten), lastPathComponent(paths.level)};
        if (const auto level = folder.find(levelSpellings)) {
            current = *level;
            readLayers(*level, doc);
            result.layerListRead = true;
        }
        if (const auto ex = sibling(paths.ex)) {
            current = *ex;
            readSizes(*ex, doc);
            result.sizeFileRead = true;
        }

        doc.nowLoadFileSize = 0;
        if (const auto tiles = folder.find(lastPathComponent(path))) {
            current = *tiles;
            doc.imgTileCount =
                readRecords(*tiles, doc.tmpImgTileData, doc.imgTileData, doc, result, result.droppedTiles);
        }
        if (blockFile) {
            current = *blockFile;
            doc.logicTileCount = readRecords(*blockFile, doc.tmpLogicTileData, doc.LogicTileData, doc, result,
                                              result.droppedBlocks);
        }
    } catch (const EStop& e) {
        stop(e.file, e.what());
    } catch (const std::exception& e) {
        stop(current, e.what());
    }

    if (options.whileDecoding) options.whileDecoding(result);
    if (listed) {
        try {
            takePictures(*listed, doc, options, result);
        } catch (const std::exception& e) {
            if (result.ok) stop(listed->listFile, e.what());
        }
    }
    return result;
}
