#pragma once
// Canvas items as the clipboard carries them between editors: copies of the
// tile and block records, the paths of the tiles' pictures and the names of
// their layers, so that another project can take them in. What is read back
// is outside input: its size and counts are bounded and every field checked.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "layout/LayoutRules.h"

namespace clipformat {

// The clipboard's private format and the version this editor writes.
inline const QString kMimeType = QStringLiteral("application/x-uidesigner-items");
constexpr int kVersion = 1;

// Bounds of what is read, which the writer keeps to: no more items, pictures
// or layers than a table holds, names as long as a name field, paths as long
// as the system takes, captions and layer names cut to a length no screen
// shows, and the whole no larger than all of that escaped can be.
constexpr int kMaxItems = 2001;
constexpr qsizetype kMaxNameLength = 255;
constexpr qsizetype kMaxPathLength = 4096;
constexpr qsizetype kMaxTextLength = 1024;
constexpr qsizetype kMaxBytes = qsizetype(96) << 20;
// Values of any kind, counted before the data is parsed: a full copy holds
// about 28 for each item a table holds (a tile has ten fields, a block
// eight, each picture and layer one, and a layout rule four), so keys this
// editor does not know cannot cost more than the bytes themselves.
constexpr qsizetype kMaxValues = qsizetype(32) * kMaxItems;

}  // namespace clipformat

struct TClipTile {
    int32_t x = 0, y = 0, width = 0, height = 0, logicSt = 0;
    bool isCustomLogic = false;
    int16_t level = 0;  // the layer number in the source
    int layer = -1;     // its name, into TClipItems::layers; -1: no layer had the number
    int picture = -1;                  // into TClipItems::pictures; -1: no picture of the library
    int16_t imgIndex = -1;             // the picture's number in the source; not carried
    QString name;
    TLayoutRule rule;  // carried only when it is not the default
};

struct TClipBlock {
    int32_t x = 0, y = 0, width = 0, height = 0, logicSt = 0;
    bool isCustomLogic = false;
    QString name;
    QString caption;
    TLayoutRule rule;
};

struct TClipItems {
    QStringList pictures;           // picture file paths
    QStringList layers;             // layer names
    std::vector<TClipTile> tiles;   // back to front
    std::vector<TClipBlock> blocks; // back to front
    bool empty() const { return tiles.empty() && blocks.empty(); }
};

// Gathers items for the clipboard: each picture path and layer name listed
// once, texts kept within the bounds the reader checks (a path or layer name
// beyond them is left out, as if the tile had none; a caption is cut).
class TClipBuilder {
public:
    void addTile(TClipTile tile, const std::optional<QString>& picturePath, const std::optional<QString>& layerName);
    void addBlock(TClipBlock block);
    const TClipItems& items() const { return items_; }
    TClipItems take() { return std::move(items_); }

private:
    TClipItems items_;
    QHash<QString, int> pictures_, layers_;
};

enum class TClipProblem { None, Damaged, Newer };

struct TClipRead {
    std::optional<TClipItems> items;
    TClipProblem problem = TClipProblem::None;
};

// The name part of a layer text ("2*按钮层"), as the layer list keeps it; a
// text with no "*" is all name. Layers are matched by it between projects.
QString layerNameOfText(const QString& text);

QByteArray writeClipItems(const TClipItems& items);
TClipRead readClipItems(const QByteArray& bytes);
