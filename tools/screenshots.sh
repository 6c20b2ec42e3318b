#!/usr/bin/env bash
# Screenshots of the main window under Xvfb at the initial and at a narrow width, of the
# parameter pages (tabs 0, 1, 2, 12, 13, 14), the contacts page (tab 8, both inner tabs), the
# button page (tab 3, both inner tabs of the programmable buttons, a three-tone call signal
# plotted), the channel pages (tabs 4 to 7) and the receive-group, text-message and one-touch
# pages (tabs 9, 10, 11) holding a sample configuration, of the accelerometer (tab 12) and GPS
# (tab 13) pages with a simulated station streaming live, and of the dialogs a person meets
# (COM port, file, About, progress).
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
for page in 0 1 2 12 14; do
  shot "$out/config-tab$page.png" 1160 818 "$page" --config
done
shot "$out/config-tab14-640x600.png" 640 600 14 --config
shot "$out/config-tab2-640x600.png" 640 600 2 --config
shot "$out/buttons-analog.png" 1160 818 3 --config --subtab 0
shot "$out/buttons-digital.png" 1160 818 3 --config --subtab 1
shot "$out/config-tab13.png" 1160 818 13 --config
shot "$out/live-accelerometer.png" 1160 818 12 --station
shot "$out/live-gps.png" 1160 818 13 --station
shot "$out/live-gps-640x600.png" 640 600 13 --station
shot "$out/contacts.png" 1160 818 8 --config --subtab 0
shot "$out/contacts-tier3.png" 1160 818 8 --config --subtab 1
shot "$out/contacts-640x600.png" 640 600 8 --config --subtab 0
shot "$out/call-signals.png" 1160 818 3 --config
shot "$out/analog-channels.png" 1160 818 6 --config
shot "$out/positions.png" 1160 818 4 --config
shot "$out/digital-channels.png" 1160 818 5 --config
shot "$out/scan-groups.png" 1160 818 7 --config
shot "$out/digital-channels-640x600.png" 640 600 5 --config
shot "$out/receive-groups.png" 1160 818 9 --config
shot "$out/text-messages.png" 1160 818 10 --config
shot "$out/one-touch-actions.png" 1160 818 11 --config
shot "$out/receive-groups-640x600.png" 640 600 9 --config
for dialog in com file about progress; do
  shot "$out/dialog-$dialog.png" 1160 818 0 --station --dialog "$dialog"
done
ls "$out"
