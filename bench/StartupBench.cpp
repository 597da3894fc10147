// Start-up: the main window created and painted once, against a bare Qt
// window that shows as many plain controls.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "core/MainFrm.h"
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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    app.SetTitle(Maker::kApplicationTitle);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
