// The object list "对象" of the largest design the tables allow: 2001
// picture tiles of 2001 distinct real-content pictures on 20 layers and 2001
// blocks. What the user waits for: the list filled when its page is shown,
// one key typed into its filter, and one lock switched, each until the
// list has repainted. The floor is a plain Qt tree view with a flat model
// of the same 4002 rows and texts, filled and repainted the same way.

#include <QAbstractTableModel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>
#include <memory>
#include <random>

#include "CanvasScene.h"
#include "EditorBenchMain.h"
#include "RealPictures.h"
#include "shell/MainFrm.h"
#include "objects/ObjectList.h"
#include "objects/ObjectListModel.h"
#include "support/Design.h"
#include "support/ScriptedDialogs.h"
#include "model/EditHistory.h"

namespace {

constexpr int kItems = kTableEntries;

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

struct Scene {
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;

    Scene() {
        form = std::make_unique<TForm1>(nullptr);
        form->SetClientSize(1100, 720);
        form->Show();
        TForm1& f = *form;
        QStringList layers;
        for (int i = 0; i < 20; ++i) layers << QStringLiteral("%1*图层%1").arg(i);
        design::setLayers(f, layers);
        canvasscene::buildDesign(f, kItems, 20);
        f.orderImgs();
        f.history->clear();
        f.pageCtl_Res->SetTabIndex(2);
        settle();
    }
    QTreeView* view() const { return form->objectList->view(); }
    void repaint() const { view()->viewport()->repaint(); }
};

std::unique_ptr<Scene> theScene;
Scene& scene() {
    if (!theScene) theScene = std::make_unique<Scene>();
    return *theScene;
}

void BM_ObjectList_Fill(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        state.PauseTiming();
        s.form->objectList->model()->setRows({});
        settle();
        state.ResumeTiming();
        s.form->objectList->refresh();
        s.repaint();
    }
    state.counters["rows"] = s.form->objectList->model()->rowCount();
}

// One key typed and taken back in turn: "img_ui1" matches 1111 rows,
// "img_ui12" 111, and back.
void BM_ObjectList_FilterKey(benchmark::State& state) {
    Scene& s = scene();
    QLineEdit* filter = s.form->objectList->filterEdit();
    filter->setText(QStringLiteral("img_ui1"));
    settle();
    bool narrow = true;
    for (auto _ : state) {
        if (narrow) QTest::keyClick(filter, Qt::Key_2);
        else QTest::keyClick(filter, Qt::Key_Backspace);
        narrow = !narrow;
        s.repaint();
    }
    filter->clear();
    settle();
}

// From all rows to those of one letter typed first, and back: the widest
// change of the rows one key makes.
void BM_ObjectList_FilterFirstKey(benchmark::State& state) {
    Scene& s = scene();
    QLineEdit* filter = s.form->objectList->filterEdit();
    filter->clear();
    settle();
    bool typed = false;
    for (auto _ : state) {
        if (!typed) QTest::keyClick(filter, Qt::Key_C);
        else QTest::keyClick(filter, Qt::Key_Backspace);
        typed = !typed;
        s.repaint();
    }
    filter->clear();
    settle();
}

// A lock switched by a press on its cell: one step, the canvas and the list
// follow.
void BM_ObjectList_LockPress(benchmark::State& state) {
    Scene& s = scene();
    s.form->objectList->filterEdit()->clear();
    settle();
    QTreeView* v = s.view();
    const QPoint at = v->visualRect(s.form->objectList->model()->index(0, TObjectListModel::ColLock)).center();
    for (auto _ : state) {
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
        s.repaint();
    }
}

// The floor: a flat model with the same rows as plain texts.
class FlatModel : public QAbstractTableModel {
public:
    std::vector<QStringList> rows;
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 6; }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return rows[size_t(i.row())][i.column()];
    }
    void fill(std::vector<QStringList> r) {
        beginResetModel();
        rows = std::move(r);
        endResetModel();
    }
};

void BM_Floor_Fill(benchmark::State& state) {
    Scene& s = scene();
    QTreeView floor(s.view()->parentWidget());
    floor.setGeometry(s.view()->geometry());
    floor.setUniformRowHeights(true);
    floor.setRootIsDecorated(false);
    FlatModel model;
    floor.setModel(&model);
    floor.show();
    settle();
    for (auto _ : state) {
        state.PauseTiming();
        model.fill({});
        settle();
        state.ResumeTiming();
        std::vector<QStringList> rows;
        rows.reserve(2 * kItems);
        for (int k = 1; k <= kItems; ++k) {
            const TLogicTileData& b = s.form->doc().LogicTileData[k];
            rows.push_back({readNameField(b.tileName), QStringLiteral("自定义UI图块"), QString(), QString(),
                            QStringLiteral("%1, %2").arg(b.x).arg(b.y), QString()});
        }
        for (int k = 1; k <= kItems; ++k) {
            const TImgTileData& t = s.form->doc().imgTileData[k];
            rows.push_back({readNameField(t.tileName), QStringLiteral("图块"), s.form->doc().levelTexts.value(t.level),
                            QStringLiteral("pic_%1.png").arg(t.imgIndex), QStringLiteral("%1, %2").arg(t.x).arg(t.y),
                            QString()});
        }
        model.fill(std::move(rows));
        floor.viewport()->repaint();
    }
}

}  // namespace

BENCHMARK(BM_Floor_Fill)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ObjectList_Fill)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ObjectList_FilterKey)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ObjectList_FilterFirstKey)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ObjectList_LockPress)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    return runEditorBenchmarks(argc, argv, [] { theScene.reset(); });
}
