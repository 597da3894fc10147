#pragma once
// Designs made directly in a window-free document, and written to disk as
// the project files a save writes.
#include <QDir>
#include <QFile>
#include <QString>
#include <memory>

#include "document/DesignDocument.h"
#include "project/ProjectBytes.h"

namespace docs {

inline std::unique_ptr<TDesignDocument> fresh() { return std::make_unique<TDesignDocument>(); }

// A picture entry as an import makes it, without the decoded picture.
inline int addPicture(TDesignDocument& d, const QString& path, int w = 0, int h = 0) {
    return appendPictureEntry(d.loadImages, d.imgLoadCount, path, w, h, true);
}

inline TImgTileData& addTile(TDesignDocument& d, int picture, int x, int y, int w = 64, int h = 32, int16_t level = 0,
                             const QString& name = {}) {
    const int k = ++d.imgTileCount;
    TImgTileData& r = d.imgTileData[k];
    r.tag = k - 1;
    r.x = x;
    r.y = y;
    r.width = w;
    r.height = h;
    r.imgIndex = int16_t(picture);
    r.level = level;
    r.isVisible = 1;
    r.isExist = 1;
    writeNameField(r.tileName, name.isNull() ? QStringLiteral("img_ui") + QString::number(k) : name);
    return r;
}

inline TLogicTileData& addBlock(TDesignDocument& d, int x, int y, int w = 100, int h = 100, const QString& name = {}) {
    const int k = ++d.logicTileCount;
    TLogicTileData& r = d.LogicTileData[k];
    r.tag = k - 1;
    r.x = x;
    r.y = y;
    r.width = w;
    r.height = h;
    r.isCustomLogic = 1;
    r.isExist = 1;
    writeNameField(r.tileName, name.isNull() ? QStringLiteral("custom_UI") + QString::number(k) : name);
    return r;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The five files a save of the document under base writes; the layer list
// with the lower-case l the save uses.
inline void writeProject(const TDesignDocument& d, const QString& base) {
    const TProjectBytes b = projectFileBytes(d);
    writeBytes(base + ".Res_Korvalin_dat", b.res);
    writeBytes(base + ".level_Korvalin_dat", b.level);
    writeBytes(base + ".Ex_Korvalin_dat", b.ex);
    writeBytes(base + ".UI_Korvalin_dat", b.ui);
    if (b.hasBlocks) writeBytes(base + ".Custom_UI_Korvalin_dat", b.customUi);
}

}  // namespace docs
