// Importing pictures into the library, the picture tree and the preview.
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "core/TextHelpers.h"
#include "library/Frm_PicShowPas.h"
#include "support/Design.h"
#include "support/Fixtures.h"
#include "support/FormFixture.h"

namespace {
// The three refusals of an import: a page other than the pictures' is open, the picture is in the
// library already, or it cannot be read. The last one also answers a missing file and a picture
// too large for what is left of the budget.
const QString kWrongPage = QStringLiteral("该选项卡下无法载入图片，请选择图片选项卡");
const QString kSamePicture = QStringLiteral("导入了相同的图片");
const QString kUnrecognisable = QStringLiteral("不可识别的图片");

// The tests press the form's own import button and compare what it leaves in three places: the
// library's entries, the picture tree's nodes and the preview window.
class PictureImport : public FormTest {
protected:
    QString png(const QString& name, int w, int h, QColor colour = Qt::red) {
        return fixtures::makePng(dir.filePath(name), w, h, colour);
    }
    // The answer is set first because Click runs the whole command, dialog included, before it
    // returns. No value stands for a cancelled dialog, which is not the same as an empty name.
    void import(const std::optional<QString>& path) {
        dialogs.answerFile(path);
        form->btn_loadImg->Click();
    }
    TTreeNode* root() const { return form->tv_map->Items()[0]; }
    // Node texts in tree order, each the entry's number, a star and the file name up to its
    // extension, such as 0*Button for Button.png.
    QStringList pictureNodes() const {
        QStringList texts;
        for (int i = 0; i < root()->Count(); ++i) texts << root()->Item(i)->Text();
        return texts;
    }
    TFrm_PicShow* preview() const { return form->frm_picShow; }

    QTemporaryDir dir;
};

TEST_F(PictureImport, FirstPictureIsEntryZeroWithNodeAndPreview) {
    const QString path = png(QStringLiteral("Button.png"), 30, 20);
    import(path);

    EXPECT_TRUE(dialogs.messages.isEmpty());
    ASSERT_EQ(form->doc().imgLoadCount, 1);
    const TImgData& e = form->doc().loadImages[0];
    EXPECT_EQ(e.idex, 0);
    EXPECT_EQ(e.imgPath, path);
    EXPECT_EQ(readNameField(e.imgName), QStringLiteral("Button.png"));
    EXPECT_EQ(e.frameWidth, 30);
    EXPECT_EQ(e.frameHeight, 20);
    EXPECT_EQ(e.TotalFrames, 1);
    EXPECT_EQ(e.colNum, 1);
    EXPECT_EQ(e.rowNum, 1);
    ASSERT_TRUE(e.imgByteData);
    EXPECT_EQ(e.imgByteData->image().pixelColor(25, 5).alpha(), 0);  // transparency kept

    EXPECT_EQ(pictureNodes(), QStringList{QStringLiteral("0*Button")});
    // The command neither selects nor expands.
    EXPECT_EQ(form->tv_map->Selected(), nullptr);
    EXPECT_FALSE(root()->item()->isExpanded());

    ASSERT_TRUE(preview()->Showing());
    EXPECT_EQ(preview()->img_picView->Width(), 30);
    EXPECT_EQ(preview()->img_picView->Height(), 20);
    EXPECT_EQ(preview()->img_picView->Picture().size(), QSize(30, 20));
    // The window is 8 wider and 50 higher than the picture it shows: 30 + 8 and 20 + 50. The
    // window sizes in the tests below follow from the same two numbers.
    EXPECT_EQ(preview()->window()->size(), QSize(38, 70));
    EXPECT_TRUE(preview()->window()->windowFlags() & Qt::FramelessWindowHint);
    // A tool window of the main window, not above every other window.
    EXPECT_TRUE(preview()->window()->windowFlags() & Qt::Tool);
    EXPECT_FALSE(preview()->window()->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(PictureImport, NodesAreNumberedByEntryInImportOrder) {
    import(png(QStringLiteral("a.png"), 4, 4));
    import(png(QStringLiteral("b.png"), 4, 4));
    import(png(QStringLiteral("c.png"), 4, 4));
    import(png(QStringLiteral("btn_ok.png"), 4, 4));
    // Without an extension the name part is empty.
    const QString noExt = dir.filePath(QStringLiteral("noext"));
    // The copy has the bytes of a.png and still becomes a picture of its own: sameness goes by the
    // file, not by its content.
    QFile::copy(dir.filePath(QStringLiteral("a.png")), noExt);
    import(noExt);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(pictureNodes(), (QStringList{"0*a", "1*b", "2*c", "3*btn_ok", "4*"}));
    EXPECT_EQ(form->doc().imgLoadCount, 5);
}

TEST_F(PictureImport, SamePathTwiceIsRefusedAlsoForTheFirstPicture) {
    // Re-importing the only picture, then the last one of several.
    for (int before : {1, 3}) {
        // With one picture the repeated path is found at entry 0, an index that is easily mistaken
        // for nothing found; with three it is entry 2.
        SCOPED_TRACE(before);
        dialogs.messages.clear();
        form.reset();
        form = std::make_unique<TForm1>(nullptr);
        QStringList paths;
        for (int i = 0; i < before; ++i) paths << png(QStringLiteral("p%1.png").arg(i), 5, 5);
        for (const QString& p : paths) import(p);
        const QStringList nodes = pictureNodes();

        import(paths.last());
        EXPECT_EQ(dialogs.messages, QStringList{kSamePicture});
        EXPECT_EQ(form->doc().imgLoadCount, before);
        EXPECT_EQ(pictureNodes(), nodes);
    }
}

TEST_F(PictureImport, PathDifferingOnlyInLetterCaseIsAnotherPicture) {
    const QString lower = png(QStringLiteral("red.png"), 6, 6);
    const QString upper = dir.filePath(QStringLiteral("RED.png"));
    // This needs a file system that tells letter cases apart; elsewhere RED.png is red.png itself
    // and there would be no second picture.
    QFile::copy(lower, upper);
    import(lower);
    import(upper);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(form->doc().imgLoadCount, 2);
    EXPECT_EQ(pictureNodes(), (QStringList{"0*red", "1*RED"}));
    EXPECT_EQ(form->GetImgPathID(upper), 1);
}

TEST_F(PictureImport, RefusalsLeaveLibraryAndTreeAlone) {
    struct Case {
        const char* what;
        // A function rather than a path, so that the file of a row is made when the row runs.
        std::function<std::optional<QString>()> answer;
        int page;
        QStringList messages;
    };
    const Case cases[] = {
        {"cancelled", [] { return std::nullopt; }, 0, {}},
        {"empty name", [] { return QString(); }, 0, {}},
        {"not a PNG", [this] { return fixtures::makeFile(dir.filePath("fake.png"), "GIF89a not really"); }, 0,
         {kUnrecognisable}},
        {"missing file", [this] { return dir.filePath("gone.png"); }, 0, {kUnrecognisable}},
        {"block page", [this] { return png("ok.png", 4, 4); }, 1, {kWrongPage}},
        {"block page, cancelled", [] { return std::nullopt; }, 1, {}},
    };
    import(png(QStringLiteral("first.png"), 4, 4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages and requests pile up over the rows, and the tab stays as the last row left it,
        // so each row sets all three anew.
        dialogs.messages.clear();
        dialogs.requests.clear();
        form->pageCtl_Res->SetTabIndex(c.page);
        import(c.answer());
        // The dialog always comes first, the page test after it.
        EXPECT_EQ(dialogs.requests.size(), 1u);
        // A cancelled dialog on the block page gives no message: the page is judged once a file is
        // chosen.
        EXPECT_EQ(dialogs.messages, c.messages);
        EXPECT_EQ(form->doc().imgLoadCount, 1);
        EXPECT_EQ(pictureNodes(), QStringList{QStringLiteral("0*first")});
    }
    EXPECT_EQ(dialogs.requests.back().filter, QStringLiteral("*.png|*.png"));
}

TEST_F(PictureImport, FullLibraryRefusesWithItsMessage) {
    // One small picture is shared by the 2001 entries, which keeps them cheap in memory.
    auto picture = std::make_shared<TPngImage>(QImage(2, 2, QImage::Format_ARGB32_Premultiplied));
    // Written straight into the document, past the import command, so these entries get no tree
    // nodes; that is why the tree is empty below and later holds nothing but 7*waiting.
    for (int i = 0; i < TImgDataTable::kSize; ++i)
        appendPicture(form->model->editableDocument().loadImages, form->model->editableDocument().imgLoadCount, picture, QStringLiteral("/lib/%1.png").arg(i));
    ASSERT_EQ(form->doc().imgLoadCount, 2001);
    import(png(QStringLiteral("one_more.png"), 4, 4));
    EXPECT_EQ(dialogs.messages, QStringList{TableFull::kPictures});
    EXPECT_EQ(form->doc().imgLoadCount, 2001);
    EXPECT_EQ(root()->Count(), 0);
    EXPECT_FALSE(preview()->Showing());

    // An entry waiting for its picture, as a load leaves a picture it could
    // not read, needs no room.
    const QString waiting = png(QStringLiteral("waiting.png"), 3, 3);
    // A path without a picture is what marks an entry as waiting. The import finds it by its path
    // and fills it in place, so the count stays at 2001.
    form->model->editableDocument().loadImages[7].imgByteData.reset();
    form->model->editableDocument().loadImages[7].imgPath = waiting;
    dialogs.messages.clear();
    import(waiting);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(form->doc().imgLoadCount, 2001);
    EXPECT_EQ(form->doc().loadImages[7].frameWidth, 3);
    EXPECT_EQ(pictureNodes(), QStringList{QStringLiteral("7*waiting")});
}

TEST_F(PictureImport, APictureMissingAtLoadFillsItsEntryWhenImportedLater) {
    png(QStringLiteral("a.png"), 4, 4);
    png(QStringLiteral("c.png"), 4, 4);
    design::loadPictureList(*form, dialogs, dir.path() + u'/', "a.png\r\ngone.png\r\nc.png\r\n");
    // The missing picture keeps entry 1 though it has no node. Tiles name their picture by entry
    // number, so closing the gap would turn c.png into entry 1 and change what such tiles show.
    ASSERT_EQ(form->doc().imgLoadCount, 3);
    ASSERT_EQ(pictureNodes(), (QStringList{"0*a", "2*c"}));
    const QString gone = dir.filePath(QStringLiteral("gone.png"));

    // Still not there: its entry keeps waiting.
    dialogs.messages.clear();
    import(gone);
    EXPECT_EQ(dialogs.messages, QStringList{kUnrecognisable});
    EXPECT_FALSE(form->doc().loadImages[1].imgByteData);

    // Put back into the folder: it takes its old number, between the others.
    png(QStringLiteral("gone.png"), 7, 5);
    dialogs.messages.clear();
    import(gone);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(form->doc().imgLoadCount, 3);
    const TImgData& e = form->doc().loadImages[1];
    ASSERT_TRUE(e.imgByteData);
    EXPECT_EQ(e.idex, 1);
    EXPECT_EQ(e.imgPath, gone);
    EXPECT_EQ(e.frameWidth, 7);
    EXPECT_EQ(e.frameHeight, 5);
    EXPECT_EQ(pictureNodes(), (QStringList{"0*a", "1*gone", "2*c"}));
    EXPECT_EQ(preview()->img_picView->Picture().size(), QSize(7, 5));

    // Its node places it.
    root()->Expand();
    QWidget* vp = form->tv_map->treeWidget()->viewport();
    // A node under a collapsed root has no row to click on, so the root is expanded before its
    // place is measured.
    const QPoint at = form->tv_map->treeWidget()->visualItemRect(root()->Item(1)->item()).center();
    QTest::mouseClick(vp, Qt::LeftButton, {}, at);
    QTest::mouseDClick(vp, Qt::LeftButton, {}, at);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, at);
    ASSERT_EQ(form->doc().imgTileCount, 1);
    // Tile records count from 1 and library entries from 0: the first tile shows the second entry,
    // gone.png.
    EXPECT_EQ(form->doc().imgTileData[1].imgIndex, 1);
    ASSERT_TRUE(form->selectImg());
    EXPECT_EQ(form->selectImg()->Picture().size(), QSize(7, 5));

    // Now it is in the library.
    import(gone);
    // The path was let through while the entry had no picture; now that it has one, the same path
    // is refused.
    EXPECT_EQ(dialogs.messages, QStringList{kSamePicture});
    EXPECT_EQ(form->doc().imgLoadCount, 3);
    EXPECT_EQ(pictureNodes(), (QStringList{"0*a", "1*gone", "2*c"}));
}

TEST_F(PictureImport, SelectingANodePreviewsItsPicture) {
    import(png(QStringLiteral("wide.png"), 40, 10));
    import(png(QStringLiteral("tall.png"), 12, 50, Qt::green));
    // The imports opened the preview themselves. Hidden first, it can be seen to open again
    // because of the selection.
    preview()->Button1->Click();
    ASSERT_FALSE(preview()->Showing());

    // The root is no picture.
    form->tv_map->SetSelected(root());
    EXPECT_FALSE(preview()->Showing());

    // A real click on the first picture's node.
    root()->Expand();
    QTreeWidget* tree = form->tv_map->treeWidget();
    const QRect r = tree->visualItemRect(root()->Item(0)->item());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(form->tv_map->Selected(), root()->Item(0));
    ASSERT_TRUE(preview()->Showing());
    EXPECT_EQ(preview()->window()->size(), QSize(48, 60));
    EXPECT_EQ(preview()->img_picView->Picture().pixelColor(1, 1), QColor(Qt::red));

    // By keyboard, to the next node.
    QTest::keyClick(tree->viewport(), Qt::Key_Down);
    ASSERT_EQ(form->tv_map->Selected(), root()->Item(1));
    // 12 + 8 by 50 + 50; the hide button takes the whole 20 across.
    EXPECT_EQ(preview()->window()->size(), QSize(20, 100));
    EXPECT_EQ(preview()->img_picView->Picture().pixelColor(1, 1), QColor(Qt::green));
    // The hide button fills the top of the window.
    EXPECT_EQ(preview()->Button1->Width(), 20);
    EXPECT_EQ(preview()->Button1->Height(), 24);

    preview()->Button1->Click();
    EXPECT_FALSE(preview()->Showing());
    // The other node, so that the selection really changes and the hidden preview is called up
    // again.
    form->tv_map->SetSelected(root()->Item(0));
    EXPECT_TRUE(preview()->Showing());
}

TEST_F(PictureImport, SelectedNodeDrawsBlueOnRed) {
    import(png(QStringLiteral("pic.png"), 4, 4));
    TTreeNode* node = root()->Item(0);
    for (bool selected : {false, true}) {
        TCustomDrawColors colors;
        bool defaultDraw = true;
        // The handler is called by hand for both states. For the unselected node the invalid
        // colours leave the tree's own, and defaultDraw stays true so that the tree still draws
        // the row itself.
        form->tv_map->OnCustomDrawItem(form->tv_map, node, selected, colors, defaultDraw);
        EXPECT_TRUE(defaultDraw);
        EXPECT_EQ(colors.brush, selected ? QColor(Qt::red) : QColor());
        EXPECT_EQ(colors.font, selected ? QColor(Qt::blue) : QColor());
    }
    // Drawn for real: the selected node's row holds red.
    root()->Expand();
    form->tv_map->SetSelected(node);
    QTreeWidget* tree = form->tv_map->treeWidget();
    const QImage shot = tree->viewport()->grab().toImage();
    const QRect r = tree->visualItemRect(node->item());
    EXPECT_EQ(shot.pixelColor(r.left() + 1, r.center().y()), QColor(Qt::red));
}

// A picture larger than the preview's square is shown scaled down to fit
// it, in its proportions, and never enlarged. The window lies over the
// bottom of the picture tree, its left edge at the tree's (the window's
// edge away from the canvas): the canvas and the tree's first nodes stay in
// view, also when the panel is made narrower or the window moves.
TEST_F(PictureImport, ThePreviewFitsLargePicturesAndLeavesTheCanvasInView) {
    struct Case {
        const char* what;
        QSize picture, shown;
    };
    // The square is 256 a side. 1024 x 512 is divided by 4; 100 x 1000 is scaled by 0.256, which
    // makes 25.6 across and is cut to 25; 4000 x 1 would come to 0 high and is kept at 1.
    const Case cases[] = {
        {"small", {30, 20}, {30, 20}},
        {"as large as the square", {256, 256}, {256, 256}},
        {"wide", {1024, 512}, {256, 128}},
        {"tall", {100, 1000}, {25, 256}},
        {"a line", {4000, 1}, {256, 1}},
    };
    // Imported in the order of the table, so node i shows cases[i].
    for (const Case& c : cases) import(png(QString::fromUtf8(c.what) + QStringLiteral(".png"), c.picture.width(), c.picture.height()));
    ASSERT_EQ(form->doc().imgLoadCount, int(std::size(cases)));
    root()->Expand();
    QTreeWidget* tree = form->tv_map->treeWidget();
    QWidget* canvas = form->GroupBox2->widget();
    // Measures everything anew on each call, in screen coordinates, since the preview is a window
    // of its own and the panel and the main window change during the test.
    auto expectBesideTheCanvas = [&] {
        const QRect frame = preview()->window()->frameGeometry();
        const QRect canvasOnScreen(canvas->mapToGlobal(QPoint()), canvas->size());
        const QRect treeOnScreen(tree->mapToGlobal(QPoint()), tree->size());
        EXPECT_FALSE(frame.intersects(canvasOnScreen)) << "the preview covers the canvas";
        EXPECT_EQ(frame.left(), treeOnScreen.left());
        const QRect room = tree->screen()->availableGeometry();
        EXPECT_TRUE(room.contains(frame));
        // The preview stands on the tree's lower edge, or on the screen's usable edge where the
        // tree reaches below it.
        EXPECT_EQ(frame.bottom(), std::min(treeOnScreen.bottom(), room.bottom()));
        // The first nodes are not covered.
        EXPECT_FALSE(frame.intersects(tree->visualItemRect(root()->Item(0)->item()).translated(tree->viewport()->mapToGlobal(QPoint()))));
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        preview()->Button1->Click();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(root()->Item(i)->item()).center());
        ASSERT_TRUE(preview()->Showing());
        // The stored picture itself has the reduced size, not just the area it is drawn in.
        EXPECT_EQ(preview()->img_picView->Picture().size(), c.shown);
        EXPECT_EQ(preview()->img_picView->BoundsRect().size(), c.shown);
        EXPECT_EQ(preview()->window()->size(), c.shown + QSize(8, 50));
        EXPECT_EQ(preview()->img_picView->Picture().pixelColor(0, 0), QColor(Qt::red));
        expectBesideTheCanvas();
    }

    // The panel made narrower with the splitter: the large picture shrinks
    // to the panel's room and the window stays off the canvas.
    QWidget* splitter = form->Splitter1->widget();
    // Positions are relative to the splitter. From 3 to -97 is 100 to the left; once the splitter
    // has followed, the mouse is over its point 3 again, where the button is released.
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(3, 100));
    QTest::mouseMove(splitter, QPoint(-97, 100));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(3, 100));
    ASSERT_EQ(form->Splitter1->Left(), 173);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(root()->Item(1)->item()).center());
    ASSERT_TRUE(preview()->Showing());
    // The width from the tree's left edge to the panel's right. The window takes 8 of it beyond
    // the picture, and the 256 x 256 picture stays square, so both sides are room - 8.
    const int room = form->Panel1->widget()->mapToGlobal(QPoint(form->Panel1->Width(), 0)).x() - tree->mapToGlobal(QPoint()).x();
    EXPECT_EQ(preview()->img_picView->Picture().size(), QSize(room - 8, room - 8));
    expectBesideTheCanvas();
    {
        SCOPED_TRACE("the small one keeps its size");
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(root()->Item(0)->item()).center());
        EXPECT_EQ(preview()->img_picView->Picture().size(), QSize(30, 20));
        expectBesideTheCanvas();
    }

    // The window moves: the preview goes with it.
    form->window()->move(form->window()->pos() + QPoint(-40, -30));
    // Lets the move be handled, and the preview be placed again, before anything is measured.
    QCoreApplication::processEvents();
    SCOPED_TRACE("after the window moved");
    expectBesideTheCanvas();
}

TEST_F(PictureImport, OneFileUnderAnotherSpellingIsTheSamePicture) {
    const QString path = png(QStringLiteral("pic.png"), 5, 5);
    // The folder has to exist for sub/.. to lead back to the same file.
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    // On Unix this is a symbolic link, so link.png is a second name for the same file, unlike the
    // copies in the tests above, which count as other pictures.
    QFile::link(path, dir.filePath(QStringLiteral("link.png")));
    import(path);
    ASSERT_EQ(form->doc().imgLoadCount, 1);
    const QString d = dir.path();
    for (const QString& spelling : {d + QStringLiteral("/./pic.png"), d + QStringLiteral("/sub/../pic.png"),
                                    d + QStringLiteral("//pic.png"), dir.filePath(QStringLiteral("link.png")),
                                    QDir::current().relativeFilePath(path)}) {
        SCOPED_TRACE(spelling.toStdString());
        dialogs.messages.clear();
        import(spelling);
        EXPECT_EQ(dialogs.messages, QStringList{kSamePicture});
        EXPECT_EQ(form->doc().imgLoadCount, 1);
        EXPECT_EQ(pictureNodes(), QStringList{QStringLiteral("0*pic")});
    }
}

// The library's pictures together take no more than a load's pictures may
// once decoded: a picture past what is left is refused as unreadable,
// judged before it is decoded, and a smaller one still fits.
TEST_F(PictureImport, ImportsTakeFromTheBudgetOfDecodedPictures) {
    EXPECT_EQ(form->decodedPicturesBudget, ProjectLimits::kDecodedPicturesBytes);
    // Four bytes a pixel: 4800 for 40 x 30. The budget becomes 12000, so after a and b 2400 are
    // left. c needs 4800 and is refused; d, 40 x 15, needs exactly 2400 and brings it to 0.
    const qint64 one = 40 * 30 * 4;
    form->decodedPicturesBudget = 2 * one + one / 2;
    import(png(QStringLiteral("a.png"), 40, 30));
    import(png(QStringLiteral("b.png"), 40, 30));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(form->decodedBudgetLeft(), one / 2);

    import(png(QStringLiteral("c.png"), 40, 30));
    EXPECT_EQ(dialogs.messages, QStringList{kUnrecognisable});
    EXPECT_EQ(form->doc().imgLoadCount, 2);
    EXPECT_EQ(pictureNodes(), (QStringList{"0*a", "1*b"}));

    dialogs.messages.clear();
    import(png(QStringLiteral("d.png"), 40, 15));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // The refused picture used up no number: d is entry 2.
    EXPECT_EQ(pictureNodes(), (QStringList{"0*a", "1*b", "2*d"}));
    EXPECT_EQ(form->decodedBudgetLeft(), 0);
}

}  // namespace
