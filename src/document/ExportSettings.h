#pragma once
// How the coordinate export writes its files: the choices of the editor's
// export area, kept with the project so that the editor and uipos write the
// same files from it. The defaults write the class UIPos as it always was.
#include <QString>
#include <optional>
#include <utility>

// The point of each tile that the exported coordinates give.
enum class TExportAnchor { TopLeft, BottomLeft, Centre };

// The anchored point of a tile or block, as the export writes it: halves
// truncate toward zero, sums are taken wide (a record may hold any number).
inline std::pair<qint64, qint64> anchoredPoint(TExportAnchor anchor, qint32 x, qint32 y, qint32 w, qint32 h) {
    switch (anchor) {
    case TExportAnchor::TopLeft: break;
    case TExportAnchor::BottomLeft: return {x, qint64(y) + h};
    case TExportAnchor::Centre: return {qint64(x) + qint64(w) / 2, qint64(y) + qint64(h) / 2};
    }
    return {x, y};
}

// The encoding of the two code files. The names are kept in code page 936,
// so that is what the texts are built in; UTF-8 files are converted from it.
enum class TCodeEncoding { Cp936, Utf8 };

// The oldest C++ standard the header has to compile with: before C++17 a
// header cannot define a static array member, so those forms differ.
enum class TCppStandard { Cpp11, Cpp14, Cpp17 };

struct TExportSettings {
    TExportAnchor anchor = TExportAnchor::TopLeft;
    TCodeEncoding encoding = TCodeEncoding::Cp936;
    QString className = QStringLiteral("UIPos");
    QString javaPackage;   // "game.ui", or empty for none
    QString cppNamespace;  // "game::ui", or empty for none
    TCppStandard cppStandard = TCppStandard::Cpp17;
    // y measured upwards from the bottom of the screen, for engines whose
    // origin is the bottom-left corner.
    bool yUp = false;

    bool operator==(const TExportSettings&) const = default;
};

// The names of the choices in the view file, the JSON and on the command
// line: "top-left", "bottom-left", "centre"; "cp936", "utf-8"; 11, 14, 17.
QString anchorName(TExportAnchor anchor);
std::optional<TExportAnchor> anchorFromName(const QString& name);
QString encodingName(TCodeEncoding encoding);
std::optional<TCodeEncoding> encodingFromName(const QString& name);
int cppStandardNumber(TCppStandard standard);
std::optional<TCppStandard> cppStandardFromNumber(int number);
