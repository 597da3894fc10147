#pragma once
// A main window with pictures in its library, and helpers that place tiles
// and drive the canvas with real mouse events.
#include <QTemporaryDir>

#include "support/Fixtures.h"
#include "support/FormFixture.h"

class CanvasTest : public FormTest {
protected:
    // Imports a w × h picture (right half transparent); returns its entry.
    int importPicture(int w, int h, QColor colour = Qt::red) {
        const QString path = fixtures::makePng(dir.filePath(QStringLiteral("pic%1.png").arg(form->imgLoadCount)), w, h, colour);
        dialogs.answerFile(path);
        form->btn_loadImg->Click();
        return form->imgLoadCount - 1;
    }
    // Double-clicks the node of picture n.
    TImage* placeTile(int n) {
        form->tv_map->SetSelected(form->tv_map->Items()[0]->Item(n));
        form->tv_mapDblClick(form->tv_map);
        return form->selectImg;
    }
    TButton* placeBlock() {
        form->tv_logicArea->SetSelected(form->tv_logicArea->Items()[0]);
        form->tv_logicAreaDblClick(form->tv_logicArea);
        return form->selectBtn;
    }
    void scrollTo(int h, int v) {
        form->SBar_HMapView->SetPosition(h);
        form->SBar_VMapView->SetPosition(v);
    }
    QWidget* canvas() const { return form->GroupBox2->widget(); }
    TImgTileData& recordOf(const TImage* img) { return form->imgTileData[img->Tag() + 1]; }
    TLogicTileData& recordOf(const TButton* btn) { return form->LogicTileData[btn->Tag() + 1]; }

    QTemporaryDir dir;
};
