// Several pictures in one go: the import dialog's several files, and files
// dropped on the picture tree from the file manager. Each file has the
// checks of a single import; the refused ones are told of in one message
// for each kind of refusal, and the others are imported. An import is no
// step of the history.
#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "library/Frm_PicShowPas.h"
#include "model/EditHistory.h"
#include "project/ProjectBytes.h"
#include "support/Drops.h"
#include "support/Fixtures.h"
#include "support/FormFixture.h"

namespace {
// The form must show these texts character for character, since the tests compare whole message
// lists. kSamePicture and kUnrecognisable serve for exactly one refused file; from two on, a count
// and the names are expected instead.
const QString kWrongPage = QStringLiteral("该选项卡下无法载入图片，请选择图片选项卡");
const QString kSamePicture = QStringLiteral("导入了相同的图片");
const QString kUnrecognisable = QStringLiteral("不可识别的图片");
const QString kFull = QStringLiteral("图片数量已达上限，无法再载入图片");

// Each test gets a temporary folder of its own. An answer for the file dialog has to be queued in
// dialogs before the button is clicked, because the click runs the whole import before it returns.
class SeveralPictures : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) png(name);
        // A suffix alone must not let a file in: fake.png has the right suffix but other contents,
        // notes.txt has neither, and folder.png is a directory. The gone.png of a case below is
        // not created at all.
        fixtures::makeFile(dir.filePath(QStringLiteral("fake.png")), "GIF89a not really");
        fixtures::makeFile(dir.filePath(QStringLiteral("notes.txt")), "text");
        QDir(dir.path()).mkdir(QStringLiteral("folder.png"));
        // This leads to c.png, so it counts as a repeat only once c.png is in the library; without
        // c.png it is imported under its own name.
        QFile::link(path("c.png"), path("link.png"));
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QStringList paths(std::initializer_list<const char*> names) const {
        QStringList out;
        // An empty literal stays an empty name, whereas path() would make it the folder itself.
        for (const char* n : names) out << (*n ? path(n) : QString());
        return out;
    }
    void png(const char* name) { fixtures::makePng(path(name), 6, 4); }
    TTreeNode* root() const { return form->tv_map->Items()[0]; }
    // A node's text is the zero-based table index, an asterisk and the file name without its
    // suffix, so b.png as the second picture reads 1*b. Comparing the whole list checks order and
    // numbering together.
    QStringList pictureNodes() const {
        QStringList texts;
        for (int i = 0; i < root()->Count(); ++i) texts << root()->Item(i)->Text();
        return texts;
    }
    // The picture list a save writes.
    QByteArray savedPictures() const { return projectFileBytes(form->doc()).res; }

    QTemporaryDir dir;
};

TEST_F(SeveralPictures, TheDialogImportsEachFileAndTellsOfTheRefusedOnesOnce) {
    struct Case {
        const char* what;
        QStringList chosen;
        QStringList nodes;     // after "a.png" was imported alone first
        QStringList messages;
        QByteArray saved;
    };
    // A refused file uses up no index: in the case with each kind once, d.png becomes 1 and
    // link.png 2, although two files were refused before link.png. One repeat gives the short
    // text, two unreadable files the counted one, with the names in the order chosen.
    const Case cases[] = {
        {"all readable", paths({"b.png", "c.png", "d.png"}), {"0*a", "1*b", "2*c", "3*d"}, {},
         "a.png\r\nb.png\r\nc.png\r\nd.png\r\n"},
        {"one of them no PNG: its message as ever", paths({"b.png", "fake.png", "c.png"}), {"0*a", "1*b", "2*c"},
         {kUnrecognisable}, "a.png\r\nb.png\r\nc.png\r\n"},
        {"several unreadable: one message naming them", paths({"fake.png", "b.png", "gone.png", "folder.png"}),
         {"0*a", "1*b"}, {QStringLiteral("共3张图片不可识别：fake.png、gone.png、folder.png")}, "a.png\r\nb.png\r\n"},
        {"the one already there", paths({"a.png", "b.png"}), {"0*a", "1*b"}, {kSamePicture}, "a.png\r\nb.png\r\n"},
        {"one file twice, by a link: the first spelling is taken", paths({"c.png", "link.png", "a.png"}), {"0*a", "1*c"},
         {QStringLiteral("共2张图片已导入过，未重复导入：link.png、a.png")}, "a.png\r\nc.png\r\n"},
        {"each kind once, same before unreadable", paths({"fake.png", "a.png", "d.png", "notes.txt", "link.png"}),
         {"0*a", "1*d", "2*link"}, {kSamePicture, QStringLiteral("共2张图片不可识别：fake.png、notes.txt")},
         "a.png\r\nd.png\r\nlink.png\r\n"},
        {"empty names are no files", paths({"", "b.png", ""}), {"0*a", "1*b"}, {}, "a.png\r\nb.png\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new form for each case starts the numbering at 0 again. What the import of a.png
        // recorded is cleared after it, so the checks below see the second click only.
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        dialogs.answerFile(path("a.png"));
        form->btn_loadImg->Click();
        dialogs.messages.clear();
        dialogs.requests.clear();

        dialogs.answerFiles(c.chosen);
        form->btn_loadImg->Click();
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_TRUE(dialogs.requests[0].many) << "the dialog takes several files";
        EXPECT_EQ(dialogs.requests[0].filter, QStringLiteral("*.png|*.png"));
        EXPECT_EQ(dialogs.messages, c.messages);
        EXPECT_EQ(pictureNodes(), c.nodes);
        EXPECT_EQ(savedPictures(), c.saved);
        // The preview shows the last picture imported.
        EXPECT_TRUE(form->frm_picShow->Showing());
        // No step, yet the design differs from what is on disk.
        EXPECT_EQ(form->history->count(), 0);
        EXPECT_EQ(form->isModified(), c.nodes.size() > 0);
    }
}

TEST_F(SeveralPictures, TheDialogRefusesOnTheBlockPageAndEndsQuietlyWhenCancelled) {
    struct Case {
        const char* what;
        int page;
        std::optional<QStringList> chosen;
        QStringList messages;
    };
    // The wrong page is told of only once files were chosen: cancelling on page 1 gives no
    // message. A list of empty names is not a cancelled dialog, but has to end just as quietly.
    const Case cases[] = {
        {"block page", 1, paths({"a.png", "b.png"}), {kWrongPage}},
        {"block page, cancelled", 1, std::nullopt, {}},
        {"cancelled", 0, std::nullopt, {}},
        {"only empty names", 0, paths({"", ""}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        form->pageCtl_Res->SetTabIndex(c.page);
        if (c.chosen) dialogs.answerFiles(*c.chosen);
        else dialogs.answerFile(std::nullopt);
        form->btn_loadImg->Click();
        EXPECT_EQ(dialogs.messages, c.messages);
        EXPECT_EQ(form->doc().imgLoadCount, 0);
        EXPECT_TRUE(pictureNodes().isEmpty());
        EXPECT_FALSE(form->isModified());
    }
}

TEST_F(SeveralPictures, ALibraryThatFillsUpTakesWhatFitsAndSaysSoOnce) {
    auto picture = std::make_shared<TPngImage>(QImage(2, 2, QImage::Format_ARGB32_Premultiplied));
    TDesignDocument& doc = form->model->editableDocument();
    // Two slots stay free. These entries go straight into the document and get no tree nodes, so
    // pictureNodes() lists just the two imported ones, at the indexes 1999 and 2000 of a table of
    // 2001.
    for (int i = 0; i < TImgDataTable::kSize - 2; ++i)
        appendPicture(doc.loadImages, doc.imgLoadCount, picture, QStringLiteral("/lib/%1.png").arg(i));
    dialogs.answerFiles(paths({"fake.png", "a.png", "b.png", "c.png", "d.png"}));
    form->btn_loadImg->Click();
    EXPECT_EQ(dialogs.messages, (QStringList{kUnrecognisable, kFull}));
    EXPECT_EQ(form->doc().imgLoadCount, TImgDataTable::kSize);
    EXPECT_EQ(pictureNodes(), (QStringList{"1999*a", "2000*b"}));
}

// Files from the file manager dropped on the picture tree, with real drag
// events: the readable PNG files are imported as the dialog imports them,
// addresses that are no local files are passed over, and the files are
// copied, never moved.
TEST_F(SeveralPictures, FilesDroppedOnTheTreeAreImported) {
    // Qt delivers the drag events of a scrolling view to its viewport, so the drop has to aim
    // there and not at the tree widget itself.
    QWidget* tree = form->tv_map->treeWidget()->viewport();
    const QPoint at = tree->rect().center();
    dialogs.answerFile(path("a.png"));
    form->btn_loadImg->Click();
    ASSERT_EQ(savedPictures(), "a.png\r\n");

    struct Case {
        const char* what;
        QStringList files;
        QList<QUrl> others;
        bool taken;
        QStringList messages;
        QByteArray saved;
    };
    // The cases share one form and build on each other, so their order matters: the second brings
    // in c.png, and only for that reason is link.png a repeat in the third.
    const Case cases[] = {
        {"a web address alone is not taken", {}, {QUrl(QStringLiteral("https://example.com/b.png"))}, false, {},
         "a.png\r\n"},
        {"some refused, the others imported", paths({"b.png", "fake.png", "a.png", "c.png", "folder.png"}),
         {QUrl(QStringLiteral("https://example.com/x.png"))}, true,
         {kSamePicture, QStringLiteral("共2张图片不可识别：fake.png、folder.png")}, "a.png\r\nb.png\r\nc.png\r\n"},
        {"the same again", paths({"b.png", "link.png"}), {}, true,
         {QStringLiteral("共2张图片已导入过，未重复导入：b.png、link.png")}, "a.png\r\nb.png\r\nc.png\r\n"},
        {"one more", paths({"d.png"}), {}, true, {}, "a.png\r\nb.png\r\nc.png\r\nd.png\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        const auto data = drops::files(c.files, c.others);
        const drops::Result r = drops::dropOn(tree, at, *data);
        EXPECT_EQ(r.entered, c.taken);
        EXPECT_EQ(r.dropped, c.taken);
        EXPECT_EQ(dialogs.messages, c.messages);
        EXPECT_EQ(savedPictures(), c.saved);
        EXPECT_EQ(form->history->count(), 0);
    }
    EXPECT_EQ(pictureNodes(), (QStringList{"0*a", "1*b", "2*c", "3*d"}));
    EXPECT_TRUE(QFile::exists(path("b.png"))) << "a dropped file stays where it was";
    // The one request is from the import by the button at the start. Requests are not cleared in
    // this test, so a dialog opened by one of the drops would raise the count.
    EXPECT_TRUE(dialogs.requests.size() == 1) << "a drop shows no file dialog";

    // A drag that may only move the files is not taken: nothing may vanish
    // from the file manager.
    const auto only = drops::files(paths({"b.png"}));
    EXPECT_FALSE(drops::dropOn(tree, at, *only, {}, Qt::MoveAction).entered);
}

}  // namespace
