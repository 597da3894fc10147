#!/usr/bin/env bash
# Builds the two Debian packages from the build folder and checks them as a
# user's system would take them: lintian finds nothing, each package holds
# its own files and no other's, the tool's package needs no Qt Gui, and the
# tool unpacked alone into an empty folder tree starts on the system's Qt.
set -euo pipefail
BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

command -v lintian >/dev/null || fail "lintian is not installed (bash scripts/setup.sh installs it)"

(cd "$BUILD" && cpack -G DEB -B "$WORK/out" >"$WORK/cpack.log" 2>&1) || { cat "$WORK/cpack.log"; exit 1; }
shopt -s nullglob
debs=("$WORK"/out/*.deb)
UIPOS=("$WORK"/out/uipos_*.deb)
DESIGNER=("$WORK"/out/uidesigner_*.deb)
((${#debs[@]} == 2 && ${#UIPOS[@]} == 1 && ${#DESIGNER[@]} == 1)) ||
  fail "expected the packages uipos and uidesigner, got: ${debs[*]##*/}"
declare -A DEB=([uipos]="${UIPOS[0]}" [uidesigner]="${DESIGNER[0]}")
VERSION="$(dpkg-deb -f "${DEB[uipos]}" Version)"

for pkg in uipos uidesigner; do
  dpkg-deb -x "${DEB[$pkg]}" "$WORK/$pkg"
  dpkg-deb -c "${DEB[$pkg]}" | awk '{print $6}' | sed 's|^\./||' >"$WORK/$pkg.list"
done

# Which package holds which file: "+" it must, "-" it must not.
while read -r pkg want path; do
  if grep -qx "$path" "$WORK/$pkg.list"; then has=+; else has=-; fi
  [ "$has" = "$want" ] || fail "$pkg: expected $want $path"
done <<EOF
uipos      + usr/bin/uipos
uipos      + usr/share/man/man1/uipos.1.gz
uipos      + usr/share/uipos/uipos-layout.schema.json
uipos      + usr/share/doc/uipos/copyright
uipos      + usr/share/doc/uipos/changelog.gz
uipos      - usr/bin/uidesigner
uipos      - usr/share/applications/uidesigner.desktop
uidesigner + usr/bin/uidesigner
uidesigner + usr/share/man/man1/uidesigner.1.gz
uidesigner + usr/share/applications/uidesigner.desktop
uidesigner + usr/share/icons/hicolor/scalable/apps/uidesigner.svg
uidesigner + usr/share/mime/packages/uidesigner-project.xml
uidesigner + usr/share/doc/uidesigner/copyright
uidesigner + usr/share/doc/uidesigner/changelog.gz
uidesigner - usr/bin/uipos
uidesigner - usr/share/uipos/uipos-layout.schema.json
EOF

# Dependencies: "+" the field must hold the pattern, "-" it must not.
while read -r pkg want pattern; do
  depends="$(dpkg-deb -f "${DEB[$pkg]}" Depends)"
  if grep -qE "$pattern" <<<"$depends"; then has=+; else has=-; fi
  [ "$has" = "$want" ] || fail "$pkg: expected Depends $want /$pattern/, got: $depends"
done <<EOF
uipos      + (^|, )libqt6core6
uipos      - libqt6gui6|libqt6widgets6|uidesigner|qt6-qpa-plugins
uidesigner + (^|, )libqt6widgets6
uidesigner + (^|, )qt6-qpa-plugins
uidesigner + (^|, )uipos \(= ${VERSION//./\\.}\)(,|$)
EOF

# The changelog's newest entry is the package's version, in both packages.
for pkg in uipos uidesigner; do
  head="$(gzip -dc "$WORK/$pkg/usr/share/doc/$pkg/changelog.gz" | head -n 1)"
  [[ "$head" == "uidesigner ($VERSION) "* ]] || fail "$pkg: changelog begins \"$head\", not version $VERSION"
done

python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$WORK/uipos/usr/share/uipos/uipos-layout.schema.json" ||
  fail "the installed schema is not JSON"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$WORK/uidesigner/usr/share/applications/uidesigner.desktop"
fi

# Both at once, so that lintian sees them as one release of one source.
if ! lintian --fail-on error,warning --tag-display-limit 0 "${DEB[uipos]}" "${DEB[uidesigner]}" >"$WORK/lintian.log" 2>&1 ||
   grep -qE '^[EW]: ' "$WORK/lintian.log"; then
  cat "$WORK/lintian.log"
  fail "lintian reports errors or warnings"
fi

# The tool's package alone, with nothing of the build or a display around it.
out="$(env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$WORK/uipos/usr/bin/uipos" --help)"
grep -q '^Usage: uipos COMMAND PROJECT' <<<"$out" || fail "unexpected help: $out"
# The program names the version of the package it came in.
if version="$("$WORK/uipos/usr/bin/uipos" --version 2>/dev/null)"; then
  [ "$version" = "uipos $VERSION" ] || fail "uipos --version says \"$version\", the package is $VERSION"
fi
echo "packages ok: ${DEB[uipos]##*/} ${DEB[uidesigner]##*/}"
