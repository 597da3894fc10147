// Pictures dragged into the editor: files from the file manager onto the
// picture tree or the canvas, and pictures of the library onto the canvas.
#include <algorithm>

#include "canvas/CanvasDrops.h"
#include "canvas/CanvasViewport.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "library/LibraryDrags.h"
#include "model/ItemsCommands.h"
#include "shell/EditStep.h"
#include "shell/MainFrm.h"

void TForm1::createPictureDrops() {
    libraryDrags = new TLibraryDrags(*pictureLibrary, tv_map, [this](const QStringList& files) { libraryFilesDropped(files); });
    canvasDrops = new TCanvasDrops(*canvasViewport, *model, GroupBox2, [this](const TCanvasDrop& d) { canvasDropped(d); });
}

void TForm1::libraryFilesDropped(const QStringList& files) {
    // As the files chosen for "载入图片": the tree lies on the picture page.
    try {
        importPictures(files);
    } catch (...) {
        ShowMessage(Messages::kLoadFailed);
    }
}

void TForm1::canvasDropped(const TCanvasDrop& drop) {
    try {
        // Nothing is imported for tiles that could not be placed.
        if (!mayPlaceOnCurrentLayer()) return;
        const qsizetype count = drop.picture ? 1 : drop.files.size();
        if (qsizetype(doc().imgTileCount) + count > TImgTileTable::kLast) {
            ShowMessage(TableFull::kTiles);
            return;
        }
        // The import is no step; the placing is one. The files refused are
        // told of once the others are placed.
        QStringList untold;
        std::vector<int> pictures =
            drop.picture ? std::vector<int>{*drop.picture} : importPictures(drop.files, true, &untold);
        std::erase_if(pictures, [this](int n) {
            return n < 0 || n >= doc().imgLoadCount || !doc().loadImages[n].imgByteData;
        });
        if (!pictures.empty()) {
            TEditStep step(*this, TStepKind::PlaceTile);
            TItemsAdded added;
            placeTilesAt(pictures, drop.at, drop.modifiers, &added);
            step.record<TPlaceItemsCommand>(std::move(added));
        }
        for (const QString& m : untold) ShowMessage(m);
    } catch (...) {
        ShowMessage(Messages::kLoadFailed);
    }
}

void TForm1::placeTilesAt(const std::vector<int>& pictures, QPoint at, TShiftState Shift, TItemsAdded* added) {
    // A row from the drop point, each tile right of the one before, so that
    // none hides another; the row snaps as one item.
    std::vector<int> widths;
    int64_t rowWidth = 0;
    int rowHeight = 0;
    for (int n : pictures) {
        const QSize size = doc().loadImages[n].imgByteData->image().size();
        widths.push_back(size.width());
        rowWidth += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
    const QRect row(at, QSize(viewplace::clampSize(rowWidth), rowHeight));
    const QPoint to = canvasViewport->snappedNewBox(row, Shift);
    const int64_t left = viewplace::canvasPlace(to.x(), SBar_HMapView->Position());
    const int32_t top = viewplace::canvasPlace(to.y(), SBar_VMapView->Position());
    std::vector<TNewItem> tiles;
    int64_t x = left;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const int32_t place = int32_t(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX));
        tiles.push_back(newTile(pictures[i], place, top, doc().imgTileCount + int(i) + 1));
        x += widths[i];
    }
    selectItems(model->addItems(tiles, added));
    previewPicture(pictures.back());
}
