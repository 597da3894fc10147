#include "core/EditorLogic.h"

namespace {
void fillEntry(TImgDataTable& table, int i, std::shared_ptr<TPngImage> picture, const QString& path) {
    TImgData& e = table[i];
    e.idex = i;
    e.imgByteData = std::move(picture);
    e.imgPath = path;
    writeNameField(e.imgName, lastPathComponent(path));
    e.frameWidth = e.imgByteData ? e.imgByteData->Width() : 0;
    e.frameHeight = e.imgByteData ? e.imgByteData->Height() : 0;
    e.TotalFrames = 1;
    e.colNum = 1;
    e.rowNum = 1;
}
}  // namespace

int appendPicture(TImgDataTable& table, int32_t& count, std::shared_ptr<TPngImage> picture,
                  const QString& path) {
    if (count < 0 || count >= TImgDataTable::kSize) return -1;
    const int i = count;
    count = i + 1;
    fillEntry(table, i, std::move(picture), path);
    return i;
}

int storePicture(TImgDataTable& table, int32_t& count, std::shared_ptr<TPngImage> picture, const QString& path) {
    for (int i = 0; i < count && TImgDataTable::inRange(i); ++i) {
        if (table[i].imgPath != path) continue;
        if (table[i].imgByteData) break;  // the first entry of the path holds its picture
        fillEntry(table, i, std::move(picture), path);
        return i;
    }
    return appendPicture(table, count, std::move(picture), path);
}

QString lastPathComponent(const QString& path) {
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

QStringList TEditorLogic::SplitString(const QString& ch, const QString& Source) const {
    QStringList list;
    if (Source.isEmpty()) return list;
    if (ch.isEmpty()) {
        list.append(Source);
        return list;
    }
    return Source.split(ch.at(0), Qt::KeepEmptyParts);
}
