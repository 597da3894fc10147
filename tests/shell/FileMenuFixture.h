#pragma once
// A shown main window, projects on disk to open, and what a test of the
// menu "文件" looks at: the files of a project, the window's title, the
// recent list as the menu shows it. The recent list starts empty.
#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include "model/EditHistory.h"
#include "project/ProjectBytes.h"
#include "project/ProjectFormat.h"
#include "recent/RecentProjects.h"
#include "shell/Maker.h"
#include "shell/ProjectTexts.h"
#include "shell/UnsavedTexts.h"
#include "support/Design.h"
#include "support/Designer.h"
#include "support/DocumentBuilder.h"
#include "support/FormFixture.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class FileMenuTest : public FormTest {
protected:
    void SetUp() override {
        QSettings(QStringLiteral("uidesigner"), QStringLiteral("uidesigner")).remove(TRecentProjects::kSettingsKey);
        FormTest::SetUp();
        designer.form = form.get();
        QCoreApplication::processEvents();  // active, for its short-cuts
    }
    // Another run of the editor.
    void newForm() {
        form = std::make_unique<TForm1>(nullptr);
        designer.form = form.get();
        form->Show();
        QCoreApplication::processEvents();
    }

    QString at(const QString& name) const { return dir.filePath(name); }
    static QString tileFile(const QString& base) { return base + ProjectExt::kUi; }

    // A project "name" on disk: its own picture and a tile of it at each
    // place, as a save writes them. Its base path.
    QString makeProject(const QString& name, const std::vector<QPoint>& tiles, QColor colour = Qt::red) {
        auto d = docs::fresh();
        const QString art = fixtures::makePng(at(name + QStringLiteral("_art.png")), 30, 20, colour, false);
        docs::addPicture(*d, art, 30, 20);
        for (QPoint p : tiles) docs::addTile(*d, 0, p.x(), p.y(), 30, 20);
        docs::writeProject(*d, at(name));
        return at(name);
    }

    // The five files under base as they are on disk.
    static TProjectBytes filesAt(const QString& base) {
        TProjectBytes b;
        b.res = design::readAll(base + ProjectExt::kRes);
        b.level = design::readAll(base + ProjectExt::kLevelWritten);
        b.ex = design::readAll(base + ProjectExt::kEx);
        b.ui = design::readAll(base + ProjectExt::kUi);
        b.hasBlocks = QFile::exists(base + ProjectExt::kCustomUi);
        if (b.hasBlocks) b.customUi = design::readAll(base + ProjectExt::kCustomUi);
        return b;
    }
    TProjectBytes designBytes() const { return projectFileBytes(form->doc()); }

    // A short-cut pressed in the window.
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        QTest::keyClick(form->window(), key, mods);
    }
    // Ctrl+O, the open dialog answered with this tile record file.
    void openByKey(const QString& base) {
        dialogs.answerFile(tileFile(base));
        press(Qt::Key_O);
    }
    void dragTile(int tag, QPoint d) {
        const QPoint c = design::widgetWithTag<TImage>(*form, tag)->BoundsRect().center();
        designer.drag(c, c + d);
    }
    QString title() const { return form->window()->windowTitle(); }
    static inline const QString kClean = Maker::kWindowCaption;
    static inline const QString kMarked = UnsavedTexts::kMark + Maker::kWindowCaption;
    static QString savedMessage(const QString& base) { return QStringLiteral("保存 ") + tileFile(base) + QStringLiteral(" 成功"); }

    // The recent projects as the menu shows them, newest first.
    QStringList recentShown() const {
        QStringList out;
        for (TMenuItem* item : form->recentItems)
            if (item->action()->isVisible()) out << item->action()->data().toString();
        return out;
    }

    // Recent project i chosen in the menu with the mouse.
    void chooseRecent(int i) {
        QMenu* menu = form->M_Recent;
        menu->popup(form->window()->mapToGlobal(QPoint(40, 40)));
        QAction* a = form->recentItems[size_t(i)]->action();
        ASSERT_TRUE(a->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    }
    // The recent list as another run would find it.
    static void setRecent(const QStringList& tileFiles) {
        QSettings settings(QStringLiteral("uidesigner"), QStringLiteral("uidesigner"));
        TRecentProjects(tileFiles).write(settings);
    }
    // Imports a picture with the button and places a tile of it.
    void placeNewTile(const QString& png) {
        dialogs.answerFile(fixtures::makePng(at(png), 24, 12, Qt::blue, false));
        designer.click(form->btn_loadImg);
        TTreeNode* root = form->tv_map->Items()[0];
        designer.doubleClickNode(form->tv_map, root->Item(root->Count() - 1));
    }

    QTemporaryDir dir;
    Designer designer{nullptr};
};
