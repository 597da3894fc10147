// The design canvas under load (the scene of CanvasScene.h). Each figure
// has a floor in the same binary: one plain widget that paints the same
// visible pictures and button faces at the same places and scale.

#include <QScrollBar>
#include <QSignalBlocker>
#include <QTest>

#include "canvas/CanvasViewport.h"
#include "EditorBenchMain.h"
#include "CanvasScene.h"

namespace {

using namespace canvasscene;

QImage target(const QWidget* w) { return QImage(w->size(), QImage::Format_ARGB32_Premultiplied); }

void floorRender(benchmark::State& state, double zoom) {
    Scene& s = scene(zoom);
    FloorWidget floor(s.form->GroupBox2);
    QImage image = target(&floor);
    for (auto _ : state) floor.render(&image);
    state.counters["visible_items"] = double(floor.visibleItems());
}

// The floor shown in a window of its own and repainted by the event loop.
void floorRepaint(benchmark::State& state, double zoom) { repaintFloor(state, scene(zoom).form->GroupBox2); }

// The floor of a scroll step: the floor's repaint, and the scroll bar
// moving a step and repainting itself, with no handler behind it.
void BM_Floor_ScrollStep(benchmark::State& state) {
    Scene& s = scene();
    FloorWidget floor(s.form->GroupBox2);
    floor.show();
    Scene::settle();
    QScrollBar* bar = s.form->SBar_HMapView->scrollBar();
    int step = 1;
    for (auto _ : state) {
        const QSignalBlocker quiet(bar);
        bar->setValue(bar->value() + step);
        step = -step;
        floor.update();
        Scene::paintPending();
    }
}

void canvasRender(benchmark::State& state, double zoom) {
    Scene& s = scene(zoom);
    QImage image = target(s.canvas());
    for (auto _ : state) s.canvas()->render(&image);
}

// The whole canvas repainted by the event loop.
void canvasRepaint(benchmark::State& state, double zoom) {
    Scene& s = scene(zoom);
    for (auto _ : state) {
        s.canvas()->update();
        Scene::paintPending();
    }
}

void BM_Floor_Render(benchmark::State& state) { floorRender(state, 1.0); }
void BM_Floor_Repaint(benchmark::State& state) { floorRepaint(state, 1.0); }
void BM_Canvas_Render(benchmark::State& state) { canvasRender(state, 1.0); }
void BM_Canvas_Repaint(benchmark::State& state) { canvasRepaint(state, 1.0); }
void BM_Floor_RenderAt25(benchmark::State& state) { floorRender(state, kQuarter); }
void BM_Floor_RepaintAt25(benchmark::State& state) { floorRepaint(state, kQuarter); }
void BM_Canvas_RenderAt25(benchmark::State& state) { canvasRender(state, kQuarter); }
void BM_Canvas_RepaintAt25(benchmark::State& state) { canvasRepaint(state, kQuarter); }

// One step of the horizontal scroll bar: the change handler moves every
// tile, then the event loop repaints the canvas.
void BM_Canvas_ScrollStep(benchmark::State& state) {
    Scene& s = scene();
    TScrollBar* bar = s.form->SBar_HMapView;
    const int before = s.counter.paints;
    int step = 1;
    for (auto _ : state) {
        bar->SetPosition(bar->Position() + step);
        step = -step;
        Scene::paintPending();
    }
    state.counters["paints_per_step"] = double(s.counter.paints - before) / double(state.iterations());
}

void BM_Canvas_ScrollStepHandlerOnly(benchmark::State& state) {
    Scene& s = scene();
    TScrollBar* bar = s.form->SBar_HMapView;
    int step = 1;
    for (auto _ : state) {
        bar->SetPosition(bar->Position() + step);
        step = -step;
    }
    Scene::settle();
}

// Zooming in and out a step about the pointer, with the repaint: the
// scroll positions change with the zoom.
void BM_Canvas_ZoomStepAt25(benchmark::State& state) {
    Scene& s = scene(kQuarter);
    const QPointF pointer(200, 150);
    bool in = true;
    for (auto _ : state) {
        s.form->canvasViewport->wheel(pointer, QPoint(0, in ? 120 : -120), Qt::ControlModifier);
        in = !in;
        Scene::paintPending();
    }
    s.view(kQuarter);
}

// "适合窗口" from 100 % and back, each with its repaint.
void BM_Canvas_FitAndBack(benchmark::State& state) {
    Scene& s = scene();
    bool fit = true;
    for (auto _ : state) {
        if (fit) s.form->btn_fitViewClick(nullptr);
        else s.form->canvasViewport->zoomTo(1.0, QPointF(0, 0));
        fit = !fit;
        Scene::paintPending();
    }
    s.view(1.0);
}

// A picture tile with none in front of it, well inside the view.
TImage* visiblePicture(const TForm1& form) {
    const QRect area = form.GroupBox2->fromClient(form.GroupBox2->widget()->rect()).adjusted(10, 10, -80, -80);
    const auto& pictures = form.GroupBox2->graphicChildren();
    for (auto it = pictures.rbegin(); it != pictures.rend(); ++it)
        if (area.contains((*it)->BoundsRect())) return static_cast<TImage*>(*it);
    return nullptr;
}

void setSnapping(TForm1& f, bool on) {
    if (f.chb_snap->Checked() != on) f.chb_snap->SetChecked(on);
}

// With this many blocks on top, the pointer finds a block wherever it goes:
// a real press drags the block under it. With snapping, the block's edges
// meet the lines of the other items and the guide lines come and go.
void dragMoveByMouse(benchmark::State& state, double zoom, bool snapping) {
    Scene& s = scene(zoom);
    setSnapping(*s.form, snapping);
    const QPoint spot(200, 200);
    QTest::mousePress(s.canvas(), Qt::LeftButton, {}, spot);
    if (!s.form->isAcceptBtnDrag && !s.form->isAcceptDrag) state.SkipWithError("nothing to drag");
    Scene::settle();
    const int before = s.counter.paints;
    int guided = 0, x = 0;
    for (auto _ : state) {
        x = (x + 1) % 24;  // along a stretch with lines to snap to, and back
        QTest::mouseMove(s.canvas(), spot + QPoint(x < 12 ? x : 24 - x, 0));
        guided += !s.form->canvasViewport->view().guides.empty();
        Scene::paintPending();
    }
    state.counters["paints_per_move"] = double(s.counter.paints - before) / double(state.iterations());
    state.counters["moves_with_guides"] = double(guided) / double(state.iterations());
    QTest::mouseRelease(s.canvas(), Qt::LeftButton, {}, spot);
    if (s.form->history->canUndo()) s.form->M_Undo->Click();  // the scene as it was
    s.form->history->clear();
    setSnapping(*s.form, false);
    Scene::settle();
}

void BM_Canvas_DragMoveByMouse(benchmark::State& state) { dragMoveByMouse(state, 1.0, false); }
void BM_Canvas_DragMoveSnapping(benchmark::State& state) { dragMoveByMouse(state, 1.0, true); }
void BM_Canvas_DragMoveByMouseAt25(benchmark::State& state) { dragMoveByMouse(state, kQuarter, false); }
void BM_Canvas_DragMoveSnappingAt25(benchmark::State& state) { dragMoveByMouse(state, kQuarter, true); }

// Snapping alone: what a move costs beside the drag with all 4002 items in
// view (their lines, the guides to draw), and gathering the lines at the
// press.
void BM_Snap_Move(benchmark::State& state) {
    Scene& s = scene(kQuarter);
    TForm1& f = *s.form;
    setSnapping(f, true);
    TImage* img = visiblePicture(f);
    f.canvasViewport->beginSnapping(img, false);
    state.counters["items"] = double(f.GroupBox2->ControlCount());
    std::mt19937 random(7);
    size_t guides = 0;
    for (auto _ : state) {
        const TSnapBox box{double(random() % 1800), double(random() % 1400), double(img->Width()), double(img->Height())};
        guides += f.canvasViewport->view().snapLines.snap(box, TCanvasView::kSnapReach / kQuarter, 0).guides.size();
    }
    state.counters["guides_per_move"] = double(guides) / double(state.iterations());
    f.canvasViewport->endSnapping();
    setSnapping(f, false);
    Scene::settle();
}

void BM_Snap_Press(benchmark::State& state) {
    Scene& s = scene(kQuarter);
    TForm1& f = *s.form;
    setSnapping(f, true);
    TImage* img = visiblePicture(f);
    for (auto _ : state) f.canvasViewport->beginSnapping(img, false);
    f.canvasViewport->endSnapping();
    setSnapping(f, false);
}

// W, A, S, D typed on the canvas with the picture tile selected.
void BM_Canvas_Nudge(benchmark::State& state) {
    Scene& s = scene();
    TImage* img = visiblePicture(*s.form);
    if (!img) {
        state.SkipWithError("no visible picture tile");
        return;
    }
    s.form->imgMouseDown(img, mbRight, {}, 8, 8);  // selects it
    if (!s.form->isOpenKeyPadAdjust) s.form->btn_OpenKeyPadAdjustClick(nullptr);
    // The keys nudge only while the canvas has the keyboard, as after a press on it.
    s.canvas()->window()->activateWindow();
    s.canvas()->setFocus(Qt::MouseFocusReason);
    Scene::settle();
    const int left = img->Left();
    QTest::keyClick(s.canvas(), Qt::Key_D);
    Scene::paintPending();
    if (img->Left() != left + 1) {
        state.SkipWithError("the tile did not nudge");
        s.form->btn_OpenKeyPadAdjustClick(nullptr);
        return;
    }
    const int before = s.counter.paints;
    bool right = false;
    for (auto _ : state) {
        QTest::keyClick(s.canvas(), right ? Qt::Key_D : Qt::Key_A);
        right = !right;
        Scene::paintPending();
    }
    if (img->Left() != left && img->Left() != left + 1) state.SkipWithError("the tile did not nudge");
    if (s.counter.paints == before) state.SkipWithError("no key repainted the canvas");
    state.counters["paints_per_key"] = double(s.counter.paints - before) / double(state.iterations());
    s.form->btn_OpenKeyPadAdjustClick(nullptr);
}

// Placing the 2001st tile: the last one is taken away before each round.
void BM_Canvas_PlaceLastTile(benchmark::State& state) {
    Scene& s = scene();
    TForm1& f = *s.form;
    // The node of picture 0, to double-click.
    TTreeNode* root = f.tv_map->Items().GetFirstNode();
    if (root->Count() == 0) f.tv_map->Items().AddChild(root, numberedNodeText(0, QStringLiteral("pic_0")));
    f.tv_map->SetSelected(root->Item(0));
    for (auto _ : state) {
        state.PauseTiming();
        f.model->removeItems({TItemRef::tile(f.doc().imgTileCount - 1)});
        f.model->editableDocument().imgTileData[f.model->editableDocument().imgTileCount] = TImgTileData{};
        f.model->editableDocument().imgTileCount = f.model->editableDocument().imgTileCount - 1;
        Scene::settle();
        state.ResumeTiming();
        f.tv_mapDblClick(f.tv_map);
        Scene::paintPending();
    }
    if (f.doc().imgTileCount != kTiles) state.SkipWithError("the tile was not placed");
}

}  // namespace

BENCHMARK(BM_Floor_Render)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Floor_Repaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_Render)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_Repaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Floor_ScrollStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_ScrollStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_ScrollStepHandlerOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_DragMoveByMouse)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_DragMoveSnapping)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_Nudge)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_PlaceLastTile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_FitAndBack)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Floor_RenderAt25)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Floor_RepaintAt25)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_RenderAt25)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_RepaintAt25)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_ZoomStepAt25)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_DragMoveByMouseAt25)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_DragMoveSnappingAt25)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Snap_Move)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Snap_Press)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    return runEditorBenchmarks(argc, argv, [] { theScene.reset(); });
}
