#!/usr/bin/env bash
# Quick start: install what is missing, build, and run every test headless,
# then the sanitizer build of the window-free code.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
export QT_QPA_PLATFORM=offscreen
"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh"
ctest --test-dir "$ROOT/build" --output-on-failure --timeout 600 --parallel "$(nproc)"
BUILD_DIR="$ROOT/build-asan" BUILD_TYPE=Debug "$ROOT/scripts/build.sh" -DUI_SANITIZE=ON
ctest --test-dir "$ROOT/build-asan" --output-on-failure --timeout 900 -L sanitize --parallel "$(nproc)"
