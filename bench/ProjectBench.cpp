// A maximal project (2001 distinct pictures like a game's UI art, 2001
// tiles, 2001 blocks): loading until the canvas is painted, saving and
// exporting, each beside its floor, the same files read and decoded or the
// same bytes written.
#include <benchmark/benchmark.h>

#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <thread>

#include "shell/MainFrm.h"
#include "export/UIPosExport.h"
#include "project/ProjectFormat.h"
#include "project/PictureDecoding.h"
#include "RealPictures.h"
#include "support/ScriptedDialogs.h"
#include "toolkit/widgets/Forms.h"

namespace {

constexpr int kMax = kTableEntries;

struct Project {
    QTemporaryDir dir;
    QString base;
    QStringList pictures;
    QStringList files;  // the five project files

    Project() : base(dir.filePath("max")) {
        TImgDataTable table;
        int32_t count = 0;
        for (int i = 0; i < kMax; ++i) {
            const QString path = dir.filePath(QStringLiteral("pic_%1.png").arg(i));
            realpictures::make(i).save(path, "PNG");
            pictures << path;
            appendPicture(table, count, nullptr, path);
        }
        TImgTileTable tiles;
        TLogicTileTable blocks;
        for (int k = 1; k <= kMax; ++k) {
            TImgTileData& t = tiles[k];
            const QSize size = realpictures::sizeOf(k - 1);
            t.tag = k - 1, t.x = (k * 37) % 1900, t.y = (k * 53) % 1400, t.width = size.width(), t.height = size.height();
            t.imgIndex = int16_t(k - 1), t.level = int16_t(k % 5), t.isVisible = t.isExist = 1;
            writeNameField(t.tileName, QStringLiteral("img_ui") + QString::number(k));
            TLogicTileData& b = blocks[k];
            b.tag = k - 1, b.x = (k * 41) % 1900, b.y = (k * 43) % 1400, b.width = b.height = 100;
            b.isCustomLogic = b.isExist = 1;
            writeNameField(b.tileName, QStringLiteral("custom_UI") + QString::number(k));
        }
        QStringList layers;
        for (int i = 0; i < 5; ++i) layers << numberedLayer(i);
        write(ProjectExt::kRes, encodeLines(pictureListLines(table, count)));
        write(ProjectExt::kLevelWritten, encodeLines(layers));
        write(ProjectExt::kEx, encodeLines(sizeLines(960, 640, 2000, 1500)));
        write(ProjectExt::kUi, QByteArray(reinterpret_cast<const char*>(tiles.bytes()), kMax * 288));
        write(ProjectExt::kCustomUi, QByteArray(reinterpret_cast<const char*>(blocks.bytes()), kMax * 284));
    }
    static QString numberedLayer(int i) { return QString::number(i) + QStringLiteral("*图层"); }
    void write(const QString& ext, const QByteArray& bytes) {
        QFile f(base + ext);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        files << base + ext;
    }
};

Project& project() {
    static Project p;
    return p;
}

ScriptedDialogs& dialogs() {
    static ScriptedDialogs d;
    return d;
}

double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// CPU time of the whole process, every thread. On a busy machine it tells
// the work done apart from the time spent waiting for a core.
double processCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

// Reports the CPU time of all threads per iteration, in milliseconds.
void countCpu(benchmark::State& state, double cpuSeconds) {
    state.counters["cpu_all_threads_ms"] = benchmark::Counter(cpuSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

std::unique_ptr<TForm1> loadedForm() {
    auto form = std::make_unique<TForm1>(nullptr);
    dialogs().answerFile(project().base + ProjectExt::kUi);
    form->btn_loadMapClick(form->btn_loadMap);
    dialogs().messages.clear();
    return form;
}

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

// A main window maximized on the screen, as the user sees it.
std::unique_ptr<TForm1> shownForm(benchmark::State& state) {
    auto form = std::make_unique<TForm1>(nullptr);
    form->SetWindowState(wsMaximized);
    form->Show();
    if (!QTest::qWaitForWindowExposed(form->GroupBox2->clientWidget()->window()))
        state.SkipWithError("the window was not shown");
    return form;
}

// From the press of the load button in a shown window until the canvas has
// painted what the load put on it, as the user waits for it.
void BM_Load(benchmark::State& state) {
    Project& p = project();
    double cpu = 0;
    for (auto _ : state) {
        auto form = shownForm(state);
        QWidget* canvas = form->GroupBox2->clientWidget();
        QCoreApplication::processEvents();
        PaintCounter counter;
        canvas->installEventFilter(&counter);
        dialogs().answerFile(p.base + ProjectExt::kUi);
        const auto t0 = std::chrono::steady_clock::now();
        const double cpu0 = processCpuSeconds();
        form->btn_loadMapClick(form->btn_loadMap);
        const QDeadlineTimer patience(10000);
        while (counter.paints == 0 && !patience.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents);
        const auto t1 = std::chrono::steady_clock::now();
        cpu += processCpuSeconds() - cpu0;
        if (counter.paints == 0) state.SkipWithError("the canvas was not painted");
        canvas->removeEventFilter(&counter);
        state.SetIterationTime(seconds(t0, t1));
        if (form->doc().imgLoadCount != kMax || form->GroupBox2->ControlCount() != 2 * kMax)
            state.SkipWithError("the project did not load whole");
        dialogs().messages.clear();
    }
    countCpu(state, cpu);
}
BENCHMARK(BM_Load)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// What the user waits for, end to end, with Qt's own dialogs: from Return in
// the file dialog until the canvas has painted the loaded design. The
// message boxes are built, shown and painted, each clicked as soon as it has
// painted, so their waiting for a click is left out and their making is not.
class RealDialogs : public QObject {
public:
    QString path;
    std::optional<std::chrono::steady_clock::time_point> returned, painted;
    QWidget* canvas = nullptr;
    std::function<bool()> loaded;
    int boxes = 0;
    bool painting = false;

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QFileDialog*>(o)) {
                QTimer::singleShot(0, dialog, [this, dialog] {
                    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    if (!edit) return dialog->reject();
                    edit->setText(path);
                    returned = std::chrono::steady_clock::now();
                    QTest::keyClick(edit, Qt::Key_Return);
                });
            }
        } else if (e->type() == QEvent::Paint) {
            if (auto* box = qobject_cast<QMessageBox*>(o); box && !box->property("clicking").toBool()) {
                box->setProperty("clicking", true);
                ++boxes;
                QTimer::singleShot(0, box, [box] { box->accept(); });
            } else if (o == canvas && returned && !painted && !painting && loaded()) {
                // Done when the rest of the window has painted with it and the
                // picture is on its way to the screen.
                painting = true;
                QTimer::singleShot(0, this, [this] { painted = std::chrono::steady_clock::now(); });
            }
        }
        return false;
    }
};

void BM_LoadEndToEnd(benchmark::State& state) {
    Project& p = project();
    setDialogSeam(nullptr);
    int boxes = 0;
    double first = -1;
    for (auto _ : state) {
        auto form = shownForm(state);
        QWidget* canvas = form->GroupBox2->clientWidget();
        // A moment, as a user takes to reach the load button.
        QTest::qWait(400);
        RealDialogs driver;
        driver.path = p.base + ProjectExt::kUi;
        driver.canvas = canvas;
        TForm1* f = form.get();
        driver.loaded = [f] { return f->GroupBox2->ControlCount() == 2 * kMax; };
        qApp->installEventFilter(&driver);
        form->btn_loadMapClick(form->btn_loadMap);
        const QDeadlineTimer patience(10000);
        while (!driver.painted && !patience.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents);
        qApp->removeEventFilter(&driver);
        if (!driver.returned || !driver.painted) {
            state.SkipWithError("the load was not painted");
            break;
        }
        const double took = seconds(*driver.returned, *driver.painted);
        state.SetIterationTime(took);
        // The first load of a run also pays for what a process does once
        // (the message box's style, fonts and icon), as a user's first load does.
        if (first < 0) first = took;
        boxes = driver.boxes;
        if (form->doc().imgLoadCount != kMax) state.SkipWithError("the project did not load whole");
    }
    setDialogSeam(&dialogs());
    state.counters["message_boxes"] = boxes;
    state.counters["first_ms"] = first * 1e3;
}
BENCHMARK(BM_LoadEndToEnd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

// The load's own decoder alone on both cores (its header pass, budget and
// pixels), without the window: what of the load's time is decoding.
void BM_LoadDecoding(benchmark::State& state) {
    Project& p = project();
    const double cpu0 = processCpuSeconds();
    for (auto _ : state) benchmark::DoNotOptimize(decodePngFiles(p.pictures, 2));
    countCpu(state, processCpuSeconds() - cpu0);
}
BENCHMARK(BM_LoadDecoding)->Unit(benchmark::kMillisecond)->Iterations(5);

// Reading the same files and decoding the same pictures on `threads` threads.
void BM_LoadFloor(benchmark::State& state) {
    Project& p = project();
    const int threads = int(state.range(0));
    const double cpu0 = processCpuSeconds();
    double first = -1;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (const QString& f : p.files) {
            QFile file(f);
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(file.readAll());
        }
        std::vector<QImage> decoded(static_cast<size_t>(kMax));
        std::atomic<int> next{0};
        auto work = [&] {
            for (int i = next++; i < kMax; i = next++) {
                QFile file(p.pictures[i]);
                file.open(QIODevice::ReadOnly);
                TPngImage png;
                png.LoadFromBytes(file.readAll());
                decoded[size_t(i)] = png.image();
            }
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
        for (auto& t : pool) t.join();
        // The first round in a process, as the load's first is.
        if (first < 0) first = seconds(t0, std::chrono::steady_clock::now());
    }
    countCpu(state, processCpuSeconds() - cpu0);
    state.counters["first_ms"] = first * 1e3;
}
BENCHMARK(BM_LoadFloor)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Save(benchmark::State& state) {
    auto form = loadedForm();
    const QString base = project().dir.filePath("saved");
    // An earlier run left its files there: a new editor replaces them once asked.
    if (QFile::exists(base + ProjectExt::kUi)) dialogs().answerYesNo(true);
    for (auto _ : state) {
        dialogs().answerFile(base);
        form->btn_saveMapClick(form->btn_saveMap);
        if (dialogs().messages.size() != 2) state.SkipWithError("the save failed");
        dialogs().messages.clear();
    }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Writing the same five files' bytes, plainly or through a temporary file.
void BM_SaveFloor(benchmark::State& state) {
    const bool safely = state.range(0) != 0;
    std::vector<QByteArray> bytes;
    for (const QString& f : project().files) {
        QFile file(f);
        file.open(QIODevice::ReadOnly);
        bytes.push_back(file.readAll());
    }
    const QString base = project().dir.filePath("floor");
    for (auto _ : state) {
        for (size_t i = 0; i < bytes.size(); ++i) {
            const QString name = base + QString::number(i);
            if (safely) {
                QSaveFile f(name);
                f.open(QIODevice::WriteOnly);
                f.write(bytes[i]);
                f.commit();
            } else {
                QFile f(name);
                f.open(QIODevice::WriteOnly);
                f.write(bytes[i]);
            }
        }
    }
}
BENCHMARK(BM_SaveFloor)->ArgName("safely")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A design of the most layers a level can number: the save walks the layer
// list once. Its floor encodes the same lines and writes the same files.
std::unique_ptr<TForm1> formOfMostLayers() {
    auto form = std::make_unique<TForm1>(nullptr);
    QStringList texts;
    for (int i = 0; i < ProjectLimits::kMaxLayers; ++i) texts << Project::numberedLayer(i);
    form->model->setLayerTexts(texts);
    form->model->editableDocument().imgTileCount = 1;
    form->model->editableDocument().imgTileData[1].isExist = 1;
    return form;
}

void BM_SaveMostLayers(benchmark::State& state) {
    auto form = formOfMostLayers();
    const QString base = project().dir.filePath("layers");
    if (QFile::exists(base + ProjectExt::kUi)) dialogs().answerYesNo(true);  // as above
    for (auto _ : state) {
        dialogs().answerFile(base);
        form->btn_saveMapClick(form->btn_saveMap);
        if (dialogs().messages.size() != 1) state.SkipWithError("the save failed");
        dialogs().messages.clear();
    }
}
BENCHMARK(BM_SaveMostLayers)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_SaveMostLayersFloor(benchmark::State& state) {
    QStringList layers;
    for (int i = 0; i < ProjectLimits::kMaxLayers; ++i) layers << Project::numberedLayer(i);
    const QString base = project().dir.filePath("layersFloor");
    for (auto _ : state) {
        const QByteArray bytes = encodeLines(layers);
        for (const QString& ext : {ProjectExt::kRes, ProjectExt::kLevelWritten, ProjectExt::kEx, ProjectExt::kUi}) {
            QSaveFile f(base + ext);
            f.open(QIODevice::WriteOnly);
            f.write(ext == ProjectExt::kLevelWritten ? bytes : QByteArray(288, '\0'));
            f.commit();
        }
    }
}
BENCHMARK(BM_SaveMostLayersFloor)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_Export(benchmark::State& state) {
    auto form = loadedForm();
    form->RadioButton3->SetChecked(true);
    const QString base = project().dir.filePath("UIPos");
    for (auto _ : state) {
        dialogs().answerFile(base);
        form->btnOutputPostionClick(form->btnOutputPostion);
        if (dialogs().messages.size() != 1) state.SkipWithError("the export failed");
        dialogs().messages.clear();
    }
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The two texts alone, without the dialog and the writes.
void BM_ExportTexts(benchmark::State& state) {
    auto form = loadedForm();
    for (auto _ : state)
        benchmark::DoNotOptimize(buildExportTexts(form->doc().loadImages, form->doc().imgLoadCount, form->doc().imgTileData,
                                                  form->doc().imgTileCount, form->doc().LogicTileData, form->doc().logicTileCount,
                                                  TExportAnchor::Centre));
}
BENCHMARK(BM_ExportTexts)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Writing the same two files' bytes through a temporary file.
void BM_ExportFloor(benchmark::State& state) {
    auto form = loadedForm();
    const TExportTexts t = buildExportTexts(form->doc().loadImages, form->doc().imgLoadCount, form->doc().imgTileData,
                                            form->doc().imgTileCount, form->doc().LogicTileData, form->doc().logicTileCount,
                                            TExportAnchor::Centre);
    const QByteArray java = textFileBytes(t.java), cpp = textFileBytes(t.cpp);
    const QString base = project().dir.filePath("UIPosFloor");
    for (auto _ : state) {
        writeFileSafely(base + ".java", java);
        writeFileSafely(base + ".h", cpp);
    }
}
BENCHMARK(BM_ExportFloor)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    // The loads and saves name their projects in the recent list: a list
    // of this run, never the user's own.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    benchmark::Initialize(&argc, argv);
    dialogs();
    project();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Layer commands among many layers: each rewrites every layer's text, which
// costs time linear in the number of layers (compare the two sizes).
// Commands: 0 new and delete, 1 down and up, 2 to the top and to the bottom.
void BM_LayerCommands(benchmark::State& state) {
    auto form = std::make_unique<TForm1>(nullptr);
    QStringList texts;
    for (int i = 0; i < state.range(1); ++i) texts << Project::numberedLayer(i);
    form->model->setLayerTexts(texts);
    TTreeNodes& layers = form->tv_level->Items();
    form->tv_level->SetSelected(layers.Top(100));
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            form->btn_createNewMapLevelClick(form->btn_createNewMapLevel);
            form->tv_level->SetSelected(layers.Top(0));
            form->btn_delNewMapLevelClick(form->btn_delNewMapLevel);
            break;
        case 1:
            form->btn_downMapLevelClick(form->btn_downMapLevel);
            form->btn_upMapLevelClick(form->btn_upMapLevel);
            break;
        case 2:
            form->btn_topMapLevelClick(form->btn_topMapLevel);
            form->btn_bottomMapLevelClick(form->btn_bottomMapLevel);
            break;
        }
        if (!dialogs().messages.isEmpty()) state.SkipWithError("a layer command was refused");
    }
}
BENCHMARK(BM_LayerCommands)
    ->ArgNames({"command", "layers"})
    ->ArgsProduct({{0, 1, 2}, {8192, ProjectLimits::kMaxLayers}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);
