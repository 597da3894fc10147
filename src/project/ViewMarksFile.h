#pragma once
// The view file beside the five project files, "<base>.View_Korvalin.json":
// which items are locked and which layers are locked or hidden, and the
// export settings when they are not the defaults. It is JSON in UTF-8:
//
//   {"format": "UI_Korvalin view", "version": 1,
//    "layers": [{"layer": 2, "name": "背景层", "locked": true, "hidden": false}],
//    "lockedTiles": [1, 4], "lockedBlocks": [2]}
//
// Version 2 adds "export": {"anchor": "centre", "encoding": "utf-8",
// "class": "MenuPos", "package": "game.ui", "namespace": "game::ui",
// "cppStandard": 11, "yAxis": "up"}; a file is version 2 only when it holds
// them, so that an editor of version 1 does not drop them unawares.
//
// Version 3 adds the layout rules, again only when there are any: "layout":
// {"fit": "show-all", "designSafe": {"left": 0, "top": 0, "right": 0,
// "bottom": 0}, "tiles": [{"tile": 3, "horizontal": "right", "vertical":
// "top", "parent": "safe-area"}], "blocks": [{"block": 2, ...}]}, each item
// with a rule other than the default (left, top, screen); a key left out
// keeps its default.
//
// Layers by position in the layer list file (0 its first line; the name is
// there for people and not read), tiles and blocks by record number in
// their record files (1 the first record). Keys this version does not know
// are skipped. A project without the file has nothing locked or hidden.
#include <QByteArray>
#include <QString>
#include <optional>

#include "document/DesignDocument.h"

namespace ViewMarksFile {
inline const QString kFormat = QStringLiteral("UI_Korvalin view");
constexpr int kVersion = 3;
constexpr int kMarksVersion = 1;   // a file with marks only
constexpr int kExportVersion = 2;  // and export settings, but no layout rules
// No view file of a real project comes near this.
constexpr qint64 kMaxBytes = 4 << 20;
}  // namespace ViewMarksFile

// The file for the document's marks of its layers and live items, its
// export settings and its layout rules; empty when nothing is locked or
// hidden and the settings and rules are the defaults (no file is then kept).
QByteArray viewMarksBytes(const TDesignDocument& doc);

// What a view file holds for a document of these layer and record counts:
// the marks, or why they cannot be taken. Marks of layers and records that
// the document does not have are left out.
struct TViewMarksRead {
    std::optional<TViewMarks> marks;
    enum class Problem { None, Damaged, Newer } problem = Problem::None;
    TExportSettings exportSettings = {};  // the defaults when the file has none
    TItemRules layoutRules = {};          // of the records the document has
    TLayoutSettings layoutSettings = {};
};
TViewMarksRead parseViewMarks(const QByteArray& bytes, int layerCount, int tileCount, int blockCount);

// Keeps the view file of the project at base in step with the document, by
// a safe write: written when something is locked or hidden, otherwise
// removed, in whatever letter case it was found, so that a later load does
// not bring back locks that are gone. A file there that cannot be read
// (damaged, from a newer editor) is kept instead of removed; its path is
// returned. Throws EFileError on any failure.
std::optional<QString> writeViewMarksFile(const QString& base, const TDesignDocument& doc);

// Reads the view file at path as above; a file that cannot be read counts
// as damaged.
TViewMarksRead readViewMarksFile(const QString& path, int layerCount, int tileCount, int blockCount);
