#pragma once
// The design's one owner. It holds the document and is the writer of what
// its edit operations change; each operation says what changed, so that the
// canvas and the lists can follow just that.
#include <QObject>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "document/DesignDocument.h"
#include "document/StackDelta.h"
#include "project/ProjectReader.h"
#include "model/DesignChanges.h"
#include "model/DesignSelection.h"
#include "model/ItemPlace.h"
#include "model/SelectionGeometry.h"

// The screen's and the background's sizes.
struct TDesignSizes {
    int32_t screenW = 0, screenH = 0, mapW = 0, mapH = 0;
    bool operator==(const TDesignSizes&) const = default;
};

// An item a command adds: its record (the table gives the tag), a block's
// caption, and its place in its stacking as the stacking is when the item
// comes (-1: in front of the others).
struct TNewItem {
    bool block = false;
    TImgTileData tile{};
    TLogicTileData blockRecord{};
    QString caption;
    int position = -1;
    TLayoutRule rule;  // how it keeps its place on other screens
};

// An item's layout rule that a change set: before and after.
struct TRuleChange {
    TItemRef item;
    TLayoutRule before, after;
};

class TDesignModel : public QObject {
    Q_OBJECT
public:
    explicit TDesignModel(QObject* parent = nullptr);
    ~TDesignModel() override;

    const TDesignDocument& document() const { return doc_; }
    // The handlers that are not yet operations of the model write here.
    TDesignDocument& editableDocument() {
        ++revision_;
        return doc_;
    }

    // A tile or block whose record exists and is not deleted.
    bool isLive(const TItemRef& item) const;
    // The item's place and size from its record.
    TItemPlace placeOf(const TItemRef& item) const;

    // Puts live items at these places (a block also takes the size; a tile
    // keeps its own) and says so with itemsPlaced, one move per live item in
    // the order given; the moves are returned as well, valid until the next
    // call (a drag of thousands reuses their memory at every move).
    const std::vector<TItemMove>& placeItems(const std::vector<TItemPlace>& places);

    // ---- The items on the canvas and their stacking. DesignItems.cpp.
    const std::vector<int32_t>& tileStack() const { return doc_.tileStack; }
    const std::vector<int32_t>& blockStack() const { return doc_.blockStack; }
    QString blockCaption(int32_t tag) const { return doc_.blockCaptions.value(tag); }
    // New records, one after the other, each at its place; said by
    // itemsAdded. The caller has checked that the tables have room. `added`,
    // if given, gets what came.
    std::vector<TItemRef> addItems(const std::vector<TNewItem>& items, TItemsAdded* added = nullptr);
    // The live ones go: their records stay with the flag of existence
    // cleared, and they leave the stacking. `removal`, if given, gets what
    // went.
    void removeItems(const std::vector<TItemRef>& items, TItemsRemoval* removal = nullptr);
    bool setBlockCaption(int32_t tag, const QString& caption);
    // Several blocks' captions (by tag), said by one itemsChanged; each one
    // changed goes into `changes`, if given.
    bool setBlockCaptions(const std::vector<std::pair<int32_t, QString>>& captions,
                          std::vector<TCaptionChange>* changes = nullptr);
    // The items' name fields take this name, as typed for all of them, said
    // by one itemsChanged; whether any changed. `before`, if given, gets the
    // fields of those that changed as they were.
    bool renameItems(const std::vector<TItemRef>& items, const QString& name, std::vector<TNameBefore>* before = nullptr);
    // The block's name field and what it shows become `name`, as typed into
    // its window; whether either changed.
    bool renameBlock(int32_t tag, const QString& name);
    TBlockName blockName(int32_t tag) const;
    // The levels of tiles (by record number), said by one itemsChanged;
    // whether any changed. Each one changed goes into `changes`, if given.
    bool setTileLevels(const std::vector<int>& tiles, int16_t level, std::vector<TLevelChange>* changes = nullptr);
    // A tile shows another picture, at its size and place; whether its
    // record changed.
    bool setTilePicture(int k, const TTilePicture& picture);
    // The live shown tiles sorted by layer, back to front; the others stay
    // in front of them in their order. How the stacking changed.
    TStackDelta restackTiles();
    // The stacking of a design just read: the tiles as a load shows them,
    // the blocks in record order, each named as its record.
    void stackLoadedItems();

    // ---- Layers: one text each ("0*背景层"), from the top of the list, in
    // front. A tile's level is its layer's position; the commands keep them
    // together, with each layer's lock and eye. DesignLayers.cpp.
    static const QString kNewLayerName;
    // The name field of a layer text: between its first and second "*", or
    // the whole text when it holds no "*" (a layer file edited by hand).
    static QString layerName(const QString& text);
    const QStringList& layerTexts() const { return doc_.levelTexts; }
    int layerCount() const { return int(doc_.levelTexts.size()); }
    // Each layer command fills in `change`, if given, with what it changed.
    // A new layer at the top: the others move one place down with their
    // tiles. Into an empty list it comes as the only layer.
    void addLayerAtTop(TLayerChange* change = nullptr);
    // The layer goes, its tiles with it (deleted, their level kept, as
    // `removal` records), and the layers below move up; the tags of the
    // tiles that went.
    std::vector<int32_t> deleteLayer(int position, TLayerChange* change = nullptr, TItemsRemoval* removal = nullptr);
    // The layer's name, numbered by its position; whether its text changed.
    bool renameLayer(int position, const QString& name);
    // A text typed into the list itself, kept as it was typed; whether it
    // changed.
    bool setLayerText(int position, const QString& text);
    enum class TLayerMove { Up, Down, ToTop, ToBottom };
    // Moves the layer with its tiles; its new position. The move must be
    // possible (not up from the top nor down from the bottom).
    int moveLayer(TLayerMove move, int position, TLayerChange* change = nullptr);
    // Every text numbered by its position again, the names kept.
    void renumberLevels();
    // The texts as a load or a test gives them.
    void setLayerTexts(const QStringList& texts);

    // ---- Marks: a layer's lock and eye, an item's lock; each says whether
    // it changed anything. DesignMarks.cpp.
    bool setLayerMarks(int position, TLayerMarks marks);
    bool setTileLocked(int k, bool locked);
    bool setBlockLocked(int k, bool locked);

    // ---- One item's record as a whole (its name, its logic state); whether
    // it changed. DesignRecords.cpp.
    bool setRecord(int k, const TImgTileData& record);
    bool setRecord(int k, const TLogicTileData& record);
    // Several records at once (by record number), said by one itemsChanged;
    // whether any changed.
    bool setRecords(const std::vector<std::pair<int, TImgTileData>>& tiles,
                    const std::vector<std::pair<int, TLogicTileData>>& blocks);

    // ---- The sizes; whether they changed. DesignMarks.cpp.
    TDesignSizes sizes() const { return {doc_.ScreenW, doc_.ScreenH, doc_.mapW, doc_.mapH}; }
    bool setSizes(const TDesignSizes& sizes);

    // ---- How the export writes the design.
    bool setExportSettings(const TExportSettings& settings);

    // ---- Layout rules: how each item keeps its place on other screens,
    // and how a device's screen maps onto the design's. DesignLayoutRules.cpp.
    TLayoutRule layoutRule(const TItemRef& item) const;
    const TLayoutSettings& layoutSettings() const { return doc_.layoutSettings; }
    // Sets what the change gives in the rule of each item that has a
    // record, deleted ones too; the rules that changed, in the order given,
    // said by layoutRulesChanged.
    std::vector<TRuleChange> setLayoutRules(const std::vector<TItemRef>& items, const TLayoutRuleChange& change);
    // Puts the rules of changes back as they were (undo) or as they became.
    void applyRuleChanges(const std::vector<TRuleChange>& changes, bool undo);
    bool setLayoutSettings(const TLayoutSettings& settings);

    // ---- The layer new picture tiles go to: a position in the layer list.
    int32_t currentLayer() const { return doc_.nowSelectLevel; }
    void setCurrentLayer(int32_t position) { doc_.nowSelectLevel = position; }

    // ---- A picture of the library belongs to the file at `path`: its path
    // and the name the save lists. DesignRecords.cpp.
    void setPictureFile(int n, const QString& path);

    // ---- Reading a project (DesignLoad.cpp): the design is replaced by
    // what the files hold. Its marks, stacking, captions and selection are
    // forgotten first; `options` may show the design as it is read. Once
    // the picture list was read, says libraryChanged.
    TProjectReadResult readProject(const QString& tileFile, const TProjectReadOptions& options);
    // What the view file beside the project holds, as the load read it.
    void setViewFile(const TViewMarks& marks, const TExportSettings& settings, const TItemRules& rules = {},
                     const TLayoutSettings& layout = {});

    // ---- Which project the design is: the base path of its files and the
    // name the window shows; said by projectChanged. DesignLoad.cpp.
    const QString& projectPath() const { return doc_.projectPath; }
    const QString& mapName() const { return doc_.mapName; }
    void setProject(const QString& basePath, const QString& mapName);
    // A new, empty design as at start-up, of no project; the export's
    // encoding stays, as a new project starts with the one last chosen.
    // Says what each view follows, one by one, then designStarted.
    void startNewDesign();

    // ---- The selection; whether it changed. DesignSelection.cpp.
    const TDesignSelection& selection() const { return selection_; }
    bool setSelection(const TDesignSelection& selection);
    // The selected items whose records are live, in selection order.
    std::vector<TItemRef> selectedItems() const;
    // Their places and sizes, and the rectangle around them; read afresh
    // after any change the model says.
    const TSelectionGeometry& selectionGeometry() const;

    // ---- The picture library. DesignPictures.cpp.
    // Takes a decoded picture in under path: the entry of that path that
    // waits for its picture (a loaded project's picture that could not be
    // read) gets it and keeps the number its tiles refer to; else it is
    // appended. Says so with pictureAdded; the entry's number, or -1 when
    // the library is full (nothing changes then).
    int takeInPicture(std::shared_ptr<TPngImage> picture, const QString& path);
    // What the library's decoded pictures leave of this budget, at least 0.
    qint64 decodedBytesLeft(qint64 budget) const;
    // A path's file as one name, whatever the spelling: its canonical path,
    // or the path itself when there is no such file.
    static QString pictureFileKey(const QString& path);
    // The entry with a picture read from the same file as path, under any
    // spelling; -1 for none.
    int entryOfSameFile(const QString& path) const;

    // ---- A step of the history undone or redone (DesignReplay.cpp): its
    // command writes back the values it recorded through a replay; when the
    // writes are done the model says what changed, as stepApplied and the
    // signals before it.
    class TReplay {
    public:
        // The items that came, taken out again (undo) or back in.
        void added(const TItemsAdded& added, bool undo);
        // The items that went, back (undo) or gone again.
        void removal(const TItemsRemoval& removal, bool undo);
        void layers(const TLayerChange& change, bool undo);
        void layerText(int position, const QString& text);
        void restack(const TStackDelta& restack, bool undo);
        void tileLevels(const std::vector<TLevelChange>& levels, bool undo);
        void captions(const std::vector<TCaptionChange>& captions, bool undo);
        // The name fields as they were (undo), or with the name written again.
        void names(const std::vector<TNameBefore>& before, const QString& name, bool undo);
        void tilePicture(int k, const TTilePicture& picture);
        void blockName(int32_t tag, const TBlockName& name);

    private:
        friend class TDesignModel;
        explicit TReplay(TDesignModel& model) : model_(model) {}
        TDesignModel& model_;
        std::vector<TItemRef> items_;  // whose records or stacking changed
        std::vector<TItemRef> ruled_;  // whose layout rules changed
    };
    void replay(const std::function<void(TReplay&)>& writes);

signals:
    void itemsPlaced(const std::vector<TItemMove>& moves);
    // The layer texts, their order or the tiles' levels changed.
    void layersChanged();
    void marksChanged();
    // Fields of these items' records changed, their places aside; or they
    // came or went with a step of the history.
    void itemsChanged(const std::vector<TItemRef>& items);
    void itemsAdded(const std::vector<TItemRef>& items);
    void itemsRemoved(const std::vector<TItemRef>& items);
    // The order of the stacking changed.
    void stackChanged();
    // A step of the history was undone or redone: beside its items, the
    // layers, sizes, marks, export settings and layout rules may all have
    // changed.
    void stepApplied();
    void exportSettingsChanged();
    // The layout rules of these items changed, by a command or a step of
    // the history.
    void layoutRulesChanged(const std::vector<TItemRef>& items);
    void layoutSettingsChanged();
    void sizesChanged();
    void selectionChanged();
    void projectChanged();
    // The design is a new, empty one: its library, items, layers, sizes,
    // marks, export settings, layout rules and project all came anew.
    void designStarted();
    // Picture n came into the library, appended or into its waiting entry.
    void pictureAdded(int n);
    // The library is another one as a whole: a load read it.
    void libraryChanged();

private slots:
    // Every signal runs this first: what was read from the design before is stale.
    void noteChanged() { ++revision_; }

private:
    std::vector<TItemMove> moves_;  // those of the last placeItems
    uint64_t revision_ = 1;
    mutable uint64_t geometryRevision_ = 0;
    mutable TSelectionGeometry geometry_;
    // Brings the selection's geometry along with these moves when each moved
    // item is selected and they come in selection order; whether it did.
    bool movedAlongSelection(const std::vector<TItemMove>& moves);
    // Runs rule(level) for every live tile and stores what it returns;
    // deleted tiles keep the level they had. Each level changed goes into
    // `levels`, if given.
    template <class Rule>
    void relevelLiveTiles(Rule rule, std::vector<TLevelChange>* levels);
    // A layer command's change begins with the texts and marks as they are,
    // and ends with them as they became.
    void beginLayerChange(TLayerChange* change) const;
    void endLayerChange(TLayerChange* change) const;

    // Items that went are no longer the tile or block pressed last.
    void forgetGoneFromSelection();

    TDesignDocument doc_;
    TDesignSelection selection_;
};
