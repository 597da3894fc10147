#pragma once
// Designs set up directly in the tables, with the canvas widgets made the way
// placing makes them.
#include <QDir>
#include <QFile>
#include <QString>
#include <vector>

#include "shell/MainFrm.h"
#include "core/TextHelpers.h"
#include "support/Fixtures.h"
#include "support/ScriptedDialogs.h"

namespace design {

// Imports the picture at path as the picture library does.
inline int addPicture(TForm1& f, const QString& path) {
    auto png = std::make_shared<TPngImage>();
    png->LoadFromFile(path);
    const int j = appendPicture(f.model->editableDocument().loadImages, f.model->editableDocument().imgLoadCount, png, path);
    f.tv_map->Items().AddChild(f.tv_map->Items().GetFirstNode(), numberedNodeText(j, f.GetFileName(path)));
    return j;
}

// A picture tile at canvas x, y with the record placing would write, put in
// front of the other pictures through the model; its widget shows `picture`
// (none: an empty widget) at x, y less the scroll positions.
inline TImage* placeTile(TForm1& f, const TPngImage* picture, int imgIndex, int x, int y, int level = 0) {
    TNewItem n;
    TImgTileData& r = n.tile;
    r.x = x;
    r.y = y;
    if (picture) {
        r.width = picture->image().width();
        r.height = picture->image().height();
    }
    r.imgIndex = int16_t(imgIndex);
    r.level = int16_t(level);
    r.isVisible = 1;
    r.isExist = 1;
    writeNameField(r.tileName, QStringLiteral("img_ui") + QString::number(f.doc().imgTileCount + 1));
    auto* img = qobject_cast<TImage*>(f.widgetOf(f.model->addItems({n}).front()));
    // A picture of the test's own, not the library's, shows as given.
    const bool library = imgIndex >= 0 && imgIndex < f.doc().imgLoadCount && f.doc().loadImages[imgIndex].imgByteData.get() == picture;
    if (!library) {
        if (picture) img->AssignPicture(*picture);
        img->SetOutlineWhenEmpty(false);
    }
    return img;
}

// A block at canvas x, y of w × h with the record placing would write.
inline TButton* placeBlock(TForm1& f, int x, int y, int w = 100, int h = 100,
                           const QString& caption = QStringLiteral("自定义UI")) {
    TNewItem n;
    n.block = true;
    n.caption = caption;
    TLogicTileData& r = n.blockRecord;
    r.x = x;
    r.y = y;
    r.width = w;
    r.height = h;
    r.isCustomLogic = 1;
    r.isExist = 1;
    writeNameField(r.tileName, QStringLiteral("custom_UI") + QString::number(f.doc().logicTileCount + 1));
    return qobject_cast<TButton*>(f.widgetOf(f.model->addItems({n}).front()));
}

// A tile of library picture `picture`; its record.
inline TImgTileData& addTile(TForm1& f, int picture, int x, int y, int16_t level = 0) {
    TImage* w = placeTile(f, f.doc().loadImages[picture].imgByteData.get(), picture, x, y, level);
    return f.model->editableDocument().imgTileData[w->Tag() + 1];
}

inline TLogicTileData& addBlock(TForm1& f, int x, int y, int w = 100, int h = 100) {
    return f.model->editableDocument().LogicTileData[placeBlock(f, x, y, w, h)->Tag() + 1];
}

inline void setLayers(TForm1& f, const QStringList& texts) {
    f.tv_level->Items().Clear();
    f.model->setLayerTexts(texts);  // the list follows the model
}

inline QStringList layerTexts(TForm1& f) {
    QStringList out;
    for (int i = 0; i < f.tv_level->Items().Count(); ++i) out << f.tv_level->Items().Item(i)->Text();
    return out;
}

inline QStringList pictureNodeTexts(TForm1& f) {
    QStringList out;
    for (int i = 0; i < f.tv_map->Items().Count(); ++i) out << f.tv_map->Items().Item(i)->Text();
    return out;
}

template <class W>
std::vector<W*> canvasWidgets(TForm1& f) {
    std::vector<W*> out;
    for (int i = 0; i < f.GroupBox2->ControlCount(); ++i)
        if (auto* w = dynamic_cast<W*>(f.GroupBox2->Controls(i))) out.push_back(w);
    return out;
}

template <class W>
W* widgetWithTag(TForm1& f, int tag) {
    for (W* w : canvasWidgets<W>(f))
        if (w->Tag() == tag) return w;
    return nullptr;
}

// Loads, as the load button does, a project of `folder` that has only its
// picture list, of these lines.
inline void loadPictureList(TForm1& f, ScriptedDialogs& dialogs, const QString& folder, const QByteArray& lines) {
    fixtures::makeFile(folder + QStringLiteral("p.Res_Korvalin_dat"), lines);
    dialogs.answerFile(folder + QStringLiteral("p.UI_Korvalin_dat"));
    f.btn_loadMap->Click();
}

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll();
}

}  // namespace design
