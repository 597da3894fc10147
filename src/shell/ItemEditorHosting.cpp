// The main window as the properties windows' host: it runs their changes as
// steps of its history and takes their replacing pictures into the library.
#include "canvas/CanvasItemsView.h"
#include "shell/MainFrm.h"
#include "library/PictureLibrary.h"
#include "model/ItemEditCommands.h"
#include "model/ItemsCommands.h"
#include "shell/EditStep.h"

void TForm1::tileLevelStep(int k, int16_t level) {
    TEditStep step(*this, TStepKind::TileLevel);
    std::vector<TLevelChange> levels;
    model->setTileLevels({k}, level, &levels);
    // Re-stacked only after the level is written, so that the order follows the new level. With no
    // level changed, the step gets the re-stacking alone and no command.
    TStackDelta restack = model->restackTiles();
    if (!levels.empty()) step.record<TTileLayerCommand>(std::move(levels), std::move(restack));
    else step.restacked(std::move(restack));
}

bool TForm1::tilePictureStep(int k, const TTilePicture& picture) {
    TEditStep step(*this, TStepKind::TilePicture);
    // Copied before the model writes the record, since undo needs the old picture. k is the record
    // number, tag + 1: the tile with tag 4 is entry 5.
    const TTilePicture before = TTilePicture::of(doc().imgTileData[k]);
    if (!model->setTilePicture(k, picture)) return false;
    step.record<TTilePictureCommand>(k, before, picture);
    return true;
}

void TForm1::blockNameStep(int32_t tag, const QString& name) {
    TEditStep step(*this, TStepKind::BlockName);
    const TBlockName before = model->blockName(tag);
    // The new name is read back from the model, so that the command holds what was stored rather
    // than what was typed.
    if (model->renameBlock(tag, name)) step.record<TBlockNameCommand>(tag, before, model->blockName(tag));
}

void TForm1::deleteStep(const TItemRef& item) {
    TEditStep step(*this, item.isBlock() ? TStepKind::DeleteBlock : TStepKind::DeleteTile);
    TItemsRemoval removal;
    model->removeItems({item}, &removal);
    // The command takes over the removed records; an item that removed nothing leaves no command.
    if (!removal.empty()) step.record<TDeleteItemsCommand>(std::move(removal));
}

void TForm1::placeStep(TStepKind kind, int mergeKey, const TItemPlace& place) { moveAsStep(kind, mergeKey, {place}); }

QPoint TForm1::viewOrigin() const { return {SBar_HMapView->Position(), SBar_VMapView->Position()}; }

std::optional<QPoint> TForm1::shownPlace(const TItemRef& item) const {
    const TControl* w = widgetOf(item);
    if (!w) return std::nullopt;
    // A scratch record: only its x and y are filled, from where the widget stands now plus the
    // scroll positions, not from the item's own record.
    TImgTileData r{};
    recordCanvasPosition(r, w);
    return QPoint(r.x, r.y);
}

std::shared_ptr<TPngImage> TForm1::readPicture(const QString& path) const {
    auto picture = std::make_shared<TPngImage>();
    picture->LoadFromFile(path, decodedBudgetLeft());
    return picture;
}

int TForm1::storeReplacement(const QString& path, std::shared_ptr<TPngImage> picture) {
    int e = -1;
    {
        // Listed in the picture tree only while its page is the one shown.
        TPictureLibrary::TUnlisted unlisted(*pictureLibrary, pageCtl_Res->TabIndex() != 0);
        // The block ends right after this, so that the unlisting is over before the preview runs.
        // A negative number means no picture was taken in; it goes back to the caller without a
        // preview.
        e = model->takeInPicture(std::move(picture), path);
    }
    if (e >= 0) previewPicture(e);
    return e;
}

void TForm1::showTilePicture(int32_t tag) { canvasItems->showItems({TItemRef::tile(tag)}); }
