// The picture library: pictures taken in by an import, a replacement or a
// paste, and what the decoded ones take of their budget.
#include <QFileInfo>
#include <algorithm>

#include "model/DesignModel.h"
#include "toolkit/PngImage.h"

// The scans here cover the first imgLoadCount entries of loadImages, where an entry may have a
// path but no decoded picture. pictureAdded goes out once the entry is stored, and not at all when
// storePicture gives a negative number.
int TDesignModel::takeInPicture(std::shared_ptr<TPngImage> picture, const QString& path) {
    const int n = storePicture(doc_.loadImages, doc_.imgLoadCount, std::move(picture), path);
    if (n >= 0) emit pictureAdded(n);
    return n;
}

qint64 TDesignModel::decodedBytesLeft(qint64 budget) const {
    qint64 used = 0;
    for (int i = 0; i < doc_.imgLoadCount; ++i)
        if (const auto& picture = doc_.loadImages[i].imgByteData)
            used += TPngImage::decodedBytes(QSize(picture->Width(), picture->Height()));
    // With a budget of 100 and 130 in use this gives 0, not -30.
    return std::max<qint64>(budget - used, 0);
}

QString TDesignModel::pictureFileKey(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

int TDesignModel::entryOfSameFile(const QString& path) const {
    const QString key = pictureFileKey(path);
    for (int i = 0; i < doc_.imgLoadCount; ++i) {
        const TImgData& e = doc_.loadImages[i];
        // An equal spelling settles it without looking up the entry's file.
        if (e.imgByteData && (e.imgPath == path || pictureFileKey(e.imgPath) == key)) return i;
    }
    return -1;
}
