#pragma once
// Tiles and blocks set up directly on a fresh main window, selected as a
// press would select them.
#include <QTemporaryDir>
#include <memory>

#include "shell/MainFrm.h"
#include "core/TextHelpers.h"
#include "support/Design.h"
#include "support/Fixtures.h"
#include "support/FormFixture.h"
#include "windows/Frm_LogicTilesAdjust.h"
#include "windows/Frm_PicAdjust.h"

class AdjustTest : public FormTest {
protected:
    // Appends a w × h picture with this path to the library; its entry number.
    int addPicture(const QString& path, int w, int h) {
        auto pic = std::make_shared<TPngImage>(QImage(w, h, QImage::Format_ARGB32_Premultiplied));
        return appendPicture(form->model->editableDocument().loadImages, form->model->editableDocument().imgLoadCount, pic, path);
    }

    // A picture tile of picture n at canvas x, y, shown at x, y less the
    // scroll positions.
    TImage* addTile(int n, int x, int y) {
        const bool known = n >= 0 && n < form->doc().imgLoadCount;
        return design::placeTile(*form, known ? form->doc().loadImages[n].imgByteData.get() : nullptr, n, x, y);
    }

    TButton* addBlock(int x, int y, int width, int height, const QString& caption = QStringLiteral("自定义UI")) {
        return design::placeBlock(*form, x, y, width, height, caption);
    }

    TImgTileData& recordOf(const TImage* w) { return form->model->editableDocument().imgTileData[w->Tag() + 1]; }
    TLogicTileData& recordOf(const TButton* b) { return form->model->editableDocument().LogicTileData[b->Tag() + 1]; }

    // A left press selects; a right press selects and opens the window.
    void leftPress(TImage* w) {
        form->model->setSelection(form->model->selection().pressed(TItemRef::tile(w->Tag())));
    }
    void leftPress(TButton* b) {
        form->model->setSelection(form->model->selection().pressed(TItemRef::block(b->Tag())));
    }
    TFrm_PicsAdjust* rightPress(TImage* w) {
        leftPress(w);
        form->frm_PicsAdjust->openForTile(TItemRef::tile(w->Tag()));
        return form->frm_PicsAdjust;
    }
    TFrm_LogicTileAdjust* rightPress(TButton* b) {
        leftPress(b);
        form->frm_LogicTileAdjust->openForBlock(TItemRef::block(b->Tag()));
        return form->frm_LogicTileAdjust;
    }

    static void click(TButton* b) { QTest::mouseClick(b->widget(), Qt::LeftButton); }

    QString file(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};
