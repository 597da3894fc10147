// The preview of a device and the strip of every device, under the canvas
// scene (CanvasScene.h) with a rule on every item: each axis rule and
// parent in turn, under a fit rule that scales, on a design screen as large
// as the background.
//
// Goals, each against floors measured here:
// - switching the preview's device, with its repaint, within 1.5 × the
//   floor's full repaint plus the layout alone (BM_Preview_LayoutAlone).
//   The floor is the canvas's (BM_Floor_Repaint) for what the design view
//   paints, and, for what the preview paints, one plain widget that copies
//   the same visible pictures, already at their laid-out sizes, and block
//   faces to the same places (BM_Floor_RepaintLaidOut): stretched and
//   scaled items cover more of the screen on a device than in the design.
//   The switch reports the canvas's floor, the layout alone and their goal
//   as its counters, measured beside it.
// - the strip of every built-in device redrawn after a rule change within
//   1.5 × as many zoomed-out renders of the floor (BM_Floor_RenderAt25TimesDevices).
#include <QElapsedTimer>
#include <QTest>

#include "CanvasScene.h"
#include "EditorBenchMain.h"
#include "canvas/CanvasPreview.h"
#include "canvas/DeviceStrip.h"

namespace {

using namespace canvasscene;

// The scene with its rules: made once, on first use.
Scene& ruledScene(double zoom = 1.0) {
    static bool ruled = false;
    Scene& s = scene(zoom);
    if (!ruled) {
        ruled = true;
        TForm1& f = *s.form;
        f.txt_screenW->SetText(QStringLiteral("2000"));
        f.txt_screenH->SetText(QStringLiteral("1500"));
        f.btn_createScreenClick(nullptr);
        for (int k = 1; k <= kTableEntries; ++k)
            for (const bool block : {false, true}) {
                const int n = k + (block ? 7 : 0);
                f.setLayoutRules({block ? TItemRef::block(k - 1) : TItemRef::tile(k - 1)},
                                 {TAxisRule(n % 5), TAxisRule(n / 5 % 5), TLayoutParent(n / 25 % 2)});
            }
        f.setLayoutSettings({TFitRule::ShowAll, {60, 0, 60, 40}});
        f.history->clear();
        f.canvasPreview->setDevices(builtInDevices());
        f.deviceStrip->setDevices(builtInDevices());
        Scene::settle();
    }
    return s;
}

// Two phones of different shapes, as a designer flips between them.
std::pair<int, int> twoDevices() {
    const std::vector<TDeviceProfile> list = builtInDevices();
    int a = 0, b = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].width == 2436 && list[i].height == 1125) a = int(i);
        if (list[i].width == 2048 && list[i].height == 1536) b = int(i);
    }
    return {a, b};
}

void BM_Floor_Repaint(benchmark::State& state) { repaintFloor(state, ruledScene().form->GroupBox2); }

// The floor of the preview of a device: its visible pictures scaled
// beforehand to their laid-out sizes and its block faces drawn beforehand,
// so that painting only copies them.
class LaidOutFloor : public QWidget {
public:
    LaidOutFloor(TForm1& f, const TDeviceProfile& device) : scroll_(f.SBar_HMapView->Position(), f.SBar_VMapView->Position()) {
        QWidget* w = f.GroupBox2->widget();
        setPalette(w->palette());
        setAutoFillBackground(true);
        resize(w->size());
        const TDeviceLayout layout = layOutDesign(f.doc(), device);
        const QRect area(scroll_, size());
        for (const int32_t tag : f.model->tileStack()) {
            const TItemBox& b = layout.tiles[size_t(tag)];
            const QRect box(b.x, b.y, b.width, b.height);
            const TImgTileData& r = f.doc().imgTileData[tag + 1];
            if (box.isEmpty() || !box.intersects(area)) continue;
            const QImage& picture = f.doc().loadImages[r.imgIndex].imgByteData->image();
            pictures_.push_back({box.topLeft(), picture.scaled(box.size()).convertToFormat(QImage::Format_ARGB32_Premultiplied)});
        }
        QHash<QSize, QImage> faces;
        for (const int32_t tag : f.model->blockStack()) {
            const TItemBox& b = layout.blocks[size_t(tag)];
            const QRect box(b.x, b.y, b.width, b.height);
            if (box.isEmpty() || !box.intersects(area)) continue;
            if (!faces.contains(box.size())) {
                QImage face(box.size(), QImage::Format_ARGB32_Premultiplied);
                face.fill(Qt::lightGray);
                faces.insert(box.size(), face);
            }
            pictures_.push_back({box.topLeft(), faces.value(box.size())});
        }
    }
    size_t visibleItems() const { return pictures_.size(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.translate(-scroll_);
        for (const auto& [at, picture] : pictures_) p.drawImage(at, picture);
    }

private:
    QPoint scroll_;
    std::vector<std::pair<QPoint, QImage>> pictures_;
};

// Both devices of a switch in turn, each a full repaint.
void BM_Floor_RepaintLaidOut(benchmark::State& state) {
    Scene& s = ruledScene();
    const std::vector<TDeviceProfile> list = builtInDevices();
    const auto [a, b] = twoDevices();
    LaidOutFloor floorA(*s.form, list[size_t(a)]), floorB(*s.form, list[size_t(b)]);
    floorA.show();
    floorB.show();
    Scene::settle();
    bool first = true;
    for (auto _ : state) {
        (first ? floorA : floorB).update();
        first = !first;
        Scene::paintPending();
    }
    state.counters["visible_items"] = double(floorA.visibleItems() + floorB.visibleItems()) / 2;
}

void BM_Preview_LayoutAlone(benchmark::State& state) {
    const TDesignDocument& doc = ruledScene().form->doc();
    const std::vector<TDeviceProfile> list = builtInDevices();
    const auto [a, b] = twoDevices();
    TDeviceLayout out;
    bool first = true;
    for (auto _ : state) {
        layOutDesign(doc, list[size_t(first ? a : b)], out);
        first = !first;
        benchmark::DoNotOptimize(out.tiles.data());
    }
}

// Milliseconds per run of `step`, over `runs` runs.
template <class Step>
double millisecondsOf(int runs, Step step) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i) step(i);
    return double(timer.nsecsElapsed()) / 1e6 / runs;
}

// What the user waits for: the list's choice, the layout, and the repaint.
// Its goal's two parts are measured beside it, in the same state of the
// machine, and reported with it.
void BM_Preview_SwitchDevice(benchmark::State& state) {
    Scene& s = ruledScene();
    TCanvasPreview* preview = s.form->canvasPreview;
    const auto [a, b] = twoDevices();
    double floor = 0, layout = 0;
    {
        FloorWidget widget(s.form->GroupBox2);
        widget.show();
        Scene::settle();
        floor = millisecondsOf(200, [&](int) {
            widget.update();
            Scene::paintPending();
        });
        const std::vector<TDeviceProfile> list = builtInDevices();
        TDeviceLayout out;
        layout = millisecondsOf(200, [&](int i) { layOutDesign(s.form->doc(), list[size_t(i % 2 ? a : b)], out); });
    }
    state.counters["floor_ms"] = floor;
    state.counters["layout_ms"] = layout;
    state.counters["goal_ms"] = 1.5 * (floor + layout);
    preview->preview(a);
    Scene::settle();
    bool first = false;
    for (auto _ : state) {
        preview->preview(first ? a : b);
        first = !first;
        Scene::paintPending();
    }
    preview->preview(-1);
    Scene::settle();
}

void BM_Floor_RenderAt25TimesDevices(benchmark::State& state) {
    Scene& s = ruledScene(kQuarter);
    FloorWidget floor(s.form->GroupBox2);
    QImage image(floor.size(), QImage::Format_ARGB32_Premultiplied);
    const size_t devices = builtInDevices().size();
    for (auto _ : state)
        for (size_t i = 0; i < devices; ++i) floor.render(&image);
    state.counters["renders"] = double(devices);
    state.counters["visible_items"] = double(floor.visibleItems());
}

// A rule of one item changed, and the whole strip drawn again.
void BM_Strip_RedrawAfterRuleChange(benchmark::State& state) {
    Scene& s = ruledScene();
    TDeviceStrip* strip = s.form->deviceStrip;
    strip->show();
    Scene::settle();
    QWidget* view = strip->view();
    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    const TItemRef item = TItemRef::tile(0);
    bool stretch = true;
    for (auto _ : state) {
        s.form->setLayoutRules({item}, {stretch ? TAxisRule::Stretch : TAxisRule::Start, {}, {}});
        stretch = !stretch;
        view->render(&image);
    }
    state.counters["devices"] = double(strip->marks().size());
    strip->hide();
    s.form->history->clear();
    Scene::settle();
}

}  // namespace

BENCHMARK(BM_Floor_Repaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Floor_RepaintLaidOut)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Preview_LayoutAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Preview_SwitchDevice)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Floor_RenderAt25TimesDevices)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Strip_RedrawAfterRuleChange)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    return runEditorBenchmarks(argc, argv, [] { theScene.reset(); });
}
