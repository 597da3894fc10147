#pragma once
// A small design on two layers, a designer who runs the clipboard commands
// with their keys, and the expected saves: the files before a command with
// the copies' records added.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "clipboard/ClipItems.h"
#include "selection/SelectionFixture.h"

class ClipboardTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        design::setLayers(*form, {QStringLiteral("0*前景层"), QStringLiteral("1*背景层")});
        a = addTile(0, 10, 10, 1);  // 40 × 30, at the back
        b = addTile(1, 200, 40, 0);  // 30 × 20, in front
        c = addBlock(100, 150, 60, 40);
        form->history->clear();
        QGuiApplication::clipboard()->clear();
        pressEmptyCanvas();
    }

    // A press on an empty spot of the canvas gives it the keyboard.
    void pressEmptyCanvas() { QTest::mouseClick(canvas(), Qt::LeftButton, {}, screenOf(QPoint(300, 300))); }

    // The command's keys, to the control with the keyboard.
    void ctrl(Qt::Key k, Qt::KeyboardModifiers more = {}) { key(k, Qt::ControlModifier | more); }
    void select(std::initializer_list<const TControl*> ws) {
        bool first = true;
        for (const TControl* w : ws) {
            if (first) click(w);
            else ctrlClick(w);
            first = false;
        }
    }
    // The pointer rests over the canvas at a view point, or leaves it.
    // A move to where the pointer already is comes to nothing, so it comes
    // from a pixel away.
    void pointTo(QPoint view) {
        QTest::mouseMove(canvas(), screenOf(view) + QPoint(1, 1));
        QTest::mouseMove(canvas(), screenOf(view));
    }
    void pointerLeaves() {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(canvas(), &leave);
    }
    bool clipboardHoldsItems() {
        const QMimeData* m = QGuiApplication::clipboard()->mimeData();
        return m && m->hasFormat(clipformat::kMimeType);
    }
    void putOnClipboard(const QByteArray& bytes) {
        auto* m = new QMimeData;
        m->setData(clipformat::kMimeType, bytes);
        QGuiApplication::clipboard()->setMimeData(m);
    }

    // The graphic children's tags, back to front.
    static std::vector<int> tileOrder(TForm1& f) {
        std::vector<int> out;
        for (TControl* c : f.GroupBox2->graphicChildren()) out.push_back(c->Tag());
        return out;
    }
    static std::vector<int> blockOrder(TForm1& f) {
        std::vector<int> out;
        for (TControl* c : f.GroupBox2->windowedChildren()) out.push_back(c->Tag());
        return out;
    }

    // A copy's record as a save writes it: the original's record of
    // `from` with its number, place, name and (for tiles) picture and layer.
    struct Copy {
        TItemRef from;
        int32_t x, y;
        QString name;
        int16_t imgIndex = -1, level = -1;  // -1: the original's
    };
    static void addCopy(TProjectBytes& files, const TProjectBytes& source, const Copy& c) {
        if (c.from.isBlock()) {
            TLogicTileData r;
            std::memcpy(&r, source.customUi.constData() + c.from.tag * sizeof r, sizeof r);
            r.tag = int32_t(files.customUi.size() / qsizetype(sizeof r));
            r.x = c.x;
            r.y = c.y;
            std::memset(r.tileName, 0, sizeof r.tileName);
            writeNameField(r.tileName, c.name);
            files.customUi.append(reinterpret_cast<const char*>(&r), sizeof r);
            files.hasBlocks = true;
            return;
        }
        TImgTileData r;
        std::memcpy(&r, source.ui.constData() + c.from.tag * sizeof r, sizeof r);
        r.tag = int32_t(files.ui.size() / qsizetype(sizeof r));
        r.x = c.x;
        r.y = c.y;
        if (c.imgIndex >= 0) r.imgIndex = c.imgIndex;
        if (c.level >= 0) r.level = c.level;
        std::memset(r.tileName, 0, sizeof r.tileName);
        writeNameField(r.tileName, c.name);
        files.ui.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    static TProjectBytes with(TProjectBytes files, const TProjectBytes& source, std::initializer_list<Copy> copies) {
        for (const Copy& c : copies) addCopy(files, source, c);
        return files;
    }
    QString undoCaption() { return form->M_Undo->Caption(); }

    TImage *a = nullptr, *b = nullptr;
    TButton* c = nullptr;
};
