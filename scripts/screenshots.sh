#!/usr/bin/env bash
# Takes the screenshots in docs/: the editor on a virtual screen with a window
# manager, showing a small menu project at two screen sizes, zoomed out to fit
# and zoomed in, with a phone's frame and safe area.
# Needs xvfb, openbox, xdotool, imagemagick and a built editor (scripts/build.sh).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
EDITOR_BIN="${EDITOR_BIN:-$ROOT/build/src/app/uidesigner}"
WORK="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$WORK"' EXIT
PROJECT="$(python3 "$ROOT/scripts/demo_project.py" "$WORK/menu")"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local/share"
mkdir -p "$HOME"

shot() {  # size, display number, file prefix
  local size="$1" display=":$2" prefix="$3"
  Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp &
  sleep 1
  DISPLAY="$display" openbox &
  sleep 1
  DISPLAY="$display" "$EDITOR_BIN" "$PROJECT" &
  local editor=$!
  sleep 3
  # The load reports each record file and its end in a message box.
  for _ in 1 2 3 4; do DISPLAY="$display" xdotool key Return; sleep 0.7; done
  DISPLAY="$display" xdotool key ctrl+0; sleep 0.5
  DISPLAY="$display" import -window root "$ROOT/docs/$prefix-100.png"
  DISPLAY="$display" xdotool key ctrl+minus ctrl+minus ctrl+minus ctrl+minus; sleep 0.7
  DISPLAY="$display" import -window root "$ROOT/docs/$prefix-zoomed-out.png"
  # The grid on, back to 100 %, then two notches of Ctrl + wheel over the
  # player block: 200 %, zoomed about the pointer.
  DISPLAY="$display" xdotool mousemove 505 258 click 1; sleep 0.5
  DISPLAY="$display" xdotool key ctrl+0; sleep 0.5
  DISPLAY="$display" xdotool mousemove 487 405 keydown ctrl click --repeat 2 --delay 150 4 keyup ctrl
  sleep 0.7
  DISPLAY="$display" import -window root "$ROOT/docs/$prefix-zoomed-in.png"
  kill "$editor" 2>/dev/null || true
  sleep 0.5
  kill $(jobs -p) 2>/dev/null || true
  sleep 0.5
}

shot 1920x1080 91 screen-1920x1080
shot 1366x768 92 screen-1366x768
