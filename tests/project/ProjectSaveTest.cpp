// Saving the project file set from the main window.
#include <QDir>
#include <QTemporaryDir>

#include "project/ProjectBytes.h"
#include "project/ProjectFormat.h"
#include "project/ViewMarksFile.h"
#include "support/Design.h"
#include "support/FormFixture.h"

using namespace design;

namespace {

// The tests queue answers in the scripted dialogs, run the save, and then compare the recorded
// requests and messages with the files left in the temporary folder.
class SaveTest : public FormTest {
protected:
    QTemporaryDir dir;
    QString at(const QString& name) const { return dir.filePath(name); }
};

TEST_F(SaveTest, FreshDesignWritesTheGoldenFiles) {
    // The file on disk is btn_ok.PNG, while the saved picture list is expected to hold btn_ok.png.
    addPicture(*form, fixtures::makePng(at("btn_ok.PNG"), 8, 4));
    // A copy, taken before the save, so the file is compared with the record as it was when the
    // tile was added.
    const TImgTileData record = addTile(*form, 0, 0, 0);
    dialogs.answerFile(at("menu"));

    form->btn_saveMapClick(form->btn_saveMap);

    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, FileDialogRequest::Save);
    EXPECT_EQ(dialogs.requests[0].title, QStringLiteral("存储地图数据文件"));
    EXPECT_EQ(dialogs.requests[0].filter, QStringLiteral("*.UI_Korvalin_dat|*.UI_Korvalin_dat"));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("保存 ") + at("menu.UI_Korvalin_dat") + QStringLiteral(" 成功")});
    EXPECT_EQ(form->txt_mapName->Text(), QStringLiteral("menu"));
    EXPECT_EQ(readAll(at("menu.Res_Korvalin_dat")), QByteArray("btn_ok.png\r\n"));
    // Compared as raw bytes, so a change of text encoding or of line ending fails here.
    EXPECT_EQ(readAll(at("menu.level_Korvalin_dat")), QByteArray("\x30\x2A\xB1\xB3\xBE\xB0\xB2\xE3\x0D\x0A"));
    EXPECT_EQ(readAll(at("menu.Ex_Korvalin_dat")), QByteArray("960\r\n640\r\n960\r\n640\r\n"));
    // The tile file is the record's memory as it stands, 288 bytes for one tile with no header. A
    // change to the struct's layout therefore changes the file format.
    EXPECT_EQ(readAll(at("menu.UI_Korvalin_dat")), QByteArray(reinterpret_cast<const char*>(&record), 288));
    // The design has no blocks, and a save then leaves the block record file out instead of
    // writing an empty one.
    EXPECT_FALSE(QFile::exists(at("menu.Custom_UI_Korvalin_dat")));
}

TEST_F(SaveTest, RecordFilesCarryEveryByteOfTheRecords) {
    addPicture(*form, fixtures::makePng(at("a.png"), 8, 4));
    writeNameField(addTile(*form, 0, 5, 6).tileName, QStringLiteral("a_much_longer_name"));
    // Records are numbered from 1, so this is the tile added just above.
    TImgTileData& renamed = form->model->editableDocument().imgTileData[1];
    writeNameField(renamed.tileName, QStringLiteral("短"));  // the older name's tail stays
    // A value other than zero in the filler shows whether the save copies unused bytes or clears
    // them.
    renamed.filler = 0x5A;
    // A deleted record keeps its slot in the file. That is why two tiles are expected below, and
    // two blocks likewise, although one of each is deleted.
    addTile(*form, 0, 7, 8).isExist = 0;
    addBlock(*form, 1, 2).filler[1] = 0x33;
    addBlock(*form, 3, 4).isExist = 0;
    dialogs.answerFile(at("menu.UI_Korvalin_dat"));  // picking the old file adds to its name

    form->btn_saveMapClick(form->btn_saveMap);

    const QString base = at("menu.UI_Korvalin_dat");
    EXPECT_EQ(dialogs.messages, (QStringList{QStringLiteral("保存 ") + base + ".UI_Korvalin_dat 成功",
                                             QStringLiteral("保存 ") + base + ".Custom_UI_Korvalin_dat 成功"}));
    // The files keep the doubled ending, but the name box shows the name with the ending taken
    // off.
    EXPECT_EQ(form->txt_mapName->Text(), QStringLiteral("menu"));
    // Two records of 288 bytes make 576 bytes; the block file below holds two of 284, which makes
    // 568.
    EXPECT_EQ(readAll(base + ".UI_Korvalin_dat"),
              QByteArray(reinterpret_cast<const char*>(form->doc().imgTileData.bytes()), 2 * 288));
    EXPECT_EQ(readAll(base + ".Custom_UI_Korvalin_dat"),
              QByteArray(reinterpret_cast<const char*>(form->doc().LogicTileData.bytes()), 2 * 284));
}

TEST_F(SaveTest, EveryFileIsOnDiskBeforeTheFirstMessage) {
    addPicture(*form, fixtures::makePng(at("a.png"), 8, 4));
    addTile(*form, 0, 5, 6);
    addBlock(*form, 1, 2);
    // Without a mark such as this lock the view file would have no content, and the save would
    // have one file fewer to write.
    form->model->editableDocument().marks.setTileLocked(1, true);
    // Worked out before the click, so that the callback has the finished bytes to compare with
    // while the save is still running.
    const TProjectBytes bytes = projectFileBytes(form->doc());
    const QString base = at("menu");
    const std::vector<std::pair<QString, QByteArray>> files = {
        {base + ProjectExt::kRes, bytes.res},     {base + ProjectExt::kLevelWritten, bytes.level},
        {base + ProjectExt::kEx, bytes.ex},       {base + ProjectExt::kUi, bytes.ui},
        {base + ProjectExt::kCustomUi, bytes.customUi}, {base + ProjectExt::kView, viewMarksBytes(form->doc())},
    };
    // An earlier save of another design, so that each file has something to replace.
    for (const auto& f : files) fixtures::makeFile(f.first, "older");
    // While each message box is up: the files that do not yet hold what the save writes.
    std::vector<std::string> notYetWritten;
    // Runs while a message is being shown, which is the one moment when a file written too late
    // can be caught. After the click all files would look right whatever the order.
    dialogs.onMessage = [&](const QString&) {
        QStringList old;
        for (const auto& [path, saved] : files)
            if (readAll(path) != saved) old << lastPathComponent(path);
        // One entry per message, and an empty string means that nothing was outstanding. Two
        // messages with all six files in place thus give {"", ""}.
        notYetWritten.push_back(old.join(' ').toStdString());
    };
    dialogs.answerFile(base);
    dialogs.answerYesNo(true);  // replace the other design's files
    QWidget* button = form->btn_saveMap->widget();
    // Goes through the widget's mouse events, where the other tests call the click handler
    // directly.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());

    // One question covers the whole set, although six files are about to be replaced.
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(dialogs.messages, (QStringList{QStringLiteral("保存 ") + base + ".UI_Korvalin_dat 成功",
                                             QStringLiteral("保存 ") + base + ".Custom_UI_Korvalin_dat 成功"}));
    EXPECT_EQ(notYetWritten, (std::vector<std::string>{"", ""}));
    EXPECT_FALSE(form->isModified());
}

TEST_F(SaveTest, RefusesOrStopsWithoutWriting) {
    struct Case {
        const char* what;
        bool withTile;
        // No value stands for a cancelled dialog, and an empty string for a dialog confirmed
        // without a name. The first row never gets as far as a dialog, so its answer is not used.
        std::optional<QString> answer;
        QStringList messages;
        size_t dialogsShown;
    };
    const std::vector<Case> cases = {
        {"blocks only", false, std::nullopt, {QStringLiteral("地图没有任何图块不允许保存")}, 0},
        {"cancelled", true, std::nullopt, {}, 1},
        {"empty name", true, QString(), {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new form for each row drops the tiles of the row before. The dialogs belong to the
        // fixture and outlive the form, so their records are cleared by hand.
        form = std::make_unique<TForm1>(nullptr);
        dialogs.requests.clear();
        dialogs.messages.clear();
        addBlock(*form, 0, 0);
        if (c.withTile) {
            addPicture(*form, fixtures::makePng(at("a.png"), 8, 4));
            addTile(*form, 0, 0, 0);
        }
        // An answer is queued only when a dialog is expected, so none is left over for a later
        // row.
        if (c.dialogsShown) dialogs.answerFile(c.answer);
        form->btn_saveMapClick(form->btn_saveMap);
        EXPECT_EQ(dialogs.messages, c.messages);
        EXPECT_EQ(dialogs.requests.size(), c.dialogsShown);
        // withTile serves as a length: mid(0, 0) is an empty list and mid(0, 1) is a.png alone.
        // The row without a tile has to come first, because a.png stays in the folder once a later
        // row has made it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.png")}.mid(0, c.withTile));
    }
}

TEST_F(SaveTest, AFailedWriteShowsOnlyTheFailure) {
    addPicture(*form, fixtures::makePng(at("a.png"), 8, 4));
    addTile(*form, 0, 0, 0);
    addBlock(*form, 0, 0);
    form->model->editableDocument().marks.setBlockLocked(1, true);  // a view file is written last
    struct Case {
        const char* what;
        QString base;
        // Left empty when the save fails for another reason, as with the folder that does not
        // exist.
        QString blockedFile;  // a folder stands where this file goes
        QStringList messages;
        QStringList written;
    };
    const QString ok = QStringLiteral("保存 ") + at("b.UI_Korvalin_dat") + QStringLiteral(" 成功");
    // The rows also fix the order of writing. A blocked tile file leaves the picture, layer and
    // size files behind but no block file, and a blocked block file leaves no view file. Messages
    // for record files already written still appear before the failure.
    const std::vector<Case> cases = {
        {"no such folder", at("none/menu"), {}, {QStringLiteral("保存失败")}, {}},
        {"tile records", at("t"), at("t.UI_Korvalin_dat"), {QStringLiteral("保存失败")},
         {"t.Ex_Korvalin_dat", "t.Res_Korvalin_dat", "t.level_Korvalin_dat"}},
        {"block records", at("b"), at("b.Custom_UI_Korvalin_dat"), {ok, QStringLiteral("保存失败")},
         {"b.Ex_Korvalin_dat", "b.Res_Korvalin_dat", "b.UI_Korvalin_dat", "b.level_Korvalin_dat"}},
        {"view file", at("v"), at("v.View_Korvalin.json"),
         {QStringLiteral("保存 ") + at("v.UI_Korvalin_dat") + QStringLiteral(" 成功"),
          QStringLiteral("保存 ") + at("v.Custom_UI_Korvalin_dat") + QStringLiteral(" 成功"), QStringLiteral("保存失败")},
         {"v.Custom_UI_Korvalin_dat", "v.Ex_Korvalin_dat", "v.Res_Korvalin_dat", "v.UI_Korvalin_dat", "v.level_Korvalin_dat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        // A folder at the file's own path makes opening it for writing fail, without relying on
        // permissions.
        if (!c.blockedFile.isEmpty()) QDir().mkpath(c.blockedFile);
        dialogs.answerFile(c.base);
        form->btn_saveMapClick(form->btn_saveMap);
        EXPECT_EQ(dialogs.messages, c.messages);
        // The folder is shared by all rows, so the base name and a dot pick out the files of this
        // one.
        const QString prefix = lastPathComponent(c.base) + ".";
        QStringList written;
        // QDir::Files leaves folders out, so the folder that blocks the write is not counted as
        // written.
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files))
            if (f.startsWith(prefix)) written << f;
        // Sorting by character code puts capitals before small letters, so UI comes ahead of
        // level, as in the expected lists.
        std::sort(written.begin(), written.end());
        EXPECT_EQ(written, c.written);
    }
}

}  // namespace
