#pragma once
// A main window with a layer list and picture tiles set up in code.
#include <QImage>
#include <QPushButton>
#include <QTreeWidget>
#include <ostream>
#include <vector>

#include "core/TextHelpers.h"
#include "support/Design.h"
#include "support/FormFixture.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class LayerTest : public FormTest {
protected:
    // The layer list holds exactly these texts; nothing is selected.
    void setLayerTexts(const QStringList& texts) { design::setLayers(*form, texts); }
    // The layer list holds these names, numbered by position.
    void setLayers(const QStringList& names) {
        QStringList texts;
        for (int i = 0; i < names.size(); ++i) texts << numberedNodeText(i, names[i]);
        setLayerTexts(texts);
    }
    QStringList layerTexts() const {
        QStringList texts;
        const TTreeNodes& items = form->tv_level->Items();
        for (int i = 0; i < items.TopCount(); ++i) texts << items.Top(i)->Text();
        return texts;
    }
    static QStringList numbered(const QStringList& names) {
        QStringList texts;
        for (int i = 0; i < names.size(); ++i) texts << numberedNodeText(i, names[i]);
        return texts;
    }
    void select(int position) { form->tv_level->Items().Top(position)->SetSelected(true); }
    int selectedPosition() const {
        TTreeNode* n = form->tv_level->Selected();
        return n ? n->Index() : -1;
    }

    // A picture tile as placing leaves it: its record, and its widget at x, y
    // in front of the other pictures, showing an opaque picture.
    TImage* addTile(int level, QPoint at = {0, 0}, QColor colour = Qt::red, QSize size = {40, 40}) {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(colour);
        const TPngImage png(picture);
        return design::placeTile(*form, &png, 0, at.x(), at.y(), level);
    }
    // A fresh main window with these layers and, on every level from -1 to
    // one past the last layer, one live tile and one deleted tile, placed
    // from the front layer to the back (so a re-stack has to reverse them).
    struct TilesOnEveryLevel {
        std::vector<TImage*> live, dead;
    };
    TilesOnEveryLevel restartWithTilesOnEveryLevel(const QStringList& names) {
        form.reset();
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        setLayers(names);
        TilesOnEveryLevel t;
        for (int level = -1; level <= int(names.size()); ++level) {
            t.live.push_back(addTile(level));
            t.dead.push_back(addTile(level));
            record(t.dead.back()).isExist = 0;
        }
        return t;
    }

    TImgTileData& record(const TImage* w) { return form->model->editableDocument().imgTileData[w->Tag() + 1]; }
    int levelOf(const TImage* w) { return record(w).level; }

    // The picture widgets of the canvas, back to front.
    std::vector<TControl*> stack() const { return form->GroupBox2->graphicChildren(); }

    // A real click on a button of the layer manager.
    static void press(TButton* b) { QTest::mouseClick(b->widget(), Qt::LeftButton); }
};
