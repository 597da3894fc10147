#pragma once
// Two picture tiles and two blocks on three layers, and a designer who
// selects them on the canvas and types into the property panel with real mouse
// and key events. What a step changes is checked in the saved bytes and in
// what the canvas shows of the blocks (their captions) and the stacking.
#include <QLabel>
#include <cstring>
#include <QLineEdit>

#include "properties/PropertyPanel.h"
#include "selection/SelectionFixture.h"

using F = TPropertyField;

class PropertyPanelTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        design::setLayers(*form, {QStringLiteral("0*前景"), QStringLiteral("1*中景"), QStringLiteral("2*背景层")});
        a = addTile(0, 10, 10);       // 40 × 30
        b = addTile(1, 200, 40, 2);   // 30 × 20
        f = addTile(2, 250, 200);     // 20 × 24
        g = addTile(0, 300, 300, 1);
        c = addBlock(100, 150, 60, 40);
        d = addBlock(330, 90, 25, 55);
        e = addBlock(20, 250, 50, 30);
        form->model->restackTiles();
        form->history->clear();
    }

    QLineEdit* field(F f) { return form->propertyPanel->field(f); }
    QLabel* reason(F f) { return form->propertyPanel->reason(f); }
    // Clicks into the field and types the text over what it holds.
    void typeInto(F f, const QString& text) {
        QLineEdit* e = field(f);
        QTest::mouseClick(e, Qt::LeftButton, {}, e->rect().center());
        EXPECT_TRUE(e->hasFocus());
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClick(e, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        bool ascii = true;
        for (QChar ch : text) ascii = ascii && ch.unicode() < 128;
        if (ascii) {
            QTest::keyClicks(e, text);
        } else {
            // Chinese arrives through the input method, as a committed string.
            QInputMethodEvent ime;
            ime.setCommitString(text);
            QCoreApplication::sendEvent(e, &ime);
        }
    }
    void enter(F f) { QTest::keyClick(field(f), Qt::Key_Return); }
    void selectOnCanvas(std::initializer_list<const TControl*> ws) {
        bool first = true;
        for (const TControl* w : ws) {
            click(w, first ? Qt::NoModifier : Qt::ControlModifier);
            first = false;
        }
    }

    // Everything a property panel step may change: the five files, what each
    // block shows, and the stacking of the tiles.
    struct TState {
        TProjectBytes bytes;
        QStringList captions;
        std::vector<int32_t> tileStack;
        std::string text() const {
            QStringList s{QString::fromLatin1((bytes.res + bytes.level + bytes.ex + bytes.ui + bytes.customUi).toHex())};
            s << captions;
            for (int32_t tag : tileStack) s << QString::number(tag);
            return s.join(u'|').toStdString();
        }
    };
    TState state() {
        TState s{saved(), {}, form->model->tileStack()};
        for (int32_t tag = 0; tag < form->doc().logicTileCount; ++tag) s.captions << form->model->blockCaption(tag);
        return s;
    }
    // The name field of an item's record in the saved bytes, written as a
    // rename writes it.
    static void setName(TProjectBytes& b, const TItemRef& item, const TNameField& field, const QString& name) {
        TNameField written;
        std::memcpy(written, field, sizeof(written));
        writeNameField(written, name);
        QByteArray& file = item.isBlock() ? b.customUi : b.ui;
        const size_t at = item.isBlock() ? item.tag * sizeof(TLogicTileData) + offsetof(TLogicTileData, tileName)
                                         : item.tag * sizeof(TImgTileData) + offsetof(TImgTileData, tileName);
        std::memcpy(file.data() + at, written, sizeof(written));
    }
    static void setLevel(TProjectBytes& b, const TItemRef& tile, int16_t level) {
        qToLittleEndian<int16_t>(level, b.ui.data() + tile.tag * sizeof(TImgTileData) + offsetof(TImgTileData, level));
    }

    TImage *a = nullptr, *b = nullptr, *f = nullptr, *g = nullptr;
    TButton *c = nullptr, *d = nullptr, *e = nullptr;
};
