// The design canvas under load: 2001 picture tiles (64 × 64, partly
// transparent) and 2001 blocks spread over a 2000 × 1500 background. The
// floor is one plain widget that paints the same visible pictures and button
// faces at the same places.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <random>

#include "core/MainFrm.h"
#include "shell/Maker.h"
#include "support/Fixtures.h"
#include "support/ScriptedDialogs.h"

namespace {

constexpr int kTiles = kTableEntries;
constexpr int kPictures = 8;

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
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
    PaintCounter counter;

    Scene() {
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        const QColor colours[kPictures] = {Qt::red, Qt::green, Qt::blue, Qt::cyan,
                                           Qt::magenta, Qt::yellow, Qt::gray, Qt::darkRed};
        for (int i = 0; i < kPictures; ++i) {
            dialogs.answerFile(fixtures::makePng(dir.filePath(QStringLiteral("p%1.png").arg(i)), 64, 64, colours[i]));
            form->btn_loadImgClick(nullptr);
        }
        form->txt_mapW->SetText(QStringLiteral("2000"));
        form->txt_mapH->SetText(QStringLiteral("1500"));
        form->btn_createMapSizeClick(nullptr);

        std::mt19937 random(2001);
        auto spread = [&](int limit) { return int(random() % unsigned(limit)); };
        for (int i = 0; i < kTiles; ++i) {
            TImage* img = placeTile(i % kPictures);
            TImgTileData& r = form->imgTileData[img->Tag() + 1];
            r.x = spread(2000 - 64);
            r.y = spread(1500 - 64);
            img->SetBounds(r.x, r.y, 64, 64);
        }
        form->tv_logicArea->SetSelected(form->tv_logicArea->Items()[0]);
        for (int i = 0; i < kTiles; ++i) {
            form->tv_logicAreaDblClick(form->tv_logicArea);
            TButton* btn = form->selectBtn;
            TLogicTileData& r = form->LogicTileData[btn->Tag() + 1];
            r.x = spread(2000 - 100);
            r.y = spread(1500 - 100);
            btn->SetBounds(r.x, r.y, 100, 100);
        }
        form->SBar_HMapView->SetPosition(700);
        form->SBar_VMapView->SetPosition(500);
        canvas()->installEventFilter(&counter);
        settle();
    }

    TImage* placeTile(int picture) {
        form->tv_map->SetSelected(form->tv_map->Items()[0]->Item(picture));
        form->tv_mapDblClick(form->tv_map);
        return form->selectImg;
    }

    QWidget* canvas() const { return form->GroupBox2->widget(); }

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
Scene& scene() {
    if (!theScene) theScene = std::make_unique<Scene>();
    return *theScene;
}

// The floor: what any canvas must paint at least.
class FloorWidget : public QWidget {
public:
    explicit FloorWidget(const TGroupBox* canvas) {
        QWidget* w = canvas->widget();
        setFont(w->font());
        setPalette(w->palette());
        setAutoFillBackground(true);
        resize(w->size());
        const QRect area = w->rect();
        for (TControl* c : canvas->graphicChildren())
            if (c->Visible() && c->BoundsRect().intersects(area))
                pictures_.push_back({c->BoundsRect().topLeft(), static_cast<TImage*>(c)->Picture()});
        for (TControl* c : canvas->windowedChildren())
            if (c->Visible() && c->BoundsRect().intersects(area)) buttons_.push_back({c->BoundsRect(), c->Caption()});
    }
    size_t visibleItems() const { return pictures_.size() + buttons_.size(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (const auto& [at, picture] : pictures_) p.drawImage(at, picture);
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.state = QStyle::State_Raised | QStyle::State_Enabled;
        for (const auto& [rect, caption] : buttons_) {
            opt.rect = rect;
            opt.text = caption;
            style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
        }
    }

private:
    std::vector<std::pair<QPoint, QImage>> pictures_;
    std::vector<std::pair<QRect, QString>> buttons_;
};

QImage target(const QWidget* w) { return QImage(w->size(), QImage::Format_ARGB32_Premultiplied); }

void BM_Floor_Render(benchmark::State& state) {
    Scene& s = scene();
    FloorWidget floor(s.form->GroupBox2);
    QImage image = target(&floor);
    for (auto _ : state) floor.render(&image);
    state.counters["visible_items"] = double(floor.visibleItems());
}

// The floor shown in a window of its own and repainted by the event loop.
void BM_Floor_Repaint(benchmark::State& state) {
    Scene& s = scene();
    FloorWidget floor(s.form->GroupBox2);
    floor.show();
    Scene::settle();
    for (auto _ : state) {
        floor.update();
        Scene::paintPending();
    }
}

void BM_Canvas_Render(benchmark::State& state) {
    Scene& s = scene();
    QImage image = target(s.canvas());
    for (auto _ : state) s.canvas()->render(&image);
}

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

// The same step painted by render(), to compare with the floor's render.
void BM_Canvas_ScrollStepRender(benchmark::State& state) {
    Scene& s = scene();
    TScrollBar* bar = s.form->SBar_HMapView;
    QImage image = target(s.canvas());
    int step = 1;
    for (auto _ : state) {
        bar->SetPosition(bar->Position() + step);
        step = -step;
        s.canvas()->render(&image);
        state.PauseTiming();
        Scene::settle();  // the event loop's own repaint, not measured
        state.ResumeTiming();
    }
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

// A visible picture tile, front-most first.
TImage* visiblePicture(const TForm1& form) {
    const QRect area = form.GroupBox2->widget()->rect().adjusted(10, 10, -80, -80);
    const auto& pictures = form.GroupBox2->graphicChildren();
    for (auto it = pictures.rbegin(); it != pictures.rend(); ++it)
        if (area.contains((*it)->BoundsRect())) return static_cast<TImage*>(*it);
    return nullptr;
}

// With this many blocks on top, the pointer finds a block wherever it goes:
// a real press drags the block under it.
void BM_Canvas_DragMoveByMouse(benchmark::State& state) {
    Scene& s = scene();
    const QPoint spot(200, 200);
    QTest::mousePress(s.canvas(), Qt::LeftButton, {}, spot);
    if (!s.form->isAcceptBtnDrag && !s.form->isAcceptDrag) state.SkipWithError("nothing to drag");
    Scene::settle();
    const int before = s.counter.paints;
    bool right = true;
    for (auto _ : state) {
        QTest::mouseMove(s.canvas(), spot + QPoint(right ? 1 : 0, 0));
        right = !right;
        Scene::paintPending();
    }
    state.counters["paints_per_move"] = double(s.counter.paints - before) / double(state.iterations());
    QTest::mouseRelease(s.canvas(), Qt::LeftButton, {}, spot);
    Scene::settle();
}

// A picture tile drag, its moves handed to the handler as the canvas does.
void BM_Canvas_DragMovePicture(benchmark::State& state) {
    Scene& s = scene();
    TImage* img = visiblePicture(*s.form);
    if (!img) {
        state.SkipWithError("no visible picture tile");
        return;
    }
    s.form->imgMouseDown(img, mbLeft, {}, 8, 8);
    Scene::settle();
    const int before = s.counter.paints;
    bool right = true;
    for (auto _ : state) {
        s.form->imgMouseMove(img, {}, right ? 9 : 7, 8);
        right = !right;
        Scene::paintPending();
    }
    state.counters["paints_per_move"] = double(s.counter.paints - before) / double(state.iterations());
    s.form->ImgMouseUp(img, mbLeft, {}, 8, 8);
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
    f.tv_map->SetSelected(f.tv_map->Items()[0]->Item(0));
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
BENCHMARK(BM_Canvas_ScrollStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_ScrollStepRender)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_ScrollStepHandlerOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_DragMoveByMouse)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_DragMovePicture)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_Nudge)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Canvas_PlaceLastTile)->Unit(benchmark::kMillisecond)->UseRealTime();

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
