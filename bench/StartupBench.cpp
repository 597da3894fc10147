// Start-up: the main window created and painted once, against a bare Qt
// window that shows as many plain controls.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "shell/MainFrm.h"
#include "shell/Maker.h"

namespace {

void paintOnce(QWidget* w) {
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    w->render(&img);
    benchmark::DoNotOptimize(img.constBits());
}

void BM_EditorFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        auto* form = new TForm1(nullptr);
        form->Show();
        paintOnce(form->window());
        state.PauseTiming();
        delete form;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorFirstPaint)->Unit(benchmark::kMillisecond);

// The floor: one plain window with about as many controls of the same kinds.
void BM_BareQtFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        auto* w = new QWidget;
        w->resize(1024, 716);
        int y = 0;
        for (int i = 0; i < 22; ++i) new QPushButton(QStringLiteral("新建图层"), w);
        for (int i = 0; i < 25; ++i) (new QLabel(QStringLiteral("像素 "), w))->move(200, y += 2);
        for (int i = 0; i < 8; ++i) new QLineEdit(QStringLiteral("960"), w);
        for (int i = 0; i < 3; ++i) (new QTreeWidget(w))->setGeometry(0, 100 * i, 200, 100);
        new QTabWidget(w);
        new QTabWidget(w);
        new QScrollBar(Qt::Horizontal, w);
        new QScrollBar(Qt::Vertical, w);
        new QGroupBox(QStringLiteral("图层管理器"), w);
        new QComboBox(w);
        w->show();
        paintOnce(w);
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareQtFirstPaint)->Unit(benchmark::kMillisecond);

// Whole start-up as a user sees it: a process that starts, shows its window
// and exits after the first paint; the editor against the bare window.
void runProbe(benchmark::State& state, const char* mode) {
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.start(QStringLiteral(STARTUP_PROBE_PATH), {QString::fromLatin1(mode)});
        if (!p.waitForFinished(30000) || p.exitCode() != 0) state.SkipWithError("probe failed");
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
}
void BM_EditorProcessFirstPaint(benchmark::State& state) { runProbe(state, "editor"); }
void BM_BareProcessFirstPaint(benchmark::State& state) { runProbe(state, "bare"); }
BENCHMARK(BM_EditorProcessFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BareProcessFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    app.SetTitle(Maker::kApplicationTitle);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
