// The view file beside the five project files: a save after each command
// writes the five files as before and the view file as expected, a load
// brings the marks back, and a missing, damaged or newer view file loads
// the project as it would load without one.
#include <QDir>
#include <QFileInfo>

#include "marks/MarksFixture.h"
#include "model/MarksTexts.h"
#include "project/ProjectBytes.h"
#include "project/ProjectFormat.h"
#include "project/ViewMarksFile.h"
#include "unsaved/RecoveryStore.h"

namespace {

// The order matters: fiveFiles() reads in this order, and the save test compares the result with
// the res, level, ex, ui and customUi bytes one by one.
const char* const kFive[] = {".Res_Korvalin_dat", ".level_Korvalin_dat", ".Ex_Korvalin_dat", ".UI_Korvalin_dat",
                             ".Custom_UI_Korvalin_dat"};

// The view file's text as the editor writes it: indented JSON, keys in order.
std::string ints(const std::vector<int>& v) {
    // An empty list still breaks the line between its brackets, as Qt's indented JSON does, so no
    // separate case is needed for it. With {2} the number stands on a line of its own, indented by
    // eight spaces and without a comma.
    std::string s = "[\n";
    for (size_t i = 0; i < v.size(); ++i) s += "        " + std::to_string(v[i]) + (i + 1 < v.size() ? ",\n" : "\n");
    return s + "    ]";
}
// One layer as the view file lists it. A layer with neither mark has no entry, so the expected
// lists name marked layers alone.
struct LayerEntry {
    int layer;
    const char* name;
    bool locked, hidden;
};
// Builds the exact text to compare byte for byte, so the keys stand in the sorted order in which
// Qt writes a JSON object: format, layers, lockedBlocks, lockedTiles, version, and hidden, layer,
// locked, name within a layer. Names go in without escaping, so a name with a quote or a backslash
// would not match.
std::string viewFile(const std::vector<LayerEntry>& layers, const std::vector<int>& blocks, const std::vector<int>& tiles) {
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    std::string l = "[\n";
    for (size_t i = 0; i < layers.size(); ++i) {
        const LayerEntry& e = layers[i];
        l += "        {\n            \"hidden\": " + flag(e.hidden) + ",\n            \"layer\": " + std::to_string(e.layer) +
             ",\n            \"locked\": " + flag(e.locked) + ",\n            \"name\": \"" + e.name + "\"\n        }" +
             (i + 1 < layers.size() ? ",\n" : "\n");
    }
    l += "    ]";
    return "{\n    \"format\": \"UI_Korvalin view\",\n    \"layers\": " + l + ",\n    \"lockedBlocks\": " + ints(blocks) +
           ",\n    \"lockedTiles\": " + ints(tiles) + ",\n    \"version\": 1\n}\n";
}

class ViewFileTest : public MarksTest {
public:
    // The path without an extension, as it is given to the save dialog; the extensions are added
    // to it for each file.
    QString base() const { return dir.filePath(QStringLiteral("menu")); }
    QString viewPath() const { return base() + ProjectExt::kView; }
    // The answer is set before the click, because the click itself opens the file dialog and needs
    // it there.
    void save() {
        dialogs.answerFile(base());
        designer.click(form->btn_saveMap);
    }
    QList<QByteArray> fiveFiles() const {
        QList<QByteArray> out;
        for (const char* ext : kFive) out << design::readAll(base() + QString::fromLatin1(ext));
        return out;
    }
    // A fresh editor that loads the saved project.
    void reopen() {
        // The old form goes before the new one is made, and the designer must then point at the
        // new one, or its clicks would reach a destroyed window. Messages are cleared too, so that
        // what remains afterwards comes from this load.
        form.reset();
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        designer.form = form.get();
        dialogs.messages.clear();
        dialogs.answerFile(base() + ProjectExt::kUi);
        designer.click(form->btn_loadMap);
    }
};

// The cases build on one another: each view text holds the marks left by the cases before it, so
// their order can't be changed alone. Tile 3 is locked first and stays in the list until the case
// that unlocks it.
TEST_F(ViewFileTest, ASaveAfterEachCommandWritesTheFiveFilesAsBeforeAndTheViewFileAsExpected) {
    showObjects();
    struct Case {
        const char* what;
        void (*command)(ViewFileTest&);
        bool marksOnly;  // the five files stay byte for byte as the save before
        std::string view;  // empty: no view file
    } cases[] = {
        {"lock tile 3", [](ViewFileTest& t) { t.clickObjectCell(false, 3, TObjectListModel::ColLock); }, true,
         viewFile({}, {}, {3})},
        {"lock block 2", [](ViewFileTest& t) { t.clickObjectCell(true, 2, TObjectListModel::ColLock); }, true,
         viewFile({}, {2}, {3})},
        {"hide layer 1", [](ViewFileTest& t) { t.clickLayerEye(1); }, true,
         viewFile({{1, "中景", false, true}}, {2}, {3})},
        {"lock layer 0", [](ViewFileTest& t) { t.clickLayerLock(0); }, true,
         viewFile({{0, "前景", true, false}, {1, "中景", false, true}}, {2}, {3})},
        {"move layer 1 up",
         [](ViewFileTest& t) {
             // The button acts on the chosen layer, so the node is clicked first. Moving layer 1
             // up swaps it with layer 0, and both entries change their numbers while the marks
             // stay with the names. The layers are part of the project itself, so here the five
             // files may change.
             t.designer.clickNode(t.form->tv_level, t.form->tv_level->Items().Top(1));
             t.designer.click(t.form->btn_upMapLevel);
         },
         false, viewFile({{0, "中景", false, true}, {1, "前景", true, false}}, {2}, {3})},
        {"unlock tile 3", [](ViewFileTest& t) { t.clickObjectCell(false, 3, TObjectListModel::ColLock); }, true,
         viewFile({{0, "中景", false, true}, {1, "前景", true, false}}, {2}, {})},
        {"show layer 0", [](ViewFileTest& t) { t.clickLayerEye(0); }, true, viewFile({{1, "前景", true, false}}, {2}, {})},
        {"unlock layer 1 and block 2",
         [](ViewFileTest& t) {
             // These two presses take away the last marks before a single save, and with nothing
             // marked the view file must be gone rather than empty.
             t.clickLayerLock(1);
             t.clickObjectCell(true, 2, TObjectListModel::ColLock);
         },
         true, ""},
    };
    // The save without marks is the baseline for the first case.
    save();
    QList<QByteArray> before = fiveFiles();
    for (const Case& c : cases) {
        c.command(*this);
        dialogs.messages.clear();
        save();
        // The save reports the two record files, as it always did.
        EXPECT_EQ(dialogs.messages.size(), 2) << c.what;
        const QList<QByteArray> now = fiveFiles();
        // The bytes are worked out afresh from the document, so the files are checked against the
        // current design even where they may differ from the last save.
        const TProjectBytes expected = projectFileBytes(form->doc());
        EXPECT_EQ(now, (QList<QByteArray>{expected.res, expected.level, expected.ex, expected.ui, expected.customUi})) << c.what;
        if (c.marksOnly) {
            EXPECT_EQ(now, before) << c.what;
        }
        if (c.view.empty()) {
            EXPECT_FALSE(QFileInfo::exists(viewPath())) << c.what;
        } else {
            EXPECT_EQ(design::readAll(viewPath()).toStdString(), c.view) << c.what;
        }
        // The comparison moves on with each save; after the layer move the later cases must match
        // the moved design, not the first one.
        before = now;
    }
}

TEST_F(ViewFileTest, ALoadBringsBackTheMarksOfTheSave) {
    clickLayerEye(1);
    clickLayerLock(0);
    // Block record 1 is the widget with tag 0, so block(0) is expected to be locked below and
    // block(1) not.
    form->setBlockLocked(1, true);
    save();
    reopen();
    EXPECT_EQ(form->doc().imgTileCount, 4);
    EXPECT_EQ(layerLetters(), "LH.");
    EXPECT_EQ(shownTiles(), "1010");
    EXPECT_TRUE(form->isLocked(tile(2)));
    EXPECT_TRUE(form->isLocked(block(0)));
    EXPECT_FALSE(form->isLocked(block(1)));
    // Marks brought back by a load are no step of the user: there is nothing to undo and nothing
    // to save.
    EXPECT_FALSE(form->history->canUndo());
    EXPECT_FALSE(form->isModified());
    // The press goes through the locked block to the canvas.
    designer.drag(inside(block(0)), inside(block(0), {20, 20}));
    // The drag went 17 pixels right and down from inside the block, and the locked block still
    // stands at its first x.
    EXPECT_EQ(form->doc().LogicTileData[1].x, 250);
}

TEST_F(ViewFileTest, AMissingDamagedOrNewerViewFileLoadsTheProjectAsWithoutIt) {
    save();
    const QList<QByteArray> five = fiveFiles();
    reopen();
    // The messages of a load with no view file; each case below must give these and one more.
    const QStringList plain = dialogs.messages;
    ASSERT_EQ(layerLetters(), "...");
    struct Case {
        const char* what;
        QByteArray file;
        QString message;
    } cases[] = {
        {"not JSON", "{\"format\": \"UI_Korvalin view\", \"vers", marksTexts::kViewFileDamaged},
        {"a wrong type", R"({"format":"UI_Korvalin view","version":1,"lockedTiles":"1"})", marksTexts::kViewFileDamaged},
        {"a folder in its place", {}, marksTexts::kViewFileDamaged},
        {"a later version", R"({"format":"UI_Korvalin view","version":7,"lockedTiles":[1]})", marksTexts::kViewFileNewer},
    };
    for (const Case& c : cases) {
        // Clears away a folder left by the case before, which the removal of a file at the end of
        // the loop does not do. Where there is no folder the call just fails.
        QDir(dir.path()).rmdir(viewPath());
        // A null byte array stands for the folder case, which makes the path exist without being a
        // readable file.
        if (c.file.isNull()) QDir().mkdir(viewPath());
        else fixtures::makeFile(viewPath(), c.file);
        reopen();
        QStringList expected = plain;
        // The view file's message comes just before the last message of a plain load, so the order
        // is checked as well as the text.
        expected.insert(expected.size() - 1, c.message);
        EXPECT_EQ(dialogs.messages, expected) << c.what;
        EXPECT_EQ(form->doc().imgTileCount, 4) << c.what;
        EXPECT_EQ(form->doc().logicTileCount, 2) << c.what;
        EXPECT_EQ(form->tv_level->Items().TopCount(), 3) << c.what;
        EXPECT_EQ(layerLetters(), "...") << c.what;
        EXPECT_EQ(shownTiles(), "1111") << c.what;
        // Loading with a bad view file must not write to the project's own files.
        EXPECT_EQ(fiveFiles(), five) << c.what;
        QFile::remove(viewPath());
    }
    QDir(dir.path()).rmdir(viewPath());
}

TEST_F(ViewFileTest, ASaveWithNothingMarkedRemovesAViewFileLeftFromBefore) {
    bool first = true;
    for (const QString& name : {base() + ProjectExt::kView, base() + QStringLiteral(".view_korvalin.JSON")}) {
        // This is a readable file of the current version, which a save without marks may remove.
        // The second name differs in letter case and must be found all the same.
        fixtures::makeFile(name, R"({"format":"UI_Korvalin view","version":1,"lockedTiles":[1]})");
        // Another design's file is replaced once asked; then the project is this editor's.
        if (std::exchange(first, false)) dialogs.answerYesNo(true);
        save();
        EXPECT_FALSE(QFileInfo::exists(name)) << name.toStdString();
    }
    // Two saves, one question: the second save finds a project that already belongs to this
    // editor.
    EXPECT_EQ(dialogs.questions.size(), 1);
    // A view file left behind would lock tile 1, which is tag 0, on this load.
    reopen();
    EXPECT_FALSE(form->isLocked(tile(0)));
}

TEST_F(ViewFileTest, ASaveWithNothingMarkedKeepsAViewFileItCannotReadAndSaysSoOnce) {
    struct Case {
        const char* what;
        QByteArray file;  // null: a folder in its place
    } cases[] = {
        {"not JSON", "{\"format\": \"UI_Korvalin view\", \"vers"},
        {"a wrong type", R"({"format":"UI_Korvalin view","version":1,"lockedTiles":"1"})"},
        {"a later version", R"({"format":"UI_Korvalin view","version":7,"lockedTiles":[1],"groups":[]})"},
        {"a folder in its place", {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own base name, v0 to v3, so that its first save counts as a first
        // save to that project.
        const QString name = dir.filePath(QStringLiteral("v%1").arg(n));
        // Found in either letter case, as a load finds it.
        const QString view = name + (n++ % 2 ? QStringLiteral(".view_korvalin.json") : ProjectExt::kView);
        if (c.file.isNull()) QDir().mkdir(view);
        else fixtures::makeFile(view, c.file);
        const QStringList saved = {QStringLiteral("保存 ") + name + ".UI_Korvalin_dat 成功",
                                   QStringLiteral("保存 ") + name + ".Custom_UI_Korvalin_dat 成功"};
        bool first = true;
        // The same save is made twice: the first must add the message that the file was kept, the
        // second must report the two record files alone.
        for (const QStringList& expected : {saved + QStringList{marksTexts::kViewFileKept}, saved}) {
            dialogs.messages.clear();
            if (std::exchange(first, false)) dialogs.answerYesNo(true);  // files of another save are there
            dialogs.answerFile(name);
            designer.click(form->btn_saveMap);
            EXPECT_EQ(dialogs.messages.join('\n').toStdString(), expected.join('\n').toStdString());
            if (c.file.isNull()) EXPECT_TRUE(QFileInfo(view).isDir());
            else EXPECT_EQ(design::readAll(view), c.file);
            // The kept view file does not stop the save from counting as complete.
            EXPECT_FALSE(form->isModified());
        }
    }
}

TEST(ViewFileRecovery, TheRecoveryCopyCarriesTheMarks) {
    QTemporaryDir root;
    TRecoveryStore store(root.path());
    auto doc = std::make_unique<TDesignDocument>();
    // The document is made by hand, with its one tile in record 1, since records count from 1.
    doc->imgTileCount = 1;
    doc->imgTileData[1].isExist = 1;
    doc->marks.setTileLocked(1, true);
    store.write(*doc);
    const QString a = store.session() + QStringLiteral("/a/recovery") + ProjectExt::kView;
    // The first write goes to slot a, and its view file must hold the same bytes as the project's
    // would.
    EXPECT_EQ(design::readAll(a), viewMarksBytes(*doc));
    doc->marks = {};
    store.write(*doc);  // into the other slot
    store.write(*doc);  // into the first again: its marks are gone
    // The third write went to slot a again with no marks, so it had to delete the view file of the
    // first write, not just skip writing one. Otherwise a recovery would bring back a lock that
    // was already taken off.
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_FALSE(QFileInfo::exists(store.session() + QStringLiteral("/b/recovery") + ProjectExt::kView));
}

}  // namespace
