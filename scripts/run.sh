#!/usr/bin/env bash
# Quick start: install what is missing, build, and start the editor.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. The editor needs X11 or Wayland; to try it without one:" >&2
  echo "  xvfb-run -s '-screen 0 1920x1080x24' $ROOT/build/src/app/uidesigner" >&2
  exit 1
fi
exec "$ROOT/build/src/app/uidesigner"
