// Undo and redo under load: 2001 picture tiles of 2001 distinct pictures and
// 2001 blocks. A drag move while its step is being recorded; deleting a layer
// of 1000 tiles and moving it to the top, forward, undone and redone, each
// with its repaint; and what the history holds after many steps.

#include <QElapsedTimer>
#include <QTest>
#include <memory>
#include <random>

#include "EditorBenchMain.h"
#include "RealPictures.h"
#include "shell/MainFrm.h"
#include "support/Design.h"
#include "support/ScriptedDialogs.h"
#include "model/EditHistory.h"

namespace {

constexpr int kTiles = kTableEntries;

// Members are destroyed in reverse order, so the form goes first, while dialogs is still there.
struct Scene {
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;

    Scene() {
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        TForm1& f = *form;
        // The pictures come before the tiles, because placing tile i below reads picture i from
        // loadImages.
        for (int i = 0; i < kTiles; ++i)
            appendPicture(f.model->editableDocument().loadImages, f.model->editableDocument().imgLoadCount,
                          std::make_shared<TPngImage>(realpictures::make(i)), QStringLiteral("/art/pic_%1.png").arg(i));
        f.txt_mapW->SetText(QStringLiteral("2000"));
        f.txt_mapH->SetText(QStringLiteral("1500"));
        f.btn_createMapSizeClick(nullptr);
        // Two layers: the front one holds half the tiles.
        design::setLayers(f, {QStringLiteral("0*按钮"), QStringLiteral("1*背景层")});
        // The fixed seed gives the same sequence of numbers on every run, so that runs can be
        // compared.
        std::mt19937 random(2001);
        auto spread = [&](int limit) { return int(random() % unsigned(limit)); };
        // Tiles 0 to 999 go on layer 0 and the rest on layer 1; the benchmark that deletes layer 0
        // relies on exactly this split.
        for (int i = 0; i < kTiles; ++i)
            design::placeTile(f, f.doc().loadImages[i].imgByteData.get(), i, spread(1800), spread(1400), i < 1000 ? 0 : 1);
        for (int i = 0; i < kTiles; ++i) design::placeBlock(f, spread(1900), spread(1400));
        // Stacked once after all tiles are placed; then the history is emptied and the paints are
        // done, so that no benchmark pays for the building.
        f.orderImgs();
        f.history->clear();
        settle();
    }

    QWidget* canvas() const { return form->GroupBox2->widget(); }
    // Sends only the posted repaint requests, so a timed stretch holds the repaint but not
    // whatever else is queued.
    static void paintPending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }
    // The events handled first may ask for further repaints, which the second call then carries
    // out.
    static void settle() {
        QCoreApplication::processEvents();
        paintPending();
    }
    void selectLayer(int i) { form->tv_level->SetSelected(form->tv_level->Items().Top(i)); }
};

// Built on first use and shared by the benchmarks after that, so each of them has to leave the
// document and the history as it found them.
std::unique_ptr<Scene> theScene;
Scene& scene() {
    if (!theScene) theScene = std::make_unique<Scene>();
    return *theScene;
}

// A drag move by a real mouse event and its repaint, while the drag's step
// is open.
void BM_Undo_DragMoveWhileRecording(benchmark::State& state) {
    Scene& s = scene();
    const QPoint spot(200, 200);
    QTest::mousePress(s.canvas(), Qt::LeftButton, {}, spot);
    // Without an open step the loop would time moves that record nothing, so the run is given up.
    if (!s.form->heldStep) state.SkipWithError("the press opened no step");
    Scene::settle();
    bool right = true;
    for (auto _ : state) {
        // The pointer goes to and fro between x 201 and 200, so each event is a real move and the
        // drag does not wander off over many rounds.
        QTest::mouseMove(s.canvas(), spot + QPoint(right ? 1 : 0, 0));
        right = !right;
        Scene::paintPending();
    }
    QTest::mouseRelease(s.canvas(), Qt::LeftButton, {}, spot);
    Scene::settle();
    s.form->history->clear();
}

// One layer command timed forward, undone and redone, each with its
// repaint; the figures are the three times and their ratios.
template <class Command>
void timeForwardUndoRedo(benchmark::State& state, Command command) {
    Scene& s = scene();
    double forward = 0, undo = 0, redo = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        command(s);
        Scene::paintPending();
        const double f = t.nsecsElapsed() / 1e6;
        // Starting the timer again drops the time already read, so each of the three figures
        // covers one action and its repaint.
        t.start();
        s.form->M_Undo->Click();
        Scene::paintPending();
        const double u = t.nsecsElapsed() / 1e6;
        t.start();
        s.form->M_Redo->Click();
        Scene::paintPending();
        const double r = t.nsecsElapsed() / 1e6;
        // Not timed: it takes back the redo, so that the next round finds the layer as before.
        // Settling here also keeps leftover events out of the next forward time.
        s.form->M_Undo->Click();
        Scene::settle();
        forward += f, undo += u, redo += r;
        // The reported time is the sum of the three, turned from milliseconds into seconds: 40, 30
        // and 50 ms give 0.12.
        state.SetIterationTime((f + u + r) / 1e3);
    }
    const double n = double(state.iterations());
    state.counters["forward_ms"] = forward / n;
    state.counters["undo_ms"] = undo / n;
    state.counters["redo_ms"] = redo / n;
    // A ratio of the totals, not a mean of each round's ratio, so one odd short round weighs
    // little.
    state.counters["undo_over_forward"] = undo / forward;
    state.counters["redo_over_forward"] = redo / forward;
    s.form->history->clear();
}

void BM_Undo_DeleteLayerOf1000Tiles(benchmark::State& state) {
    timeForwardUndoRedo(state, [](Scene& s) {
        s.selectLayer(0);
        s.form->btn_delNewMapLevelClick(nullptr);
    });
}

void BM_Undo_MoveLayerToTop(benchmark::State& state) {
    timeForwardUndoRedo(state, [](Scene& s) {
        // Layer 1 is the second of the two; layer 0 is at the top already, and moving it would
        // change nothing.
        s.selectLayer(1);
        s.form->btn_topMapLevelClick(nullptr);
    });
}

// What the history holds after 1000 drags of single tiles.
void BM_Undo_HistoryOf1000Drags(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        state.PauseTiming();
        s.form->history->clear();
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            // Tags 0, 2, 4 up to 1998: each drag takes another tile, and all stay below kTiles.
            TImage* img = design::widgetWithTag<TImage>(*s.form, i * 2);
            s.form->imgMouseDown(img, mbLeft, {}, 5, 5);
            // The pointer goes 1, 2 or 3 pixels right of the press at 5, never 0, so that each
            // drag moves its tile. The handlers are called directly, without mouse events.
            s.form->imgMouseMove(img, {}, 6 + i % 3, 5);
            s.form->ImgMouseUp(img, mbLeft, {}, 6, 5);
        }
    }
    // Both figures are read before the undoing below, while the steps are still held.
    state.counters["steps"] = s.form->history->count();
    state.counters["history_KiB"] = double(s.form->history->cost()) / 1024;
    while (s.form->history->canUndo()) s.form->history->undo();
    // The undoing has put the tiles back, but its steps could still be redone; clearing drops them
    // too.
    s.form->history->clear();
    Scene::settle();
}

// What the history holds after 100 layer moves, each re-stacking the canvas.
void BM_Undo_HistoryOf100LayerMoves(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        state.PauseTiming();
        s.form->history->clear();
        state.ResumeTiming();
        for (int i = 0; i < 100; ++i) {
            // Picked again for each move: once the second layer has gone up, the other one is
            // second and can go up in its turn.
            s.selectLayer(1);
            s.form->btn_upMapLevelClick(nullptr);
        }
    }
    state.counters["steps"] = s.form->history->count();
    state.counters["history_KiB"] = double(s.form->history->cost()) / 1024;
    while (s.form->history->canUndo()) s.form->history->undo();
    s.form->history->clear();
    Scene::settle();
}

}  // namespace

BENCHMARK(BM_Undo_DragMoveWhileRecording)->Unit(benchmark::kMillisecond)->UseRealTime();
// Manual time goes with the SetIterationTime call in timeForwardUndoRedo; the restoring undo would
// otherwise be counted.
BENCHMARK(BM_Undo_DeleteLayerOf1000Tiles)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_Undo_MoveLayerToTop)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
// One pass is enough, as the figures wanted are the size and count of the steps rather than a
// speed.
BENCHMARK(BM_Undo_HistoryOf1000Drags)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Undo_HistoryOf100LayerMoves)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // Without this reset the form would live on until static destruction, after main has returned.
    return runEditorBenchmarks(argc, argv, [] { theScene.reset(); });
}
