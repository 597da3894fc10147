// Re-stacking 2001 picture tiles by layer, the repaint included, against a
// floor in the same binary: the bare exchange sort of 2001 16-bit keys plus
// one full repaint of the same pictures by a plain widget.

#include <QPainter>
#include <QWidget>
#include <memory>
#include <random>
#include <vector>

#include "EditorBenchMain.h"
#include "shell/MainFrm.h"
#include "support/Design.h"

namespace {

constexpr int kTiles = 2001;

// The pictures of the tiles and where they lie, shared by the canvas and
// the floor painter.
struct Scene {
    std::vector<QImage> pictures;
    std::vector<QPoint> at;

    Scene() {
        std::vector<QImage> kinds;
        for (int i = 0; i < 8; ++i) {
            QImage img(32 + 4 * i, 32 + 2 * i, QImage::Format_ARGB32_Premultiplied);
            img.fill(QColor::fromHsv(40 * i, 200, 220));
            for (int y = 0; y < img.height(); y += 3)  // some transparent rows
                for (int x = 0; x < img.width(); ++x) img.setPixelColor(x, y, Qt::transparent);
            kinds.push_back(img);
        }
        std::mt19937 random(7);
        for (int t = 0; t < kTiles; ++t) {
            pictures.push_back(kinds[size_t(t % 8)]);
            at.emplace_back(int(random() % 420), int(random() % 380));
        }
    }
};

const Scene& scene() {
    static const Scene s;
    return s;
}

// The main window with 2001 taking-part tiles, placed with levels 0 to 2000
// from back to front: the reverse of layer order.
TForm1& canvasForm() {
    static TForm1* form = [] {
        auto* f = new TForm1(nullptr);
        f->Show();
        for (int t = 0; t < kTiles; ++t) {
            const TPngImage png(scene().pictures[size_t(t)]);
            design::placeTile(*f, &png, 0, scene().at[size_t(t)].x(), scene().at[size_t(t)].y(), t);
        }
        QCoreApplication::processEvents();
        return f;
    }();
    return *form;
}

// Turns layer order around, so that the present stacking is its reverse.
void reverseLevels(TForm1& f) {
    for (int k = 1; k <= kTiles; ++k) f.model->editableDocument().imgTileData[k].level = int16_t(kTiles - 1 - f.model->editableDocument().imgTileData[k].level);
}

bool inLayerOrder(TForm1& f) {
    int previous = INT_MAX;
    for (TControl* c : f.GroupBox2->graphicChildren()) {
        const int level = f.doc().imgTileData[c->Tag() + 1].level;
        if (level > previous) return false;
        previous = level;
    }
    return true;
}

struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A plain widget that paints the same pictures at the same places.
class FloorPainter : public QWidget {
public:
    FloorPainter() { setAutoFillBackground(true); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (size_t t = 0; t < scene().at.size(); ++t) p.drawImage(scene().at[t], scene().pictures[t]);
    }
};

void exchangeSort(std::vector<int16_t>& keys) {
    const int n = int(keys.size());
    for (int j = 0; j < n - 1; ++j)
        for (int k = j + 1; k < n; ++k)
            if (keys[size_t(j)] < keys[size_t(k)]) std::swap(keys[size_t(j)], keys[size_t(k)]);
}

void BM_OrderImgs_Reverse(benchmark::State& state) {
    TForm1& f = canvasForm();
    QWidget* canvas = f.GroupBox2->widget();
    QImage target(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    if (inLayerOrder(f)) reverseLevels(f);
    for (auto _ : state) {
        f.orderImgs();
        canvas->render(&target);
        state.PauseTiming();
        reverseLevels(f);
        QCoreApplication::processEvents();  // the update the restacking asked for
        state.ResumeTiming();
    }
    reverseLevels(f);
    if (!inLayerOrder(f)) state.SkipWithError("the canvas did not come out in layer order");
}

// Already in layer order: nothing may move and nothing may be repainted.
void BM_OrderImgs_Sorted(benchmark::State& state) {
    TForm1& f = canvasForm();
    QWidget* canvas = f.GroupBox2->widget();
    if (!inLayerOrder(f)) f.orderImgs();
    QCoreApplication::processEvents();
    const std::vector<TControl*> before = f.GroupBox2->graphicChildren();
    PaintCounter counter;
    canvas->installEventFilter(&counter);
    for (auto _ : state) {
        f.orderImgs();
        QCoreApplication::processEvents();  // would paint whatever was marked dirty
    }
    canvas->removeEventFilter(&counter);
    state.counters["paints"] = counter.paints;
    if (f.GroupBox2->graphicChildren() != before) state.SkipWithError("an ordered canvas was restacked");
}

void floorBench(benchmark::State& state, bool sorted) {
    FloorPainter painter;
    painter.resize(canvasForm().GroupBox2->widget()->size());
    QImage target(painter.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<int16_t> original(kTiles);
    for (int t = 0; t < kTiles; ++t) original[size_t(t)] = int16_t(sorted ? kTiles - 1 - t : t);
    std::vector<int16_t> keys;
    for (auto _ : state) {
        keys = original;
        exchangeSort(keys);
        benchmark::DoNotOptimize(keys.data());
        benchmark::ClobberMemory();
        painter.render(&target);
    }
}

void BM_Floor_Reverse(benchmark::State& state) { floorBench(state, false); }
void BM_Floor_Sorted(benchmark::State& state) { floorBench(state, true); }

BENCHMARK(BM_Floor_Reverse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderImgs_Reverse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_Sorted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderImgs_Sorted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runEditorBenchmarks(argc, argv, [] { delete &canvasForm(); });
}
