// Duplicate, copy and paste of 1000 selected items (500 picture tiles, 500
// blocks) on a design that they fill to the tables' end: 2001 distinct
// pictures of real content, 1501 tiles and 1501 blocks over a 2000 × 1500
// background, the 1000 copies making 2001 of each. Each command runs from
// its key on the canvas and is timed with its step and its repaint; the
// floor is a plain widget repainting the same view once.

#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <random>

#include "EditorBenchMain.h"
#include "CanvasScene.h"
#include "clipboard/ClipItems.h"

namespace {

constexpr int kItems = 1501;  // of each kind before the copies
constexpr int kSelected = 500;  // of each kind

struct ClipScene {
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;

    ClipScene() {
        form = std::make_unique<TForm1>(nullptr);
        form->SetClientSize(1100, 720);
        form->Show();
        TForm1& f = *form;
        canvasscene::buildDesign(f, kItems);
        f.SBar_HMapView->SetPosition(700);
        f.SBar_VMapView->SetPosition(500);
        // Every third item of each kind, spread over the whole design.
        std::vector<TItemRef> chosen;
        for (int i = 0; i < kSelected; ++i) chosen.push_back(TItemRef::tile(i * 3));
        for (int i = 0; i < kSelected; ++i) chosen.push_back(TItemRef::block(i * 3));
        f.selectItems(chosen);
        f.history->clear();
        canvasscene::Scene::settle();
    }
    QWidget* canvas() const { return form->GroupBox2->widget(); }
    // The keys reach their menu items in the active window, with the canvas
    // holding the keyboard.
    void activate() {
        form->window()->activateWindow();
        // Offscreen windows may never report active; the focus below is
        // what the keys need.
        if (!QTest::qWaitForWindowActive(form->window())) qWarning("the window did not become active");
        canvas()->setFocus();
        canvasscene::Scene::settle();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods) { QTest::keyClick(canvas(), key, mods); }
};

std::unique_ptr<ClipScene> theClipScene;
ClipScene& clipScene() {
    if (!theClipScene) theClipScene = std::make_unique<ClipScene>();
    return *theClipScene;
}

void BM_Floor_Repaint(benchmark::State& state) { canvasscene::repaintFloor(state, clipScene().form->GroupBox2); }

// The command from its key, its step and its repaint; undone between
// rounds, outside the time, back to the 1000 originals selected.
void timedCommand(benchmark::State& state, Qt::Key key, Qt::KeyboardModifiers mods) {
    ClipScene& s = clipScene();
    TForm1& f = *s.form;
    s.activate();
    const std::vector<TItemRef> originals = f.selectedItems();
    if (originals.size() != size_t(2 * kSelected)) state.SkipWithError("not all items selected");
    for (auto _ : state) {
        s.press(key, mods);
        canvasscene::Scene::paintPending();
        state.PauseTiming();
        if (f.doc().imgTileCount != kTableEntries || f.doc().logicTileCount != kTableEntries) {
            state.SkipWithError("no copies made");
            break;
        }
        f.M_Undo->Click();
        f.history->clear();
        f.selectItems(originals);
        canvasscene::Scene::settle();
        state.ResumeTiming();
    }
    state.counters["copies"] = double(2 * kSelected);
}

void BM_Clip_Duplicate1000(benchmark::State& state) { timedCommand(state, Qt::Key_D, Qt::ControlModifier); }

void BM_Clip_Copy1000(benchmark::State& state) {
    ClipScene& s = clipScene();
    s.activate();
    for (auto _ : state) s.press(Qt::Key_C, Qt::ControlModifier);
    state.counters["bytes"] = double(QGuiApplication::clipboard()->mimeData()->data(clipformat::kMimeType).size());
}

void BM_Clip_Paste1000(benchmark::State& state) {
    ClipScene& s = clipScene();
    s.activate();
    s.press(Qt::Key_C, Qt::ControlModifier);
    timedCommand(state, Qt::Key_V, Qt::ControlModifier);
}

void BM_Clip_PasteInPlace1000(benchmark::State& state) {
    ClipScene& s = clipScene();
    s.activate();
    s.press(Qt::Key_C, Qt::ControlModifier);
    timedCommand(state, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
}

}  // namespace

BENCHMARK(BM_Floor_Repaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Clip_Duplicate1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Clip_Copy1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Clip_Paste1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Clip_PasteInPlace1000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    return runEditorBenchmarks(argc, argv, [] { theClipScene.reset(); });
}
