#pragma once
// A main window holding a saved design (one picture, one tile), and what a
// test of unsaved work looks at: the window's title and the files a save
// would write.
#include <QTemporaryDir>

#include "project/ProjectBytes.h"
#include "shell/Maker.h"
#include "support/Design.h"
#include "support/Designer.h"
#include "support/FormFixture.h"
#include "model/EditHistory.h"
#include "shell/UnsavedTexts.h"

// Texts in failure reports as text, not as code units.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class UnsavedTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        savedDesign(*form);
    }

    // Makes `f` the shown main window with the saved design.
    void savedDesign(TForm1& f) {
        designer.form = &f;
        f.Show();
        QCoreApplication::processEvents();  // active, for its short-cuts
        design::addPicture(f, fixtures::makePng(at(QStringLiteral("btn.png")), 30, 20, Qt::red, false));
        design::addTile(f, 0, 40, 40);
        f.markDesignOnDisk();
    }
    // A fresh form in place of the fixture's, with the saved design.
    void newForm() {
        form = std::make_unique<TForm1>(nullptr);
        savedDesign(*form);
    }

    QString at(const QString& name) const { return dir.filePath(name); }
    QString title() const { return form->window()->windowTitle(); }
    static inline const QString kClean = Maker::kWindowCaption;
    static inline const QString kMarked = UnsavedTexts::kMark + Maker::kWindowCaption;

    // Drags the tile of that tag by d with the mouse.
    void dragTile(int tag, QPoint d) {
        const QPoint c = design::widgetWithTag<TImage>(*form, tag)->BoundsRect().center();
        designer.drag(c, c + d);
    }
    void undoKey() { QTest::keyClick(form->window(), Qt::Key_Z, Qt::ControlModifier); }
    void redoKey() { QTest::keyClick(form->window(), Qt::Key_Y, Qt::ControlModifier); }

    TProjectBytes designBytes() {
        return projectFileBytes(form->doc());
    }

    QTemporaryDir dir;
    Designer designer{nullptr};
};
