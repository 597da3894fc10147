#pragma once
// The coordinate export: a Java class and a C++ header declaring UIPos (or
// the class the settings name), built as lines of bytes in the ANSI code
// page. Names are written as the tables store them, byte for byte.
#include <QByteArray>
#include <QList>
#include <QString>

#include "core/EditorLogic.h"
#include "core/Records.h"
#include "document/ExportSettings.h"

// The names the texts declare besides the tiles'.
namespace UIPosNames {
inline const QString kClass = QStringLiteral("UIPos");
inline const QString kPictures = QStringLiteral("resPath");
inline const QString kBlockPrefix = QStringLiteral("custom_");
// Before C++17 the values live in a class template of this name plus the
// class's name, which the class derives from.
inline const QString kValuesSuffix = QStringLiteral("_values");
}  // namespace UIPosNames

struct TExportTexts {
    QList<QByteArray> java;
    QList<QByteArray> cpp;
};

// Counts are cut to what the tables hold; deleted tiles and blocks are left out.
TExportTexts buildExportTexts(const TImgDataTable& pictures, int pictureCount, const TImgTileTable& tiles,
                              int tileCount, const TLogicTileTable& blocks, int blockCount, TExportAnchor anchor);
// The same with every choice of the settings but the encoding; screenHeight
// is what the y-up form measures from.
TExportTexts buildExportTexts(const TImgDataTable& pictures, int pictureCount, const TImgTileTable& tiles,
                              int tileCount, const TLogicTileTable& blocks, int blockCount,
                              const TExportSettings& settings, int32_t screenHeight);

// At most how many bytes of code javac makes of the Java class's initializer
// when every array is set in it; past 65535 it refuses ("code too large"),
// so larger exports set the arrays in nested classes instead.
qint64 javaInitializerBound(const TImgDataTable& pictures, int pictureCount, const TImgTileTable& tiles,
                            int tileCount, const TLogicTileTable& blocks, int blockCount,
                            const TExportSettings& settings, int32_t screenHeight);
constexpr qint64 kJavaMaxCodeBytes = 65535;

// The bytes of a text file: every line, the last one included, ends with CR LF.
QByteArray textFileBytes(const QList<QByteArray>& lines);
// The same in the chosen encoding; UTF-8 without a byte-order mark.
QByteArray codeFileBytes(const QList<QByteArray>& lines, TCodeEncoding encoding);
