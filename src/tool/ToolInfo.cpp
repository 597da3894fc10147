/*
 * Sums up a loaded project for uipos info, without changing it. Both public functions take their
 * numbers from count(), so the text and the JSON agree; the text also works out how many records
 * are deleted, which the JSON leaves to its reader.
 */
#include "tool/ToolInfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

// Records include the deleted entries, live ones do not: 10 records of which 7 exist are shown as
// 7 tiles, 3 deleted.
struct Counts {
    int pictures = 0, missingPictures = 0;
    int tileRecords = 0, liveTiles = 0;
    int blockRecords = 0, liveBlocks = 0;
};

Counts count(const TDesignDocument& doc) {
    Counts c;
    // The document's counts are held to the table sizes before they serve as indexes; a negative
    // one becomes 0 and its loop does not run.
    c.pictures = std::clamp(doc.imgLoadCount, 0, TImgDataTable::kSize);
    for (int i = 0; i < c.pictures; ++i) c.missingPictures += doc.loadImages[i].isFileFound ? 0 : 1;
    c.tileRecords = std::clamp(doc.imgTileCount, 0, kTableEntries);
    // Tiles and blocks are counted from entry 1, unlike the pictures: with imgTileCount 3, entries
    // 1, 2 and 3 are looked at and entry 0 is not.
    for (int k = 1; k <= c.tileRecords; ++k) c.liveTiles += doc.imgTileData[k].isExist ? 1 : 0;
    c.blockRecords = std::clamp(doc.logicTileCount, 0, kTableEntries);
    for (int k = 1; k <= c.blockRecords; ++k) c.liveBlocks += doc.LogicTileData[k].isExist ? 1 : 0;
    return c;
}

}  // namespace

QString projectInfoText(const QString& project, const TDesignDocument& doc) {
    const Counts c = count(doc);
    QString t;
    t += QStringLiteral("project:    %1\n").arg(project);
    t += QStringLiteral("pictures:   %1 (%2 not found)\n").arg(c.pictures).arg(c.missingPictures);
    t += QStringLiteral("tiles:      %1 (%2 records, %3 deleted)\n")
             .arg(c.liveTiles)
             .arg(c.tileRecords)
             .arg(c.tileRecords - c.liveTiles);
    t += QStringLiteral("blocks:     %1 (%2 records, %3 deleted)\n")
             .arg(c.liveBlocks)
             .arg(c.blockRecords)
             .arg(c.blockRecords - c.liveBlocks);
    // The layer names go in last, so a name with "%1" in it is not taken for a placeholder.
    t += QStringLiteral("layers:     %1: %2\n").arg(doc.levelTexts.size()).arg(doc.levelTexts.join(QStringLiteral(", ")));
    t += QStringLiteral("screen:     %1 x %2\n").arg(doc.ScreenW).arg(doc.ScreenH);
    t += QStringLiteral("background: %1 x %2\n").arg(doc.mapW).arg(doc.mapH);
    return t;
}

QString projectInfoJson(const QString& project, const TDesignDocument& doc) {
    const Counts c = count(doc);
    // QJsonObject sorts its keys, so "background" is printed first whatever the order here.
    const QJsonObject o{
        {"project", project},
        {"pictures", QJsonObject{{"count", c.pictures}, {"notFound", c.missingPictures}}},
        {"tiles", QJsonObject{{"live", c.liveTiles}, {"records", c.tileRecords}}},
        {"blocks", QJsonObject{{"live", c.liveBlocks}, {"records", c.blockRecords}}},
        {"layers", QJsonArray::fromStringList(doc.levelTexts)},
        {"screen", QJsonObject{{"width", doc.ScreenW}, {"height", doc.ScreenH}}},
        {"background", QJsonObject{{"width", doc.mapW}, {"height", doc.mapH}}},
    };
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
}
