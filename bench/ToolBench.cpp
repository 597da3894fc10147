// The command-line export of the largest project (2001 tiles, 2001 blocks,
// 2001 pictures) as a whole process, against a floor: a bare Qt Core program
// started the same way that reads the same files. The goal: within 1.5 x the
// floor.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "support/DocumentBuilder.h"

namespace {

struct LargestProject {
    QTemporaryDir dir;
    QString project;
    LargestProject() {
        auto doc = docs::fresh();
        const QString png = dir.filePath("model.png");
        QImage(48, 48, QImage::Format_ARGB32).save(png, "PNG");
        for (int i = 0; i < kTableEntries; ++i) {
            const QString path = dir.filePath(QStringLiteral("pic_%1.png").arg(i));
            QFile::copy(png, path);
            docs::addPicture(*doc, path, 48, 48);
            docs::addTile(*doc, i, (i * 37) % 900, (i * 53) % 600, 48, 48, int16_t(i % 5));
            docs::addBlock(*doc, (i * 41) % 900, (i * 29) % 600, 60, 60);
        }
        doc->levelTexts = QStringList{"0*a", "1*b", "2*c", "3*d", "4*背景层"};
        docs::writeProject(*doc, dir.filePath("big"));
        project = dir.filePath("big.UI_Korvalin_dat");
    }
};

LargestProject& largest() {
    static LargestProject p;
    return p;
}

double runMs(const QString& program, const QStringList& args) {
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (p.exitCode() != 0) throw std::runtime_error("the program failed");
    return ms;
}

// Runs the floor and the tool in turn, so that both meet the same load of a
// shared machine; the time reported is the tool's.
void BM_UiposExportVsFloor(benchmark::State& state) {
    const QString project = largest().project;
    const QString out = largest().dir.filePath("UIPos");
    double floorMs = 0, toolMs = 0;
    for (auto _ : state) {
        floorMs += runMs(QStringLiteral(TOOL_FLOOR_PATH), {project});
        const double ms = runMs(QStringLiteral(UIPOS_PATH), {"export", project, "--anchor", "centre", "--out", out});
        toolMs += ms;
        state.SetIterationTime(ms / 1000.0);
    }
    const double n = double(state.iterations());
    state.counters["floor_ms"] = floorMs / n;
    state.counters["tool_ms"] = toolMs / n;
    state.counters["tool_per_floor"] = toolMs / floorMs;
}
BENCHMARK(BM_UiposExportVsFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
