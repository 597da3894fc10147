/*
 * Fills and finds entries of the picture library, and cuts paths and texts into pieces.
 * storePicture first asks waitingPictureEntry for an entry to refill, which keeps its number, and
 * otherwise appends one.
 */
#include "core/EditorLogic.h"

void fillPictureEntry(TImgDataTable& table, int i, const QString& path, int32_t width, int32_t height, bool fileFound) {
    TImgData& e = table[i];
    e.idex = i;
    // The callers put the decoded picture in afterwards; until then the entry must not pair the
    // new path with an old picture.
    e.imgByteData.reset();
    e.imgPath = path;
    writeNameField(e.imgName, lastPathComponent(path));
    e.frameWidth = width;
    e.frameHeight = height;
    e.TotalFrames = 1;
    e.colNum = 1;
    e.rowNum = 1;
    e.isFileFound = fileFound;
    e.listedLine.reset();
}

int appendPictureEntry(TImgDataTable& table, int32_t& count, const QString& path, int32_t width, int32_t height,
                       bool fileFound) {
    if (count < 0 || count >= TImgDataTable::kSize) return -1;
    const int i = count;
    count = i + 1;
    fillPictureEntry(table, i, path, width, height, fileFound);
    return i;
}

int waitingPictureEntry(const TImgDataTable& table, int32_t count, const QString& path) {
    for (int i = 0; i < count && TImgDataTable::inRange(i); ++i) {
        if (table[i].imgPath != path) continue;
        // The first entry of the path holds its picture, or waits for it.
        return table[i].imgByteData ? -1 : i;
    }
    return -1;
}

QString lastPathComponent(const QString& path) {
    // Without a separator -1 makes the whole path the result; "a/b.png" gives "b.png" and "a/" an
    // empty text.
    qsizetype cut = -1;
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const QChar c = path[i];
        if (c == u'/' || c == u'\\' || c == u':') {
            cut = i;
            break;
        }
    }
    return path.mid(cut + 1);
}

QString folderOf(const QString& path) { return path.left(path.size() - lastPathComponent(path).size()); }

// Only the first character of `ch` separates, and empty pieces are kept: "a,,b" gives "a", "" and
// "b".
QStringList TEditorLogic::SplitString(const QString& ch, const QString& Source) const {
    QStringList list;
    if (Source.isEmpty()) return list;
    if (ch.isEmpty()) {
        list.append(Source);
        return list;
    }
    return Source.split(ch.at(0), Qt::KeepEmptyParts);
}
