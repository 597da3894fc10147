// The preview of a device over the canvas: what it draws is what the export
// for that device writes, to the pixel; it changes nothing of the design;
// items can be selected in it but not moved; and the list of the export
// writes a device's numbers. The lists are used through real mouse clicks.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QToolButton>

#include "CanvasFixture.h"
#include "canvas/CanvasPreview.h"
#include "canvas/DeviceStrip.h"
#include "layout/LayoutMarks.h"
#include "properties/PropertyPanel.h"
#include "properties/LayoutSection.h"
#include "model/EditHistory.h"
#include "support/Design.h"

namespace {

class PreviewTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        // Red all over, so that the whole drawn box can be checked.
        dialogs.answerFile(fixtures::makePng(dir.filePath(QStringLiteral("red.png")), 64, 32, Qt::red, false));
        form->btn_loadImg->Click();
        close = placeTile(0);
        title = placeTile(0);
        bar = placeTile(0);
        top = placeBlock();
        form->placeItems({{itemOf(close), 880, 20}, {itemOf(title), 448, 304}, {itemOf(bar), 100, 100},
                          {itemOf(top), 0, 0, 960, 60}});
        form->setLayoutRules({itemOf(close)}, {TAxisRule::End, TAxisRule::Start, TLayoutParent::SafeArea});
        form->setLayoutRules({itemOf(title)}, {TAxisRule::Centre, TAxisRule::Centre, {}});
        form->setLayoutRules({itemOf(bar)}, {TAxisRule::Stretch, TAxisRule::Start, {}});
        form->setLayoutRules({itemOf(top)}, {TAxisRule::Stretch, TAxisRule::Start, TLayoutParent::SafeArea});
        form->setLayoutSettings({TFitRule::ShowAll, {}});
        notched = deviceOf(2436, 1125);
        tablet = deviceOf(1536, 2048);
        ASSERT_GE(notched, 0);
        ASSERT_GE(tablet, 0);
    }
    static TItemRef itemOf(const TControl* w) {
        return qobject_cast<const TButton*>(w) ? TItemRef::block(w->Tag()) : TItemRef::tile(w->Tag());
    }
    TCanvasPreview* preview() const { return form->canvasPreview; }
    int deviceOf(int w, int h) const {
        const auto& list = preview()->devices();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].width == w && list[i].height == h) return int(i);
        return -1;
    }
    // Opens the list and clicks entry i, as the user does.
    static void chooseWithMouse(TComboBox* combo, int i) {
        QComboBox* box = combo->comboBox();
        box->showPopup();
        QAbstractItemView* list = box->view();
        const QModelIndex item = box->model()->index(i, 0);
        list->scrollTo(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    }
    void previewDevice(int device) { chooseWithMouse(form->cmb_previewDevice, device + 1); }
    // The editor's export of the JSON for the list's device i.
    QJsonObject exportFor(int device) {
        chooseWithMouse(form->cmb_exportDevice, device + 1);
        form->chb_exportJson->SetChecked(true);
        const QString base = dir.filePath(QStringLiteral("out%1").arg(device));
        dialogs.answerFile(base);
        form->btnOutputPostion->Click();
        EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral(".json"))) << dialogs.messages.join(u'\n').toStdString();
        return QJsonDocument::fromJson(fixtures::readFile(base + QStringLiteral(".json"))).object();
    }
    QString nameOf(const TItemRef& i) const {
        return readNameField(i.isBlock() ? form->doc().LogicTileData[i.tag + 1].tileName
                                         : form->doc().imgTileData[i.tag + 1].tileName);
    }
    static QRect rectOf(const QJsonObject& o) {
        return QRect(o["x"].toInt(), o["y"].toInt(), o["width"].toInt(), o["height"].toInt());
    }
    QByteArray savedBytes(const QString& name) {
        dialogs.answerFile(dir.filePath(name));
        form->btn_saveMap->Click();
        QByteArray all;
        for (const QFileInfo& f : QDir(dir.path()).entryInfoList({name + QStringLiteral(".*")}, QDir::Files, QDir::Name))
            all += f.suffix().toUtf8() + '\n' + fixtures::readFile(f.filePath());
        return all;
    }

    TImage *close = nullptr, *title = nullptr, *bar = nullptr;
    TButton* top = nullptr;
    int notched = -1, tablet = -1;
};

TEST_F(PreviewTest, DrawsEveryItemWhereTheExportForTheDevicePutsIt) {
    const std::vector<TItemRef> items{itemOf(close), itemOf(title), itemOf(bar), itemOf(top)};
    int painted = 0;
    for (const int device : {notched, tablet}) {
        SCOPED_TRACE(preview()->devices()[size_t(device)].name.toStdString());
        previewDevice(device);
        ASSERT_TRUE(preview()->active());
        EXPECT_TRUE(preview()->isVisible());
        EXPECT_EQ(preview()->previewed(), device);
        const QJsonObject json = exportFor(device);
        ASSERT_EQ(json["device"].toObject()["width"].toInt(), preview()->devices()[size_t(device)].width);
        QHash<QString, QRect> exported;
        for (const char* kind : {"tiles", "blocks"})
            for (const QJsonValue& v : json[kind].toArray()) exported.insert(v["name"].toString(), rectOf(v.toObject()));
        ASSERT_EQ(exported.size(), 4);
        for (const TItemRef& i : items) EXPECT_EQ(preview()->drawnRect(i), exported.value(nameOf(i))) << nameOf(i).toStdString();
        // The bar, scaled and stretched, is painted over all of its new size
        // and no further, where the canvas shows all of it.
        const QImage shot = preview()->grab().toImage();
        const QRect b = preview()->drawnRect(itemOf(bar));
        EXPECT_GT(b.width(), 64);
        if (!preview()->rect().adjusted(0, 0, -1, 0).contains(b)) continue;
        ++painted;
        EXPECT_EQ(shot.pixelColor(b.topLeft()), QColor(Qt::red));
        EXPECT_EQ(shot.pixelColor(b.bottomRight()), QColor(Qt::red));
        EXPECT_NE(shot.pixelColor(b.topRight() + QPoint(1, 0)), QColor(Qt::red));
    }
    EXPECT_EQ(painted, 1) << "the tablet's bar is in view";
    // The two devices place the close button apart: the rule moved it.
    EXPECT_NE(layOutDesign(form->doc(), preview()->devices()[size_t(notched)]).tiles[size_t(close->Tag())].x,
              layOutDesign(form->doc(), preview()->devices()[size_t(tablet)]).tiles[size_t(close->Tag())].x);
}

TEST_F(PreviewTest, ChangesNothingOfTheDesign) {
    const QByteArray before = savedBytes(QStringLiteral("before"));
    auto records = [&] {
        const auto& t = form->doc().imgTileData;
        return QByteArray(reinterpret_cast<const char*>(t.bytes()), int(sizeof(TImgTileData)) * 4);
    };
    const QByteArray recordsBefore = records();
    const int steps = form->history->count();
    previewDevice(notched);
    previewDevice(tablet);
    EXPECT_EQ(records(), recordsBefore);
    const QByteArray during = savedBytes(QStringLiteral("during"));
    previewDevice(-1);  // "设计尺寸"
    EXPECT_FALSE(preview()->active());
    EXPECT_FALSE(preview()->isVisible());
    EXPECT_EQ(form->cmb_previewDevice->Text(), QStringLiteral("设计尺寸"));
    EXPECT_EQ(savedBytes(QStringLiteral("after")), before);
    EXPECT_EQ(during, before);
    EXPECT_EQ(form->history->count(), steps);
    EXPECT_EQ(close->Left(), 880 - form->SBar_HMapView->Position());
}

TEST_F(PreviewTest, SelectsButMovesNothing) {
    previewDevice(notched);
    // The bar and the top block lie near the screen's top-left corner, in view.
    const QRect t = preview()->drawnRect(itemOf(bar));
    const QPoint at = t.topLeft() + QPoint(10, 10);
    ASSERT_TRUE(preview()->rect().contains(at));
    QTest::mouseClick(preview(), Qt::LeftButton, {}, at);
    EXPECT_EQ(form->selectedItems(), std::vector<TItemRef>{itemOf(bar)});
    QTest::mouseClick(preview(), Qt::LeftButton, Qt::ControlModifier, preview()->drawnRect(itemOf(top)).topLeft() + QPoint(60, 5));
    EXPECT_EQ(form->selectedItems().size(), 2u);
    QTest::mouseClick(preview(), Qt::LeftButton, {}, QPoint(preview()->width() - 2, preview()->height() - 2));
    EXPECT_TRUE(form->selectedItems().empty()) << "a press on no item clears the selection";

    // A drag moves nothing and says why.
    const int steps = form->history->count();
    const TImgTileData was = form->doc().imgTileData[bar->Tag() + 1];
    QTest::mousePress(preview(), Qt::LeftButton, {}, at);
    QMouseEvent move(QEvent::MouseMove, at + QPoint(40, 30), preview()->mapToGlobal(at + QPoint(40, 30)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(preview(), &move);
    QTest::mouseRelease(preview(), Qt::LeftButton, {}, at + QPoint(40, 30));
    EXPECT_EQ(form->selectedItems(), std::vector<TItemRef>{itemOf(bar)});
    EXPECT_EQ(form->doc().imgTileData[bar->Tag() + 1].x, was.x);
    EXPECT_EQ(form->doc().imgTileData[bar->Tag() + 1].y, was.y);
    EXPECT_TRUE(form->lab_canvasStatus->Caption().contains(QStringLiteral("预览中不能移动图块")));
    // So does an arrow key.
    form->lab_canvasStatus->SetCaption(QString());
    QTest::keyClick(form->GroupBox2->widget(), Qt::Key_Right);
    EXPECT_EQ(form->doc().imgTileData[bar->Tag() + 1].x, was.x);
    EXPECT_TRUE(form->lab_canvasStatus->Caption().contains(QStringLiteral("预览中不能移动图块")));
    EXPECT_EQ(form->history->count(), steps);

    // The property panel reads the selected item's rule, and a preset pressed
    // there while previewed changes it: the preview follows.
    TLayoutSection* rules = form->propertyPanel->layout();
    EXPECT_EQ(rules->horizontal()->currentText(), QStringLiteral("拉伸"));
    const QRect stretched = preview()->drawnRect(itemOf(bar));
    QTest::mouseClick(rules->preset(2, 0), Qt::LeftButton);  // 靠右 + 靠上
    EXPECT_EQ(form->model->layoutRule(itemOf(bar)).horizontal, TAxisRule::End);
    const TItemBox now = layOutDesign(form->doc(), preview()->devices()[size_t(notched)]).tiles[size_t(bar->Tag())];
    EXPECT_EQ(preview()->drawnRect(itemOf(bar)), QRect(now.x, now.y, now.width, now.height));
    EXPECT_NE(preview()->drawnRect(itemOf(bar)), stretched);
    // Back in the design's view the drag moves again.
    previewDevice(-1);
    dragBy(bar, QPoint(10, 0));
    EXPECT_EQ(form->doc().imgTileData[bar->Tag() + 1].x, was.x + 10);
}

TEST_F(PreviewTest, TheStripMarksEveryDeviceAndPreviewsTheOneClicked) {
    // A tile at the screen's left edge: in the notch's margin on the
    // notched screen, clear on the tablet.
    TImage* edge = placeTile(0);
    form->placeItems({{itemOf(edge), 0, 500}});
    TDeviceStrip* strip = form->deviceStrip;
    EXPECT_FALSE(strip->isVisible());
    strip->toggleViewAction()->trigger();  // "视图" → "全部设备"
    ASSERT_TRUE(strip->isVisible());
    QCoreApplication::processEvents();
    const auto& devices = form->canvasPreview->devices();
    auto expectDetectorsMarks = [&] {
        const std::vector<TLayoutMarks>& shown = strip->marks();
        ASSERT_EQ(shown.size(), devices.size());
        for (size_t i = 0; i < devices.size(); ++i) {
            const TLayoutMarks want = markLayout(form->doc(), devices[i], layOutDesign(form->doc(), devices[i]));
            EXPECT_EQ(shown[i].tiles, want.tiles) << devices[i].name.toStdString();
            EXPECT_EQ(shown[i].blocks, want.blocks) << devices[i].name.toStdString();
        }
    };
    expectDetectorsMarks();
    const size_t k = size_t(edge->Tag());
    EXPECT_TRUE(strip->marks()[size_t(notched)].tiles[k].inMargins);
    EXPECT_FALSE(strip->marks()[size_t(tablet)].tiles[k].any());
    // The thumbnail outlines it in the margins' colour.
    {
        const QImage shot = strip->view()->grab().toImage();
        const QRect r = strip->thumbRect(notched);
        const TItemBox b = layOutDesign(form->doc(), devices[size_t(notched)]).tiles[k];
        const double s = double(TDeviceStrip::kThumbHeight) / devices[size_t(notched)].height;
        const QPoint corner(r.left() + int(std::lround(b.x * s)) + 1, r.top() + int(std::lround(b.y * s)));
        EXPECT_EQ(shot.pixelColor(corner), QColor(255, 140, 0));
    }
    // A rule change shows at once: kept within the safe area, it is clear.
    form->setLayoutRules({itemOf(edge)}, {{}, {}, TLayoutParent::SafeArea});
    expectDetectorsMarks();
    EXPECT_FALSE(strip->marks()[size_t(notched)].tiles[k].inMargins);

    // A click on the tablet previews it, on the canvas and in the list.
    QTest::mouseClick(strip->view(), Qt::LeftButton, {}, strip->thumbRect(tablet).center());
    EXPECT_EQ(form->canvasPreview->previewed(), tablet);
    EXPECT_TRUE(form->canvasPreview->isVisible());
    EXPECT_EQ(form->cmb_previewDevice->ItemIndex(), tablet + 1);
    QTest::mouseClick(strip->view(), Qt::LeftButton, {}, strip->thumbRect(notched).center());
    EXPECT_EQ(form->canvasPreview->previewed(), notched);
}

TEST_F(PreviewTest, FollowsTheCanvasScrollingAndZoom) {
    // Scrolled in the design's view first: the canvas's picture moves with
    // its widgets, the hidden preview's too.
    ASSERT_GT(form->SBar_HMapView->Max(), 30);
    scrollTo(30, 20);
    QCoreApplication::processEvents();
    previewDevice(tablet);
    EXPECT_EQ(preview()->geometry(), canvas()->rect());
    const TItemBox b = preview()->layout().tiles[size_t(bar->Tag())];
    EXPECT_EQ(preview()->drawnRect(itemOf(bar)), QRect(b.x - 30, b.y - 20, b.width, b.height));
    scrollTo(0, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(preview()->geometry(), canvas()->rect());
    EXPECT_EQ(preview()->drawnRect(itemOf(bar)), QRect(b.x, b.y, b.width, b.height));
    form->canvasViewport->zoomTo(2.0, QPointF(0, 0));
    ASSERT_DOUBLE_EQ(zoom(), 2.0);
    EXPECT_EQ(preview()->drawnRect(itemOf(bar)), QRect(b.x * 2, b.y * 2, b.width * 2, b.height * 2));
}

}  // namespace
