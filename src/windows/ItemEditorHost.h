#pragma once
// What the properties windows need of the editor beyond the model they edit:
// running a change as one undoable step, where the canvas is scrolled to,
// and the picture library a replacing picture goes into.
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>

#include "core/Records.h"
#include "model/DesignChanges.h"
#include "model/ItemPlace.h"
#include "model/StepKind.h"

class TPngImage;

class TItemEditorHost {
public:
    virtual ~TItemEditorHost() = default;

    // Each change is one step of the history; one that leaves the design as
    // it was is none.
    // The tile of record k goes to this level, and the tiles are stacked by
    // layer again.
    virtual void tileLevelStep(int k, int16_t level) = 0;
    // The tile of record k shows another picture, at this size and place;
    // whether its record changed.
    virtual bool tilePictureStep(int k, const TTilePicture& picture) = 0;
    // The block's name and what it shows become `name`.
    virtual void blockNameStep(int32_t tag, const QString& name) = 0;
    // The live item goes, as "删除图块" or "删除自定义UI图块".
    virtual void deleteStep(const TItemRef& item) = 0;
    // The item goes to this place as one step; a run of the same kind and
    // mergeKey (not -1) is one step.
    virtual void placeStep(TStepKind kind, int mergeKey, const TItemPlace& place) = 0;
    // Record number k becomes `record` as one step.
    virtual void recordStep(TStepKind kind, int k, const TImgTileData& record) = 0;
    virtual void recordStep(TStepKind kind, int k, const TLogicTileData& record) = 0;

    // The canvas's scroll positions: an item shows at its record's place
    // less these.
    virtual QPoint viewOrigin() const = 0;
    // Where the canvas shows the item, in canvas coordinates: its widget's
    // place plus the scroll positions; none without a widget.
    virtual std::optional<QPoint> shownPlace(const TItemRef& item) const = 0;

    // The picture at path, read within what the library's pictures leave of
    // their budget; throws when it cannot be read or does not fit.
    virtual std::shared_ptr<TPngImage> readPicture(const QString& path) const = 0;
    // Takes the picture into the library (into the entry waiting for its
    // path, else a new one), previews it and lists it; the entry's number,
    // or -1 when the library is full.
    virtual int storeReplacement(const QString& path, std::shared_ptr<TPngImage> picture) = 0;
    // The tile shows its picture again: the picture came while its record
    // stayed the same.
    virtual void showTilePicture(int32_t tag) = 0;
};
