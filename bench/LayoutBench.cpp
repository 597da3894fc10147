// Laying the largest design out on a device, alone: 2001 tiles of the
// canvas scene's pictures and 2001 blocks at the canvas scene's places, every
// one with a rule (each axis rule and parent in turn) under a fit rule that
// scales. The goal: under 1 ms for the 4002 items, whichever device. A
// preview's repaint comes on top of it; this is the part that is the
// layout's own.
#include <benchmark/benchmark.h>

#include <random>

#include "RealPictures.h"
#include "layout/DesignLayout.h"
#include "support/DocumentBuilder.h"

namespace {

constexpr double kGoalMs = 1.0;

std::unique_ptr<TDesignDocument> largest() {
    auto d = docs::fresh();
    d->ScreenW = d->mapW = 2000;
    d->ScreenH = d->mapH = 1500;
    d->layoutSettings = {TFitRule::ShowAll, {60, 0, 60, 40}};
    std::mt19937 random(2001);  // the places of the canvas scene
    auto spread = [&](int limit) { return int(random() % unsigned(limit)); };
    for (int i = 0; i < kTableEntries; ++i) {
        docs::addPicture(*d, QStringLiteral("/art/pic_%1.png").arg(i));
        const QSize s = realpictures::sizeOf(i);
        docs::addTile(*d, i, spread(2000 - s.width()), spread(1500 - s.height()), s.width(), s.height());
    }
    for (int i = 0; i < kTableEntries; ++i) docs::addBlock(*d, spread(2000 - 100), spread(1500 - 100), 100, 100);
    for (int k = 1; k <= kTableEntries; ++k)
        for (const bool block : {false, true}) {
            const int n = k + (block ? 7 : 0);
            d->layoutRules.set(block, k, {TAxisRule(n % 5), TAxisRule(n / 5 % 5), TLayoutParent(n / 25 % 2)});
        }
    return d;
}

const TDesignDocument& design() {
    static const auto d = largest();
    return *d;
}

// Each built-in device in turn, as a preview switches between them.
void BM_LayOutEveryItemOnADevice(benchmark::State& state) {
    const std::vector<TDeviceProfile> devices = builtInDevices();
    TDeviceLayout out;
    size_t i = 0;
    for (auto _ : state) {
        layOutDesign(design(), devices[i++ % devices.size()], out);
        benchmark::DoNotOptimize(out.tiles.data());
        benchmark::DoNotOptimize(out.blocks.data());
    }
    state.counters["items"] = double(out.tiles.size() + out.blocks.size());
    state.counters["goal_ms"] = kGoalMs;
}
BENCHMARK(BM_LayOutEveryItemOnADevice)->Unit(benchmark::kMicrosecond);

// The same into a fresh layout each time, as the export for a device does.
void BM_LayOutIntoANewLayout(benchmark::State& state) {
    const TDeviceProfile notched{QStringLiteral("刘海屏"), 2436, 1125, {132, 0, 132, 63}};
    for (auto _ : state) {
        const TDeviceLayout out = layOutDesign(design(), notched);
        benchmark::DoNotOptimize(out.tiles.data());
    }
    state.counters["goal_ms"] = kGoalMs;
}
BENCHMARK(BM_LayOutIntoANewLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
