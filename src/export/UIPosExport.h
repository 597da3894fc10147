#pragma once
// The coordinate export: a Java class and a C++ header declaring UIPos, built
// as lines of bytes in the ANSI code page. Names are written as the tables
// store them, byte for byte.
#include <QByteArray>
#include <QList>
#include <QString>

#include "core/EditorLogic.h"
#include "core/Records.h"

// The point of each tile that the exported coordinates give.
enum class TExportAnchor { TopLeft, BottomLeft, Centre };

// The encoding of the two code files. The names are kept in code page 936,
// so that is what the texts are built in; UTF-8 files are converted from it.
enum class TCodeEncoding { Cp936, Utf8 };

// The names the texts declare besides the tiles'.
namespace UIPosNames {
inline const QString kClass = QStringLiteral("UIPos");
inline const QString kPictures = QStringLiteral("resPath");
inline const QString kBlockPrefix = QStringLiteral("custom_");
}  // namespace UIPosNames

struct TExportTexts {
    QList<QByteArray> java;
    QList<QByteArray> cpp;
};

// Counts are cut to what the tables hold; deleted tiles and blocks are left out.
TExportTexts buildExportTexts(const TImgDataTable& pictures, int pictureCount, const TImgTileTable& tiles,
                              int tileCount, const TLogicTileTable& blocks, int blockCount, TExportAnchor anchor);

// The bytes of a text file: every line, the last one included, ends with CR LF.
QByteArray textFileBytes(const QList<QByteArray>& lines);
// The same in the chosen encoding; UTF-8 without a byte-order mark.
QByteArray codeFileBytes(const QList<QByteArray>& lines, TCodeEncoding encoding);
