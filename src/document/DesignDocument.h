#pragma once
// The design as a document: the picture library, the tile and block tables,
// the layers, the sizes and the current layer. It knows no window; the main
// window shows it, and load, save and export work on it alone.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/EditorLogic.h"
#include "core/Records.h"
#include "document/ExportSettings.h"
#include "document/ViewMarks.h"
#include "layout/ItemRules.h"
#include "toolkit/StringList.h"

struct TDesignDocument {
    int32_t imgLoadCount = 0;
    int32_t imgTileCount = 0;
    int32_t logicTileCount = 0;
    TImgDataTable loadImages;
    TImgTileTable imgTileData;
    TImgTileTable tmpImgTileData;
    TLogicTileTable LogicTileData;
    TLogicTileTable tmpLogicTileData;
    int32_t ScreenW = 960;
    int32_t ScreenH = 640;
    int32_t mapW = 960;
    int32_t mapH = 640;
    // The layer given to new picture tiles: a position in levelTexts.
    int32_t nowSelectLevel = 0;
    // The layer node texts ("0*背景层"), from the top of the list, in front.
    QStringList levelTexts{QStringLiteral("0*背景层")};
    // The canvas's stacking by tag, back to front: the live tiles, and in
    // front of them all the live blocks. Placing puts an item in front; the
    // layer commands sort the tiles by layer.
    std::vector<int32_t> tileStack;
    std::vector<int32_t> blockStack;
    // What each block shows, by tag: its name as loaded or renamed, or the
    // text of the logic list it was placed from.
    QStringList blockCaptions;
    // The name of the project last saved, as the main window shows it.
    QString mapName;
    // The project's files: the base path they share (the tile file less its
    // extension), last saved or loaded; empty for a design never on disk.
    QString projectPath;
    int32_t nowLoadFileSize = 0;
    // Encoding of the project's text files: the code page, or the Unicode
    // encoding of the last text file of a loaded project that had a
    // byte-order mark.
    TextEncoding projectTextEncoding = TextEncoding::Ansi;
    // Locked items, locked and hidden layers: kept beside the five files.
    TViewMarks marks;
    // How the export writes the design: also kept beside the five files.
    TExportSettings exportSettings;
    // How each item keeps its place on other screens, and how a device's
    // screen maps onto the design's: beside the five files as well.
    TItemRules layoutRules;
    TLayoutSettings layoutSettings;
};
