#pragma once
// The main of the benchmarks that drive the editor's window: offscreen
// unless a platform is named, the application titled as the editor is, and
// the scene the benchmarks share released before the application goes.
#include <benchmark/benchmark.h>

#include "shell/Maker.h"
#include "toolkit/widgets/Forms.h"

template <class Release>
int runEditorBenchmarks(int argc, char** argv, Release release) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    app.SetTitle(Maker::kApplicationTitle);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    release();
    return 0;
}
