// Pictures dropped on the canvas, with real drag events: PNG files from the
// file manager are imported and placed at the drop point, a picture dragged
// out of the picture tree is placed there; at any zoom and scroll position,
// snapped as a drag snaps, as one step of the history (the import is none).
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <QDrag>
#include <QTreeWidget>

#include "CanvasFixture.h"
#include "library/PictureDrag.h"
#include "model/EditHistory.h"
#include "model/MarksTexts.h"
#include "project/ProjectBytes.h"
#include "support/Design.h"
#include "support/Drops.h"

namespace {

const QString kUnrecognisable = QStringLiteral("不可识别的图片");

class CanvasDrop : public CanvasTest {
protected:
    QString png(const QString& name, int w, int h, QColor colour = Qt::red) {
        return fixtures::makePng(dir.filePath(name), w, h, colour);
    }
    void setMapSize(int w, int h) {
        form->txt_mapW->SetText(QString::number(w));
        form->txt_mapH->SetText(QString::number(h));
        form->btn_createMapSize->Click();
    }
    QPoint scroll() const { return {form->SBar_HMapView->Position(), form->SBar_VMapView->Position()}; }
    // The background pixel that the canvas shows at this widget pixel.
    QPoint backgroundAt(QPoint screen) const {
        return scroll() + QPoint(int(std::floor(screen.x() / zoom())), int(std::floor(screen.y() / zoom())));
    }
    std::vector<QRect> tileRects() const {
        std::vector<QRect> out;
        for (int k = 1; k <= form->doc().imgTileCount; ++k) {
            const TImgTileData& r = form->doc().imgTileData[k];
            if (r.isExist) out.emplace_back(r.x, r.y, r.width, r.height);
        }
        return out;
    }
    void undo() { QTest::keyClick(form->window(), Qt::Key_Z, Qt::ControlModifier); }
    void redo() { QTest::keyClick(form->window(), Qt::Key_Y, Qt::ControlModifier); }
    void setSnap(bool on) {
        if (form->canvasViewport->view().snap != on)
            QTest::mouseClick(form->chb_snap->widget(), Qt::LeftButton, {}, QPoint(5, 10));
        ASSERT_EQ(form->canvasViewport->view().snap, on);
    }
};

class DropAtZoom : public CanvasDrop, public ::testing::WithParamInterface<double> {};

// Two PNG files and one that is not: the two land in a row from the
// background pixel under the pointer, the other is told of; undo takes the
// tiles back and leaves the pictures, redo brings the tiles again.
TEST_P(DropAtZoom, FilesLandInARowAtTheBackgroundPixelUnderThePointer) {
    setMapSize(4000, 3000);
    zoomWithKeys(GetParam());
    scrollTo(300, 200);
    ASSERT_EQ(scroll(), QPoint(300, 200));
    const QStringList files{png(QStringLiteral("wide.png"), 30, 20), dir.filePath(QStringLiteral("fake.png")),
                            png(QStringLiteral("tall.png"), 10, 40, Qt::blue)};
    fixtures::makeFile(files[1], "not a picture");
    const TProjectBytes before = projectFileBytes(form->doc());
    const int steps = form->history->count();

    const QPoint at(101, 57);
    const QPoint expected = backgroundAt(at);
    int placedWhenTold = -1;
    dialogs.onMessage = [&](const QString&) { placedWhenTold = form->doc().imgTileCount; };
    const auto data = drops::files(files);
    const drops::Result r = drops::dropOn(canvas(), at, *data);
    dialogs.onMessage = nullptr;
    EXPECT_TRUE(r.entered);
    EXPECT_TRUE(r.dropped);
    EXPECT_EQ(dialogs.messages, QStringList{kUnrecognisable});
    EXPECT_EQ(placedWhenTold, 2) << "the refused file is told of once the others are placed";
    ASSERT_EQ(tileRects(), (std::vector<QRect>{{expected, QSize(30, 20)}, {expected + QPoint(30, 0), QSize(10, 40)}}));
    EXPECT_EQ(form->doc().imgTileData[1].imgIndex, 0);
    EXPECT_EQ(form->doc().imgTileData[2].imgIndex, 1);
    EXPECT_EQ(readNameField(form->doc().imgTileData[2].tileName), QStringLiteral("img_ui2"));
    // Shown there, and selected together.
    const TControl* first = form->widgetOf(TItemRef::tile(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->BoundsRect().topLeft(), expected - scroll());
    EXPECT_EQ(form->selectedItems(), (std::vector<TItemRef>{TItemRef::tile(0), TItemRef::tile(1)}));

    const TProjectBytes dropped = projectFileBytes(form->doc());
    EXPECT_EQ(dropped.res, QByteArray("wide.png\r\ntall.png\r\n"));
    EXPECT_EQ(dropped.ui.size(), 2 * qsizetype(sizeof(TImgTileData)));
    ASSERT_EQ(form->history->count(), steps + 1);
    EXPECT_EQ(form->history->undoText(), QStringLiteral("放置图块"));

    undo();
    TProjectBytes undone = projectFileBytes(form->doc());
    EXPECT_EQ(undone.ui, before.ui);
    EXPECT_EQ(undone.res, dropped.res) << "the import is no step";
    EXPECT_TRUE(tileRects().empty());
    redo();
    EXPECT_EQ(projectFileBytes(form->doc()), dropped);
}

INSTANTIATE_TEST_SUITE_P(Zooms, DropAtZoom, ::testing::Values(0.25, 0.5, 1.0, 2.0, 4.0));

// The row snaps as one item to what lies near, as a drag snaps within 6
// screen pixels; Alt lets it land as it is.
TEST_F(CanvasDrop, TheDropSnapsAsADragUnlessAltIsHeld) {
    setSnap(true);
    const int n = importPicture(50, 50);
    design::addTile(*form, n, 200, 100);
    const QString file = png(QStringLiteral("new.png"), 20, 20);
    struct Case {
        const char* what;
        double zoom;
        QPoint off;  // screen pixels from the neighbour's top-right corner
        Qt::KeyboardModifiers mods;
        QPoint lands;
    };
    const Case cases[] = {
        {"within reach", 1, {4, 1}, {}, {250, 100}},
        {"Alt held", 1, {4, 1}, Qt::AltModifier, {254, 101}},
        {"out of reach", 1, {9, 70}, {}, {259, 170}},
        {"within reach at 200 %", 2, {4, 4}, {}, {250, 100}},
        {"out of reach at 200 %", 2, {16, 70}, {}, {258, 135}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zoomWithKeys(c.zoom);
        scrollTo(0, 0);
        const QPoint at = screenOf(QPoint(250, 100)) + c.off;
        const auto data = drops::files({file});
        ASSERT_TRUE(drops::dropOn(canvas(), at, *data, c.mods).dropped);
        EXPECT_EQ(tileRects().back().topLeft(), c.lands);
        EXPECT_TRUE(form->canvasViewport->view().guides.empty()) << "no guide stays after the drop";
        undo();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "a file of the library is placed again without a word";
    EXPECT_EQ(form->doc().imgLoadCount, 2);
}

// A picture dragged out of the picture tree with the mouse and dropped on
// the canvas: one tile where it was dropped.
TEST_F(CanvasDrop, APictureDraggedFromTheTreeIsPlacedWhereItIsDropped) {
    setMapSize(2000, 2000);
    design::addTile(*form, importPicture(24, 16), 100, 60);
    const int n = importPicture(12, 8, Qt::blue);
    zoomWithKeys(2.0);
    scrollTo(40, 30);
    TTreeNode* node = form->tv_map->Items()[0]->Item(n);
    form->tv_map->Items()[0]->Expand();
    QTreeWidget* tree = form->tv_map->treeWidget();
    const QPoint from = tree->visualItemRect(node->item()).center();
    const QPoint to(151, 77);
    const TProjectBytes before = projectFileBytes(form->doc());
    const int steps = form->history->count();

    // A press on the node and a move past the drag distance start the
    // drag, which carries the picture.
    QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(tree->viewport(), from + QPoint(QApplication::startDragDistance() + 2, 0));
    const QDrag* drag = tree->viewport()->findChild<QDrag*>();
    ASSERT_TRUE(drag) << "no drag started";
    ASSERT_TRUE(drag->mimeData());
    EXPECT_EQ(picturedrag::pictureOf(drag->mimeData()), n);
    EXPECT_EQ(drag->pixmap().size(), QSize(12, 8));
    QMimeData carried;
    for (const QString& f : drag->mimeData()->formats()) carried.setData(f, drag->mimeData()->data(f));
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, from);
    QCoreApplication::processEvents();

    // Over the canvas, the guides show where it would snap; the drop
    // places it there.
    setSnap(true);
    // One screen pixel right of the other tile's right edge, far from any
    // line across.
    QDragEnterEvent enter(screenOf(QPoint(124, 150)) + QPoint(1, 0), Qt::CopyAction, &carried, Qt::LeftButton, {});
    QApplication::sendEvent(canvas(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    const std::vector<TGuide> guides = form->canvasViewport->view().guides;
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_TRUE(guides[0].vertical);
    EXPECT_EQ(guides[0].at, 124);
    QDragLeaveEvent leave;
    QApplication::sendEvent(canvas(), &leave);
    EXPECT_TRUE(form->canvasViewport->view().guides.empty()) << "the guides go when the drag leaves";
    setSnap(false);
    ASSERT_TRUE(drops::dropOn(canvas(), to, carried).dropped);
    ASSERT_EQ(tileRects(), (std::vector<QRect>{{100, 60, 24, 16}, {backgroundAt(to), QSize(12, 8)}}));
    EXPECT_EQ(form->doc().imgTileData[2].imgIndex, n);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(form->history->count(), steps + 1);
    const TProjectBytes placed = projectFileBytes(form->doc());
    EXPECT_EQ(placed.res, before.res);
    undo();
    EXPECT_EQ(projectFileBytes(form->doc()), before);
    redo();
    EXPECT_EQ(projectFileBytes(form->doc()), placed);
}

// A drop that cannot be placed imports nothing: the current layer hidden
// or locked (the message says which), the tile table without room for every
// file; a library picture of another running editor, or a drag that may
// only move the files away, is not taken at all.
TEST_F(CanvasDrop, ARefusedDropImportsAndPlacesNothing) {
    const QString file = png(QStringLiteral("a.png"), 8, 8);
    const QString other = png(QStringLiteral("b.png"), 8, 8);
    const QPoint at(40, 40);
    auto foreignPicture = [] {
        auto data = std::make_unique<QMimeData>();
        data->setData(picturedrag::kMimeType, QByteArray::number(QCoreApplication::applicationPid() + 1) + " 0");
        return data;
    };
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::function<std::unique_ptr<QMimeData>()> data;
        Qt::DropActions offered;
        bool taken;
        QStringList messages;
    };
    const Case cases[] = {
        {"hidden layer", [this] { form->setLayerHidden(0, true); }, [&] { return drops::files({file}); },
         Qt::CopyAction, true, {marksTexts::kLayerHiddenNoPlace}},
        {"locked layer", [this] { form->setLayerLocked(0, true); }, [&] { return drops::files({file}); },
         Qt::CopyAction, true, {marksTexts::kLayerLockedNoPlace}},
        {"no room for both", [this] { form->model->editableDocument().imgTileCount = TImgTileTable::kLast - 1; },
         [&] { return drops::files({file, other}); }, Qt::CopyAction, true, {TableFull::kTiles}},
        {"another editor's picture", [] {}, foreignPicture, Qt::CopyAction, false, {}},
        {"files that may only be moved", [] {}, [&] { return drops::files({file}); }, Qt::MoveAction, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        c.prepare();
        const int tiles = form->doc().imgTileCount, steps = form->history->count();
        const TProjectBytes before = projectFileBytes(form->doc());
        dialogs.messages.clear();
        const auto data = c.data();
        const drops::Result r = drops::dropOn(canvas(), at, *data, {}, c.offered);
        EXPECT_EQ(r.entered, c.taken);
        EXPECT_EQ(dialogs.messages, c.messages);
        EXPECT_EQ(form->doc().imgLoadCount, 0);
        EXPECT_EQ(form->doc().imgTileCount, tiles);
        EXPECT_EQ(form->history->count(), steps);
        EXPECT_EQ(projectFileBytes(form->doc()), before);
    }
}

// A file the library holds already, under any spelling, is placed again
// with its picture and without a word; within one drop, a file and a link
// to it are one picture.
TEST_F(CanvasDrop, AFileOfTheLibraryIsPlacedWithItsPicture) {
    const int n = importPicture(16, 12);
    const QString held = form->doc().loadImages[n].imgPath;
    const QString fresh = png(QStringLiteral("fresh.png"), 6, 6, Qt::green);
    QFile::link(fresh, dir.filePath(QStringLiteral("fresh-link.png")));
    const auto data = drops::files({dir.path() + QStringLiteral("/./") + QFileInfo(held).fileName(), fresh,
                                    dir.filePath(QStringLiteral("fresh-link.png"))});
    ASSERT_TRUE(drops::dropOn(canvas(), QPoint(10, 10), *data).dropped);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(form->doc().imgLoadCount, 2);
    ASSERT_EQ(form->doc().imgTileCount, 3);
    EXPECT_EQ(form->doc().imgTileData[1].imgIndex, n);
    EXPECT_EQ(form->doc().imgTileData[2].imgIndex, 1);
    EXPECT_EQ(form->doc().imgTileData[3].imgIndex, 1);
    EXPECT_EQ(tileRects(), (std::vector<QRect>{{10, 10, 16, 12}, {26, 10, 6, 6}, {32, 10, 6, 6}}));
    EXPECT_EQ(projectFileBytes(form->doc()).res, QByteArray("pic0.png\r\nfresh.png\r\n"));
}

}  // namespace
