// Recovery copies. Writing one of a maximal design (2001 tiles, 2001 blocks,
// 200 pictures of 64 × 64, already copied) beside its floor, the same five
// files written the way a save writes them; and what a change adds to a
// command, the restart of the copy's timer, beside restarting a bare
// single-shot timer.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "core/Records.h"
#include "project/ProjectBytes.h"
#include "toolkit/PngImage.h"
#include "project/ProjectFormat.h"
#include "unsaved/RecoverySchedule.h"
#include "unsaved/RecoveryStore.h"

namespace {

// Also the modulus for each tile's picture index, so every index stays within 0 to 199, the
// pictures the constructor appends.
constexpr int kPictures = 200;

// Builds the shared input once: real PNG files on disk, then full tile and block tables that refer
// to them. The directory is declared before the document, so it is destroyed after it and the
// picture files outlast the document.
struct Design {
    QTemporaryDir dir;
    std::unique_ptr<TDesignDocument> doc = std::make_unique<TDesignDocument>();

    Design() {
        for (int i = 0; i < kPictures; ++i) {
            QImage img(64, 64, QImage::Format_ARGB32);
            // The multiplier gives each picture its own colour: i = 1 gives 7919, or 0x1EEF, which
            // is red 0, green 30, blue 239. The largest product, 199 * 7919 = 1575881, still fits
            // in 24 bits, so no two colours coincide.
            img.fill(QColor::fromRgb(i * 7919u));
            const QString path = dir.filePath(QStringLiteral("pic_%1.png").arg(i));
            img.save(path, "PNG");
            auto png = std::make_shared<TPngImage>();
            png->LoadFromFile(path);
            appendPicture(doc->loadImages, doc->imgLoadCount, png, path);
        }
        // Entries are filled from 1 while tags count from 0, so entry 1 has tag 0. Picture indexes
        // wrap: entry 199 uses picture 199 and entry 200 uses picture 0.
        for (int k = 1; k <= kTableEntries; ++k) {
            TImgTileData& t = doc->imgTileData[k];
            t.tag = k - 1, t.x = (k * 37) % 1900, t.y = (k * 53) % 1400, t.width = t.height = 64;
            t.imgIndex = int16_t(k % kPictures), t.isVisible = t.isExist = 1;
            writeNameField(t.tileName, QStringLiteral("img_ui") + QString::number(k));
            TLogicTileData& b = doc->LogicTileData[k];
            b.tag = k - 1, b.x = (k * 41) % 1900, b.y = (k * 43) % 1400, b.width = b.height = 100;
            b.isExist = 1;
        }
        doc->imgTileCount = doc->logicTileCount = kTableEntries;
    }
};

// Built on the first call and then shared, so both copy benchmarks write the same document.
Design& design() {
    static Design d;
    return d;
}

void BM_RecoveryCopy(benchmark::State& state) {
    TRecoveryStore store(design().dir.filePath(QStringLiteral("recovery")));
    store.write(*design().doc);  // each slot copies the pictures once
    store.write(*design().doc);
    for (auto _ : state) store.write(*design().doc);
    store.clear();
}
BENCHMARK(BM_RecoveryCopy)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_RecoveryCopyFloor(benchmark::State& state) {
    const QString base = design().dir.filePath(QStringLiteral("floor"));
    for (auto _ : state) {
        // Made anew in each round, so the floor includes producing the bytes as well as writing
        // them.
        const TProjectBytes b = projectFileBytes(*design().doc);
        writeFileSafely(base + ProjectExt::kRes, b.res);
        writeFileSafely(base + ProjectExt::kLevelWritten, b.level);
        writeFileSafely(base + ProjectExt::kEx, b.ex);
        writeFileSafely(base + ProjectExt::kUi, b.ui);
        writeFileSafely(base + ProjectExt::kCustomUi, b.customUi);
    }
}
BENCHMARK(BM_RecoveryCopyFloor)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ChangeRestartsTheCopyTimer(benchmark::State& state) {
    TRecoverySchedule schedule([] { return TRecoverySchedule::Outcome::Written; }, {});
    for (auto _ : state) schedule.changed();
}
BENCHMARK(BM_ChangeRestartsTheCopyTimer);

void BM_TimerRestartFloor(benchmark::State& state) {
    QTimer timer;
    timer.setSingleShot(true);
    // Starting a running timer stops and restarts it. No event loop runs here, so it never fires
    // during the measurement.
    for (auto _ : state) timer.start(3000);
}
BENCHMARK(BM_TimerRestartFloor);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Builds the design before any benchmark runs, keeping its cost out of the first one to use
    // it.
    design();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
