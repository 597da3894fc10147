#!/usr/bin/env bash
# The source folders keep to their kind. A window-free folder builds only
# libraries without Qt Widgets and includes no view's header; a view follows
# the model and includes nothing of the main window; only the main window's
# own files (src/shell/) and the programs (src/app/) include its header.
set -euo pipefail
SRC="$1"
cd "$SRC"
fail() { echo "FAIL: $*"; status=1; }
status=0

WINDOW_FREE=(core document model project export lint tool selection clipboard unsaved devices layout recent toolkit)
VIEWS=(toolkit/widgets canvas layers library objects windows exportview marks properties shell app)
known=" ${WINDOW_FREE[*]} ${VIEWS[*]} "

while read -r dir; do
  [[ "$known" == *" $dir "* ]] || fail "src/$dir is named neither window-free nor a view here"
done < <(find . -mindepth 1 -type d | sed 's|^\./||' | sort)

# Files of one folder, not of its subfolders.
files_of() { find "$1" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \); }

views_pattern="$(IFS='|'; echo "${VIEWS[*]}")"
for dir in "${WINDOW_FREE[@]}"; do
  [ -d "$dir" ] || continue
  if [ -f "$dir/CMakeLists.txt" ] && grep -nE 'uieditor|Widgets' "$dir/CMakeLists.txt"; then
    fail "src/$dir is window-free, yet its build names window code"
  fi
  # A view's header, by its folder; toolkit/ itself is window-free.
  if hits=$(files_of "$dir" | xargs -r grep -nE "#include \"($views_pattern)/" ); then
    echo "$hits"
    fail "src/$dir is window-free, yet includes a view"
  fi
done

for dir in "${VIEWS[@]}"; do
  [ -d "$dir" ] || continue
  [ "$dir" = shell ] || [ "$dir" = app ] && continue
  if hits=$(files_of "$dir" | xargs -r grep -n '#include "shell/'); then
    echo "$hits"
    fail "src/$dir is a view, yet includes the main window's files"
  fi
done

if [ "$status" = 0 ]; then echo "every folder keeps to its kind"; fi
exit "$status"
