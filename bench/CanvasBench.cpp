// The design canvas under load: 2001 picture tiles of 2001 distinct pictures
// of real content (buttons, icons and bars of 32 to 200 pixels, partly
// transparent) and 2001 blocks spread over a 2000 × 1500 background. Each
// figure has a floor in the same binary: one plain widget that paints the
// same visible pictures and button faces at the same places and scale.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QHash>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QtMath>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>
#include <random>

#include "RealPictures.h"
#include "core/MainFrm.h"
#include "shell/Maker.h"
#include "support/Design.h"
#include "support/ScriptedDialogs.h"
#include "undo/EditHistory.h"

namespace {

constexpr int kTiles = kTableEntries;
constexpr double kQuarter = 0.25;

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

struct Scene {
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
    PaintCounter counter;

    Scene() {
        form = std::make_unique<TForm1>(nullptr);
        // Large enough that at 25 % the canvas shows the whole background.
        form->SetClientSize(1100, 720);
        form->Show();
        TForm1& f = *form;
        for (int i = 0; i < kTiles; ++i)
            appendPicture(f.loadImages, f.imgLoadCount, std::make_shared<TPngImage>(realpictures::make(i)),
                          QStringLiteral("/art/pic_%1.png").arg(i));
        f.txt_mapW->SetText(QStringLiteral("2000"));
        f.txt_mapH->SetText(QStringLiteral("1500"));
        f.btn_createMapSizeClick(nullptr);
        std::mt19937 random(2001);
        auto spread = [&](int limit) { return int(random() % unsigned(limit)); };
        for (int i = 0; i < kTiles; ++i) {
            const QSize s = realpictures::sizeOf(i);
            design::placeTile(f, f.loadImages[i].imgByteData.get(), i, spread(2000 - s.width()), spread(1500 - s.height()));
        }
        for (int i = 0; i < kTiles; ++i) design::placeBlock(f, spread(2000 - 100), spread(1500 - 100));
        scrollTo(700, 500);
        f.history->clear();
        canvas()->installEventFilter(&counter);
        settle();
    }

    QWidget* canvas() const { return form->GroupBox2->widget(); }
    void scrollTo(int h, int v) {
        form->SBar_HMapView->SetPosition(h);
        form->SBar_VMapView->SetPosition(v);
    }
    // 100 % at the scroll position of the 100 % figures, or 25 % with all
    // of the background in view.
    void view(double zoom) {
        form->zoomTo(zoom, QPointF(0, 0));
        if (zoom == 1.0) scrollTo(700, 500);
        else scrollTo(0, 0);
        settle();
    }

    // Runs the paints that the last events asked for, as the event loop
    // does next.
    static void paintPending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }
    static void settle() {
        QCoreApplication::processEvents();
        paintPending();
    }
};

// Made on first use, gone before the application object.
std::unique_ptr<Scene> theScene;
Scene& scene(double zoom = 1.0) {
    if (!theScene) theScene = std::make_unique<Scene>();
    if (theScene->form->canvasView.zoom != zoom) theScene->view(zoom);
    return *theScene;
}

// The floor: what any canvas must paint at least, at the canvas's zoom:
// the visible pictures, and the button faces, each drawn beforehand once
// for its size and caption at the zoom, so that painting only copies them.
class FloorWidget : public QWidget {
public:
    explicit FloorWidget(const TGroupBox* canvas) : zoom_(canvas->Zoom()) {
        QWidget* w = canvas->widget();
        setFont(w->font());
        setPalette(w->palette());
        setAutoFillBackground(true);
        resize(w->size());
        const QRect area = canvas->fromClient(w->rect());
        for (TControl* c : canvas->graphicChildren())
            if (c->Visible() && c->BoundsRect().intersects(area))
                pictures_.push_back({c->BoundsRect().topLeft(), static_cast<TImage*>(c)->Picture()});
        QHash<QString, QImage> faces;
        for (TControl* c : canvas->windowedChildren()) {
            if (!c->Visible() || !c->BoundsRect().intersects(area)) continue;
            const QString key = QStringLiteral("%1x%2 ").arg(c->Width()).arg(c->Height()) + c->Caption();
            if (!faces.contains(key)) faces.insert(key, face(c->BoundsRect().size(), c->Caption()));
            buttons_.push_back({c->BoundsRect(), faces.value(key)});
        }
    }
    size_t visibleItems() const { return pictures_.size() + buttons_.size(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (zoom_ != 1.0) {
            p.scale(zoom_, zoom_);
            p.setRenderHint(QPainter::SmoothPixmapTransform, zoom_ < 1.0);
        }
        for (const auto& [at, picture] : pictures_) p.drawImage(at, picture);
        for (const auto& [rect, face] : buttons_) p.drawImage(QRectF(rect), face, QRectF(face.rect()));
    }

private:
    QImage face(QSize size, const QString& caption) {
        QImage img(QSize(qCeil(size.width() * zoom_), qCeil(size.height() * zoom_)), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setFont(font());
        p.scale(qreal(img.width()) / size.width(), qreal(img.height()) / size.height());
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.state = QStyle::State_Raised | QStyle::State_Enabled;
        opt.rect = QRect(QPoint(0, 0), size);
        opt.text = caption;
        style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
        return img;
    }

    double zoom_;
    std::vector<std::pair<QPoint, QImage>> pictures_;
    std::vector<std::pair<QRect, QImage>> buttons_;
};

QImage target(const QWidget* w) { return QImage(w->size(), QImage::Format_ARGB32_Premultiplied); }

void floorRender(benchmark::State& state, double zoom) {
    Scene& s = scene(zoom);
    FloorWidget floor(s.form->GroupBox2);
    QImage image = target(&floor);
    for (auto _ : state) floor.render(&image);
    state.counters["visible_items"] = double(floor.visibleItems());
}

// The floor shown in a window of its own and repainted by the event loop.
void floorRepaint(benchmark::State& state, double zoom) {
    Scene& s = scene(zoom);
    FloorWidget floor(s.form->GroupBox2);
    floor.show();
    Scene::settle();
    for (auto _ : state) {
        floor.update();
        Scene::paintPending();
    }
}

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
        s.form->canvasWheel(pointer, QPoint(0, in ? 120 : -120), Qt::ControlModifier);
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
        else s.form->zoomTo(1.0, QPointF(0, 0));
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
        guided += !s.form->canvasView.guides.empty();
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
    f.beginSnapping(img);
    state.counters["items"] = double(f.GroupBox2->ControlCount());
    std::mt19937 random(7);
    size_t guides = 0;
    for (auto _ : state) {
        const TSnapBox box{double(random() % 1800), double(random() % 1400), double(img->Width()), double(img->Height())};
        guides += f.canvasView.snapLines.snap(box, TCanvasView::kSnapReach / kQuarter, 0).guides.size();
    }
    state.counters["guides_per_move"] = double(guides) / double(state.iterations());
    f.endSnapping();
    setSnapping(f, false);
    Scene::settle();
}

void BM_Snap_Press(benchmark::State& state) {
    Scene& s = scene(kQuarter);
    TForm1& f = *s.form;
    setSnapping(f, true);
    TImage* img = visiblePicture(f);
    for (auto _ : state) f.beginSnapping(img);
    f.endSnapping();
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
    Scene::settle();
    const int before = s.counter.paints;
    const int left = img->Left();
    bool right = true;
    for (auto _ : state) {
        QTest::keyClick(s.canvas(), right ? Qt::Key_D : Qt::Key_A);
        right = !right;
        Scene::paintPending();
    }
    if (img->Left() != left && img->Left() != left + 1) state.SkipWithError("the tile did not nudge");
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
        delete f.GroupBox2->graphicChildren().back();
        f.imgTileData[f.imgTileCount] = TImgTileData{};
        f.imgTileCount = f.imgTileCount - 1;
        Scene::settle();
        state.ResumeTiming();
        f.tv_mapDblClick(f.tv_map);
        Scene::paintPending();
    }
    if (f.imgTileCount != kTiles) state.SkipWithError("the tile was not placed");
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    app.SetTitle(Maker::kApplicationTitle);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theScene.reset();
    return 0;
}
