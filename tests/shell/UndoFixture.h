#pragma once
// A design of picture tiles on three layers and two blocks, and a record of
// everything undo must bring back: the files a save would write, the canvas
// widgets in stacking order, the selection, the layer list.
#include <QCryptographicHash>
#include <QTemporaryDir>

#include "project/ProjectBytes.h"
#include "support/Design.h"
#include "support/Designer.h"
#include "support/FormFixture.h"
#include "model/EditHistory.h"

class UndoTest : public FormTest {
public:
    // The commands of the table act on the fixture from outside.
    using FormTest::dialogs;
    using FormTest::form;

    void SetUp() override {
        FormTest::SetUp();
        designer.form = form.get();
        const QColor colours[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::darkYellow};
        const QSize sizes[] = {{40, 30}, {30, 20}, {20, 24}, {16, 16}};
        for (int i = 0; i < 4; ++i) {
            const QString path = dir.filePath(QStringLiteral("p%1.png").arg(i));
            fixtures::makePng(path, sizes[i].width(), sizes[i].height(), colours[i], false);
            if (i < 3) design::addPicture(*form, path);
        }
        design::setLayers(*form, {QStringLiteral("0*前景"), QStringLiteral("1*中景"), QStringLiteral("2*背景层")});
        const struct { int pic, x, y, level; } tiles[] = {
            {0, 10, 10, 2}, {1, 60, 20, 1}, {2, 100, 40, 0}, {0, 140, 60, 1}, {1, 30, 120, 0}, {2, 200, 150, 2},
        };
        for (const auto& t : tiles) design::addTile(*form, t.pic, t.x, t.y, int16_t(t.level));
        design::addBlock(*form, 250, 30, 80, 60);
        design::addBlock(*form, 300, 200, 120, 50);
        form->orderImgs();
        form->history->clear();
    }

    // Everything a step may change, one line each, so that a failure shows
    // the lines that differ.
    std::string state() {
        const TProjectBytes b = projectFileBytes(form->doc());
        QStringList s;
        s << "res " + b.res.toHex() << "level " + b.level.toHex() << "ex " + b.ex.toHex();
        // The record files one record a line, each by a digest of its bytes.
        auto records = [&](const char* file, const QByteArray& bytes, int size) {
            for (int at = 0; at < bytes.size(); at += size)
                s << QStringLiteral("%1 record %2 %3").arg(file).arg(at / size + 1)
                         .arg(QString::fromLatin1(QCryptographicHash::hash(bytes.mid(at, size), QCryptographicHash::Md5).toHex().left(12)));
        };
        records("tile", b.ui, int(sizeof(TImgTileData)));
        if (b.hasBlocks) records("block", b.customUi, int(sizeof(TLogicTileData)));
        for (int i = 0; i < form->GroupBox2->ControlCount(); ++i) {
            TControl* c = form->GroupBox2->Controls(i);
            const QRect r = c->BoundsRect();
            if (auto* img = qobject_cast<TImage*>(c))
                s << QStringLiteral("tile %1 shown %2 at %3,%4 %5x%6 picture %7")
                         .arg(img->Tag()).arg(img->Visible()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                         .arg(img->HasPicture() ? img->Picture().pixel(0, 0) : 0);
            else if (auto* btn = qobject_cast<TButton*>(c))
                s << QStringLiteral("block %1 '%2' at %3,%4 %5x%6")
                         .arg(btn->Tag()).arg(btn->Caption()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }
        TTreeNode* layer = form->tv_level->Selected();
        s << QStringLiteral("selection img %1 btn %2 flags %3%4 layer %5 current %6")
                 .arg(form->selectImg() ? form->selectImg()->Tag() : -1)
                 .arg(form->selectBtn() ? form->selectBtn()->Tag() : -1)
                 .arg(form->isSelectImg()).arg(form->isSelectBtn())
                 .arg(layer ? layer->Index() : -1).arg(form->doc().nowSelectLevel);
        s << design::layerTexts(*form);
        return s.join(u'\n').toStdString();
    }

    QPoint centreOf(const TControl* c) const { return c->BoundsRect().center(); }
    TImage* tile(int tag) { return design::widgetWithTag<TImage>(*form, tag); }
    TButton* block(int tag) { return design::widgetWithTag<TButton>(*form, tag); }
    void selectLayer(int i) { designer.clickNode(form->tv_level, form->tv_level->Items().Top(i)); }
    QString extraPicture() const { return dir.filePath(QStringLiteral("p3.png")); }

    QTemporaryDir dir;
    Designer designer{nullptr};
};
