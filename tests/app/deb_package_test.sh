#!/usr/bin/env bash
# Builds the Debian package from the build folder, unpacks it into an empty
# folder tree and runs the unpacked uipos from there: it must start on the
# system's own Qt libraries, with nothing from the build on its path.
set -euo pipefail
BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

(cd "$BUILD" && cpack -G DEB -B "$WORK/out" >"$WORK/cpack.log" 2>&1) || { cat "$WORK/cpack.log"; exit 1; }
DEB="$(ls "$WORK"/out/*.deb)"

DEPENDS="$(dpkg-deb -f "$DEB" Depends)"
echo "Depends: $DEPENDS"
grep -q 'libqt6core6' <<<"$DEPENDS" || { echo "no dependency on the Qt Core library"; exit 1; }

dpkg-deb -x "$DEB" "$WORK/root"
for f in usr/bin/uidesigner usr/bin/uipos usr/share/applications/uidesigner.desktop \
         usr/share/icons/hicolor/scalable/apps/uidesigner.svg usr/share/mime/packages/uidesigner-project.xml; do
  [ -e "$WORK/root/$f" ] || { echo "missing from the package: $f"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$WORK/root/usr/share/applications/uidesigner.desktop"; fi

out="$(env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$WORK/root/usr/bin/uipos" --help)"
grep -q '^Usage: uipos COMMAND PROJECT' <<<"$out" || { echo "unexpected help: $out"; exit 1; }
echo "package ok: $(basename "$DEB")"
