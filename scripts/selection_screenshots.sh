#!/usr/bin/env bash
# Takes the screenshots of the selection in docs/: the outlines of items
# selected on dark, light and orange art, and a block's resize handles, at
# 100 % and at 25 %, in the editor on a 1920 × 1080 virtual screen.
# Needs xvfb, openbox, xdotool, imagemagick and a built editor (scripts/build.sh).
# SHOT_DISPLAY names the virtual display (93 unless set).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
EDITOR_BIN="${EDITOR_BIN:-$ROOT/build/src/app/uidesigner}"
DISPLAY_NO="${SHOT_DISPLAY:-93}"
WORK="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$WORK"' EXIT
PROJECT="$(python3 "$ROOT/scripts/selection_project.py" "$WORK/shop")"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local/share"
export DISPLAY=":$DISPLAY_NO"
mkdir -p "$HOME"

Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp &
sleep 1
openbox &
sleep 1
"$EDITOR_BIN" "$PROJECT" &
sleep 3
# The load reports each record file and its end in a message box.
for _ in 1 2 3 4; do xdotool key Return; sleep 0.7; done

# The background's corner lies at 287, 304 on this screen; the layer
# "0*按钮层" at 1534, 318; the block's middle at background pixel 910, 252.
LAYER="1534 318"
grab() {  # file, crop
  xdotool mousemove 1000 950; sleep 0.5
  import -window root "$WORK/shot.png"
  convert "$WORK/shot.png" -crop "$2" +repage "$1"
}
both() {  # zoom's name, the block's middle on screen, crop
  xdotool mousemove $LAYER click 1; sleep 0.4
  xdotool key ctrl+shift+a; sleep 0.4
  xdotool mousemove $2 keydown ctrl click 1 keyup ctrl; sleep 0.4
  grab "$WORK/several.png" "$3"
  xdotool key Escape; sleep 0.3
  xdotool mousemove $2 click 1; sleep 0.4
  grab "$WORK/block.png" "$3"
  convert "$WORK/several.png" "$WORK/block.png" -background white -splice 0x8 -append "$ROOT/docs/selection-$1.png"
}
both 100 "1197 556" 1120x360+277+294
xdotool key ctrl+minus ctrl+minus ctrl+minus ctrl+minus; sleep 0.7
both 25 "514 367" 300x110+277+294
