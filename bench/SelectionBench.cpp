// Several items at once on the canvas of CanvasScene.h (2001 tiles, 2001
// blocks): a rubber band over all of them, one drag move of all 4002 with
// its repaint against the floor's repaint of the same view, and the arrange
// commands over the 2001 tiles, each with its step and one repaint.

#include <QTest>

#include "EditorBenchMain.h"
#include "CanvasScene.h"

namespace {

using namespace canvasscene;

// The floor: the plain widget repainting the same visible pictures and
// button faces, at 100 % where the drag is measured.
void BM_Floor_Repaint(benchmark::State& state) { repaintFloor(state, scene().form->GroupBox2); }

// A band drawn with the mouse from the empty corner beyond the background
// over all of it, at 25 % where all of it is in view; the release selects
// all 4002 items and shows their outlines.
void BM_Select_RubberBandAll(benchmark::State& state) {
    Scene& s = scene(kQuarter);
    QWidget* canvas = s.canvas();
    const QPoint corner(canvas->width() - 5, canvas->height() - 5);
    for (auto _ : state) {
        s.form->clearSelection();
        QTest::mousePress(canvas, Qt::LeftButton, {}, corner);
        QTest::mouseMove(canvas, corner / 2);
        // Not 0, 0: QTest takes a null point for the widget's centre.
        QTest::mouseMove(canvas, QPoint(1, 1));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(1, 1));
        Scene::paintPending();
    }
    state.counters["selected"] = double(s.form->selectedItems().size());
    if (s.form->selectedItems().size() != size_t(2 * kTiles)) state.SkipWithError("the band did not select all");
}

// All 4002 selected, pressed on a block in view and moved a pixel to and
// fro: every item moves, its record follows, the canvas repaints (or, for
// the handler alone, the repaints wait until the end).
void dragAllMove(benchmark::State& state, bool repaint) {
    Scene& s = scene();
    TForm1& f = *s.form;
    f.selectItems(f.shownItemsIn(std::nullopt));
    Scene::settle();
    const QPoint spot(200, 200);
    QTest::mousePress(s.canvas(), Qt::LeftButton, {}, spot);
    if (!f.groupDrag) state.SkipWithError("the press did not drag the selection");
    Scene::settle();
    const int before = s.counter.paints;
    const double pixelsBefore = s.counter.pixels;
    int x = 0;
    for (auto _ : state) {
        x = 1 - x;
        QTest::mouseMove(s.canvas(), spot + QPoint(x, 0));
        if (repaint) Scene::paintPending();
    }
    state.counters["moved"] = double(f.groupDrag ? f.groupDrag->start.size() : 0);
    state.counters["paints_per_move"] = double(s.counter.paints - before) / double(state.iterations());
    // The share of the canvas painted again on each move.
    const double canvasPixels = double(s.canvas()->width()) * s.canvas()->height();
    state.counters["painted_share"] = (s.counter.pixels - pixelsBefore) / canvasPixels / double(state.iterations());
    QTest::mouseRelease(s.canvas(), Qt::LeftButton, {}, spot);
    if (f.history->canUndo()) f.M_Undo->Click();
    f.history->clear();
    f.clearSelection();
    Scene::settle();
}

void BM_Select_DragAllMove(benchmark::State& state) { dragAllMove(state, true); }
void BM_Select_DragAllMoveHandlerOnly(benchmark::State& state) { dragAllMove(state, false); }

// An arrange command over the 2001 tiles ("全选本层"), clicked on its
// button: the step, the moves and one repaint. The step is undone between
// rounds, outside the time.
void arrange(benchmark::State& state, const char* buttonName) {
    Scene& s = scene();
    TForm1& f = *s.form;
    f.M_SelectLayer->Click();
    if (f.selectedItems().size() != size_t(kTiles)) state.SkipWithError("not all tiles selected");
    auto* button = f.findChild<TButton*>(QString::fromLatin1(buttonName));
    Scene::settle();
    for (auto _ : state) {
        button->Click();
        Scene::paintPending();
        state.PauseTiming();
        if (!f.history->canUndo()) state.SkipWithError("the command changed nothing");
        f.M_Undo->Click();
        Scene::settle();
        state.ResumeTiming();
    }
    state.counters["items"] = double(f.selectedItems().size());
    f.history->clear();
    f.clearSelection();
    Scene::settle();
}

void BM_Arrange_AlignLeft(benchmark::State& state) { arrange(state, "btn_alignLeft"); }
void BM_Arrange_AlignHCentre(benchmark::State& state) { arrange(state, "btn_alignHCentre"); }
void BM_Arrange_SpreadH(benchmark::State& state) { arrange(state, "btn_spreadH"); }
void BM_Arrange_SpreadV(benchmark::State& state) { arrange(state, "btn_spreadV"); }

}  // namespace

BENCHMARK(BM_Floor_Repaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Select_DragAllMove)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Select_DragAllMoveHandlerOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Select_RubberBandAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Arrange_AlignLeft)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Arrange_AlignHCentre)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Arrange_SpreadH)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Arrange_SpreadV)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    return runEditorBenchmarks(argc, argv, [] { theScene.reset(); });
}
