// A block resized by its handle on the canvas of CanvasScene.h (2001 tiles,
// 2001 blocks): one move of the pointer with the handle held, the block's
// new size recorded and the canvas repainted, at 100 % and at 25 % (all of
// the scene in view), with and without snapping; and the pointer passing
// over the canvas with a block selected, the handles looked up for the
// cursor. The floor is the plain widget repainting the same view whole.

#include <QTest>

#include "EditorBenchMain.h"
#include "CanvasScene.h"
#include "canvas/ResizeHandles.h"

namespace {

using namespace canvasscene;

void BM_Floor_Repaint(benchmark::State& state) { repaintFloor(state, scene().form->GroupBox2); }
void BM_Floor_RepaintAt25(benchmark::State& state) { repaintFloor(state, scene(kQuarter).form->GroupBox2); }

// A block whose bottom-right handle lies well inside the view, selected
// alone; the screen pixel of that handle's middle.
QPoint selectBlockInView(TForm1& f) {
    const TCanvasScreen s = f.canvasViewport->screen();
    const QRect view = f.GroupBox2->widget()->rect().adjusted(40, 40, -80, -80);
    for (int32_t tag : f.model->blockStack()) {
        const TLogicTileData& r = f.doc().LogicTileData[tag + 1];
        const QRect onScreen = s.rect(r.x, r.y, r.width, r.height);
        if (!view.contains(onScreen)) continue;
        f.selectOnly(TItemRef::block(tag));
        return onScreen.bottomRight() + QPoint(1, 1);
    }
    return {};
}

void resizeMove(benchmark::State& state, double zoom, bool snapping) {
    Scene& s = scene(zoom);
    TForm1& f = *s.form;
    if (f.chb_snap->Checked() != snapping) f.chb_snap->SetChecked(snapping);
    const QPoint handle = selectBlockInView(f);
    const TItemRef block = f.selectedItems().front();
    const TItemPlace start = f.model->placeOf(block);
    Scene::settle();
    QTest::mousePress(s.canvas(), Qt::LeftButton, {}, handle);
    if (!f.resizeHandles->resizing()) state.SkipWithError("the press took no handle");
    Scene::settle();
    const int before = s.counter.paints;
    int x = 0;
    for (auto _ : state) {
        x = (x + 1) % 16;  // wider and back, a screen pixel a move
        QTest::mouseMove(s.canvas(), handle + QPoint(x < 8 ? x : 16 - x, x < 8 ? x / 2 : (16 - x) / 2));
        Scene::paintPending();
    }
    state.counters["paints_per_move"] = double(s.counter.paints - before) / double(state.iterations());
    QTest::mouseMove(s.canvas(), handle + QPoint(8, 4));
    const bool resized = f.model->placeOf(block) != start;
    QTest::mouseRelease(s.canvas(), Qt::LeftButton, {}, handle);
    if (!resized || !f.history->canUndo()) state.SkipWithError("the block was not resized");
    if (f.history->canUndo()) f.M_Undo->Click();  // the scene as it was
    f.history->clear();
    f.clearSelection();
    if (snapping) f.chb_snap->SetChecked(false);
    Scene::settle();
}

void BM_Handles_ResizeMove(benchmark::State& state) { resizeMove(state, 1.0, false); }
void BM_Handles_ResizeMoveSnapping(benchmark::State& state) { resizeMove(state, 1.0, true); }
void BM_Handles_ResizeMoveAt25(benchmark::State& state) { resizeMove(state, kQuarter, false); }
void BM_Handles_ResizeMoveSnappingAt25(benchmark::State& state) { resizeMove(state, kQuarter, true); }

// The pointer over the canvas with no button held, a block selected: the
// status line follows it and the handles are looked up for the cursor.
void BM_Handles_Hover(benchmark::State& state) {
    Scene& s = scene();
    const QPoint handle = selectBlockInView(*s.form);
    Scene::settle();
    int x = 0;
    for (auto _ : state) {
        x = (x + 1) % 8;
        QTest::mouseMove(s.canvas(), handle + QPoint(x - 4, 0));
        Scene::paintPending();
    }
    s.form->clearSelection();
    Scene::settle();
}

}  // namespace

BENCHMARK(BM_Floor_Repaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Handles_ResizeMove)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Handles_ResizeMoveSnapping)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Handles_Hover)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Floor_RepaintAt25)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Handles_ResizeMoveAt25)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Handles_ResizeMoveSnappingAt25)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    return runEditorBenchmarks(argc, argv, [] { theScene.reset(); });
}
