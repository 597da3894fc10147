#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs one
# of them for a bounded time, starting from real project files.
#   fuzz/run.sh [SECONDS] [TARGET]
#     SECONDS  default 60
#     TARGET   project (default): the project file parsing alone;
#              load: a whole load of a generated project folder into the
#              main window, with its pictures, and a save of it
#   FUZZ_MAX_LEN bounds the input size (the default keeps runs fast;
#   1200000 also covers over-long record files).
#   FUZZ_KEEP_GOING=1 runs the target in one child process at a time that
#   is started again after each crash, time-out or memory overrun, so that a
#   long run goes on past its first finding.
#   FUZZ_SPECIAL_FILES=0 keeps the load target from making pictures that
#   are folders, named pipes or links to /dev/zero.
# Inputs that crash it are left in build-fuzz/crashes/ (the load target's
# with the prefix load-); add each one as a regression case:
# project to tests/project/FuzzRegressionTest.cpp, load to
# tests/project/LoadFuzzRegressionTest.cpp.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
SECONDS_TO_RUN="${1:-60}"
TARGET="${2:-project}"
case "$TARGET" in
  project) SEEDS="$BUILD/seeds"; CORPUS="$BUILD/corpus"; PREFIX="$BUILD/crashes/"; DICT=() ;;
  load) SEEDS="$BUILD/load-seeds"; CORPUS="$BUILD/load-corpus"; PREFIX="$BUILD/crashes/load-"; DICT=(-dict="$ROOT/fuzz/load.dict") ;;
  *) echo "unknown target $TARGET: project or load" >&2; exit 2 ;;
esac
# Lets ccache share results with the same sources in other folders.
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
cmake -S "$ROOT/fuzz" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target "${TARGET}_fuzzer" "${TARGET}_seeds"
rm -rf "$SEEDS"
"$BUILD/${TARGET}_seeds" "$SEEDS"
mkdir -p "$CORPUS" "$BUILD/crashes"
export ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}"
KEEP_GOING=()
if [ "${FUZZ_KEEP_GOING:-0}" = 1 ]; then
  KEEP_GOING=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
fi
"$BUILD/${TARGET}_fuzzer" -max_total_time="$SECONDS_TO_RUN" -max_len="${FUZZ_MAX_LEN:-65536}" -timeout=20 -rss_limit_mb=4096 -detect_leaks=0 \
  "${DICT[@]}" "${KEEP_GOING[@]}" -artifact_prefix="$PREFIX" -print_final_stats=1 "$CORPUS" "$SEEDS"
