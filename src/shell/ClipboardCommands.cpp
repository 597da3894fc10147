// Duplicate, copy, cut and paste of the selected tiles and blocks, each a
// command of the menu "编辑" and one step. The system clipboard carries the
// items in a private format, also to another editor with another project.
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QMimeData>
#include <limits>
#include <memory>

#include "clipboard/ClipItems.h"
#include "canvas/CanvasViewport.h"
#include "shell/MainFrm.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "model/ItemsCommands.h"
#include "shell/EditStep.h"

namespace {

const QString kClipDamaged = QStringLiteral("剪贴板中的图块数据已损坏，无法粘贴");
const QString kClipNewer = QStringLiteral("剪贴板中的图块来自更高版本的设计器，无法粘贴");
const QString kClipUnwritable = QStringLiteral("无法写入剪贴板");

// How far a duplicate lies from its original, right and down.
constexpr int kDuplicateOffset = 10;

// Whether the tile and block tables have room for every item; says which
// is full when one has not.
bool tablesTake(const TForm1& form, const TClipItems& items) {
    if (qsizetype(form.doc().imgTileCount) + qsizetype(items.tiles.size()) > TImgTileTable::kLast) {
        ShowMessage(TableFull::kTiles);
        return false;
    }
    if (qsizetype(form.doc().logicTileCount) + qsizetype(items.blocks.size()) > TLogicTileTable::kLast) {
        ShowMessage(TableFull::kBlocks);
        return false;
    }
    return true;
}

// The library's entry of every picture path the tiles name, importing the
// ones it lacks as "载入图片" does, within the pictures' budget (not as a
// step: an import is none); -1 for a picture that could not be imported.
// Spellings of one file are one picture. The pictures that could not be
// read are named in one message. None when the library has no room for all
// it lacks: nothing is imported.
std::optional<QHash<QString, int>> picturesForPaste(TForm1& form, const TClipItems& items) {
    QHash<QString, int> library;  // path to its first entry, as GetImgPathID finds it
    const TDesignDocument& doc = form.model->document();
    library.reserve(doc.imgLoadCount);
    for (int i = doc.imgLoadCount - 1; i >= 0; --i) library.insert(doc.loadImages[i].imgPath, i);
    std::vector<bool> used(size_t(items.pictures.size()), false);
    for (const TClipTile& t : items.tiles)
        if (t.picture >= 0) used[size_t(t.picture)] = true;

    // The library's pictures by their files, looked up only for paths it
    // does not hold as they are spelled.
    std::optional<QHash<QString, int>> byFile;
    auto libraryFile = [&](const QString& key) {
        if (!byFile) {
            byFile.emplace();
            for (int i = 0; i < doc.imgLoadCount; ++i)
                if (doc.loadImages[i].imgByteData) byFile->insert(TDesignModel::pictureFileKey(doc.loadImages[i].imgPath), i);
        }
        return byFile->value(key, -1);
    };
    QStringList missing;               // each file once, by its first spelling, in the list's order
    QHash<QString, QString> firstSpelling;  // a missing file's key to that spelling
    QHash<QString, QString> otherSpellings;  // a path to the first spelling of its file
    for (qsizetype i = 0; i < items.pictures.size(); ++i) {
        const QString& path = items.pictures[i];
        if (!used[size_t(i)] || library.contains(path) || otherSpellings.contains(path)) continue;
        const QString key = TDesignModel::pictureFileKey(path);
        if (const int entry = libraryFile(key); entry >= 0) {
            library.insert(path, entry);
        } else if (const auto first = firstSpelling.constFind(key); first != firstSpelling.constEnd()) {
            if (*first != path) otherSpellings.insert(path, *first);
        } else {
            firstSpelling.insert(key, path);
            missing.append(path);
        }
    }
    if (qsizetype(doc.imgLoadCount) + missing.size() > TImgDataTable::kSize) return std::nullopt;

    QStringList unreadable;
    int last = -1;
    for (const QString& path : missing) {
        int entry = -1;
        try {
            entry = form.takeInPicture(path);  // the picture tree lists it
            last = entry;
        } catch (const std::exception&) {
            if (entry < 0) unreadable << lastPathComponent(path);
        }
        library.insert(path, entry);
    }
    for (auto it = otherSpellings.cbegin(); it != otherSpellings.cend(); ++it)
        library.insert(it.key(), library.value(it.value(), -1));
    // As an import shows its picture: the last one taken in.
    form.previewPicture(last);
    if (!unreadable.isEmpty()) ShowMessage(Messages::unreadablePictures(unreadable));
    return library;
}

// The tiles with this project's picture numbers and layers: the layer of
// the same name (the one at the tile's own number if that one has it, else
// the first from the top), else the current layer. Tiles without a picture
// here are left out.
std::vector<TClipTile> tilesHere(const TForm1& form, const TClipItems& items, const QHash<QString, int>& pictures) {
    const QStringList& layers = form.model->layerTexts();
    QHash<QString, int> layerAt;
    for (qsizetype i = layers.size() - 1; i >= 0; --i) layerAt.insert(layerNameOfText(layers[i]), int(i));
    std::vector<TClipTile> tiles;
    tiles.reserve(items.tiles.size());
    for (TClipTile t : items.tiles) {
        const int entry = t.picture >= 0 ? pictures.value(items.pictures[t.picture], -1) : -1;
        if (entry < 0 || entry > std::numeric_limits<int16_t>::max()) continue;
        t.imgIndex = int16_t(entry);
        std::optional<int> level;
        if (t.layer >= 0) {
            const QString& name = items.layers[t.layer];
            if (t.level >= 0 && t.level < layers.size() && layerNameOfText(layers[t.level]) == name)
                level = t.level;
            else if (layerAt.contains(name))
                level = layerAt.value(name);
        }
        t.level = int16_t(level.value_or(form.doc().nowSelectLevel));
        tiles.push_back(std::move(t));
    }
    return tiles;
}

}  // namespace

void TForm1::createClipboardMenu(QMenu* edit) {
    struct Command {
        TMenuItem*& item;
        const char16_t* caption;
        QKeySequence keys;
        void (TForm1::*handler)(TObject*);
    };
    const Command commands[] = {
        {M_Copy, u"复制", QKeySequence(Qt::CTRL | Qt::Key_C), &TForm1::M_CopyClick},
        {M_Cut, u"剪切", QKeySequence(Qt::CTRL | Qt::Key_X), &TForm1::M_CutClick},
        {M_Paste, u"粘贴", QKeySequence(Qt::CTRL | Qt::Key_V), &TForm1::M_PasteClick},
        {M_PasteInPlace, u"原位粘贴", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), &TForm1::M_PasteInPlaceClick},
        {M_Duplicate, u"创建副本", QKeySequence(Qt::CTRL | Qt::Key_D), &TForm1::M_DuplicateClick},
    };
    for (const Command& c : commands) {
        c.item = AddMenuItem(edit, QString::fromUtf16(c.caption), c.keys);
        // A text box with the keyboard keeps these keys for its own text.
        SetTypingKeepsShortCut(c.item);
        c.item->OnClick = [this, h = c.handler](TObject* s) { (this->*h)(s); };
    }
}

bool TForm1::putOnClipboard(const TClipItems& items) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto mime = std::make_unique<QMimeData>();
    mime->setData(clipformat::kMimeType, writeClipItems(items));
    clipboard->setMimeData(mime.release());
    // A system clipboard that could not be taken over holds something else.
    const QMimeData* now = clipboard->mimeData();
    return now && now->hasFormat(clipformat::kMimeType);
}

void TForm1::M_CopyClick(TObject*) {
    const TClipItems items = selectedClipItems();
    if (items.empty()) return;
    if (!putOnClipboard(items)) ShowMessage(kClipUnwritable);
}

void TForm1::M_CutClick(TObject*) {
    const TClipItems items = selectedClipItems();
    if (items.empty()) return;
    // Nothing is deleted that the clipboard does not hold.
    if (!putOnClipboard(items)) {
        ShowMessage(kClipUnwritable);
        return;
    }
    deleteSelection(true);
}

void TForm1::M_DuplicateClick(TObject*) {
    std::vector<TItemRef> originals;
    const TClipItems items = selectedClipItems(&originals);
    if (items.empty()) return;
    if (!tablesTake(*this, items)) return;  // all copies or none
    TEditStep step(*this, TStepKind::Duplicate);
    TItemsAdded added;
    placeCopies(items, kDuplicateOffset, kDuplicateOffset, &originals, &added);
    step.record<TDuplicateItemsCommand>(std::move(added));
}

void TForm1::M_PasteClick(TObject*) { pasteItems(false); }

void TForm1::M_PasteInPlaceClick(TObject*) { pasteItems(true); }

void TForm1::pasteItems(bool inPlace) {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || !mime->hasFormat(clipformat::kMimeType)) return;  // nothing of ours to paste
    TClipRead read = readClipItems(mime->data(clipformat::kMimeType));
    if (!read.items) {
        ShowMessage(read.problem == TClipProblem::Newer ? kClipNewer : kClipDamaged);
        return;
    }
    TClipItems& items = *read.items;
    if (items.empty()) return;

    // Nothing half-pasted: the tables take every item, and the library every
    // picture it lacks, or nothing is pasted and nothing imported.
    if (!tablesTake(*this, items)) return;
    const std::optional<QHash<QString, int>> pictures = picturesForPaste(*this, items);
    if (!pictures) {
        ShowMessage(TableFull::kPictures);
        return;
    }
    items.tiles = tilesHere(*this, items, *pictures);
    if (items.empty()) return;

    // At the pointer over the canvas, else at the visible top-left; the
    // items' bounds move there as one.
    int64_t left = std::numeric_limits<int64_t>::max(), top = std::numeric_limits<int64_t>::max();
    for (const TClipTile& t : items.tiles) left = std::min<int64_t>(left, t.x), top = std::min<int64_t>(top, t.y);
    for (const TClipBlock& b : items.blocks) left = std::min<int64_t>(left, b.x), top = std::min<int64_t>(top, b.y);
    int64_t byX = 0, byY = 0;
    if (!inPlace) {
        const QPoint to = canvasViewport->view().pointer.value_or(QPoint(SBar_HMapView->Position(), SBar_VMapView->Position()));
        byX = int64_t(to.x()) - left;
        byY = int64_t(to.y()) - top;
    }
    TEditStep step(*this, inPlace ? TStepKind::PasteInPlace : TStepKind::Paste);
    TItemsAdded added;
    placeCopies(items, byX, byY, nullptr, &added);
    step.record<TPasteItemsCommand>(std::move(added));
}
