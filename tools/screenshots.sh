#!/usr/bin/env bash
# Screenshots under Xvfb of the main window as it starts, of every page (tabs 0 to 14, and the
# inner tabs of the button and contacts pages) holding a sample configuration at 1160x818 and
# at 640x600, of the accelerometer (tab 12) and GPS (tab 13) pages with a simulated station
# streaming live, and of the dialogs a person meets (COM port, file, About, progress).
#   tools/screenshots.sh [OUTDIR] [TAB]
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
tab="${2:-0}"
mkdir -p "$out"
out=$(cd "$out" && pwd)
root=$(pwd)
bash scripts/build.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8
# Each shot in a fresh directory, so no shot inherits the port another saved.
shot() {
  local dir
  dir=$(mktemp -d -p "$work")
  (cd "$dir" && xvfb-run -a -s "-screen 0 1280x1024x24" "$root/build/tools/torva-screenshot" "$@")
}
for size in "1160 818" "640 600"; do
  set -- $size
  shot "$out/main-$1x$2-tab$tab.png" "$1" "$2" "$tab"
done
# Every page holding the sample configuration, at the initial and at a narrow size.
for page in $(seq 0 14); do
  shot "$out/page$page.png" 1160 818 "$page" --config
  shot "$out/page$page-640x600.png" 640 600 "$page" --config
done
# The inner tabs of the button and contacts pages.
shot "$out/page3-digital-buttons.png" 1160 818 3 --config --subtab 1
shot "$out/page8-tier3-contacts.png" 1160 818 8 --config --subtab 1
# The live pages with a simulated station streaming.
shot "$out/live-accelerometer.png" 1160 818 12 --station
shot "$out/live-gps.png" 1160 818 13 --station
shot "$out/live-gps-640x600.png" 640 600 13 --station
for dialog in com file about progress; do
  shot "$out/dialog-$dialog.png" 1160 818 0 --station --dialog "$dialog"
done
ls "$out"
