#!/usr/bin/env bash
# Builds the project-file fuzzer with clang (libFuzzer, ASan, UBSan) and runs
# it for a bounded time, starting from real project files.
#   fuzz/run.sh [SECONDS]     default 60; FUZZ_MAX_LEN bounds the input size
#   (the default keeps runs fast; 1200000 also covers over-long record files)
# Inputs that crash it are left in build-fuzz/crashes/; add each one as a
# regression case to tests/project/FuzzRegressionTest.cpp.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
SECONDS_TO_RUN="${1:-60}"
cmake -S "$ROOT/fuzz" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD"
rm -rf "$BUILD/seeds"
"$BUILD/project_seeds" "$BUILD/seeds"
mkdir -p "$BUILD/corpus" "$BUILD/crashes"
export ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}"
"$BUILD/project_fuzzer" -max_total_time="$SECONDS_TO_RUN" -max_len="${FUZZ_MAX_LEN:-65536}" -timeout=20 -rss_limit_mb=4096 \
  -artifact_prefix="$BUILD/crashes/" -print_final_stats=1 "$BUILD/corpus" "$BUILD/seeds"
