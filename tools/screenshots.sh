#!/usr/bin/env bash
# Screenshots of the main window under Xvfb at the initial and at a narrow width.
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
for size in "1160 818" "640 600"; do
  set -- $size
  (cd "$work" && xvfb-run -a -s "-screen 0 1280x1024x24" \
     "$root/build/tools/torva-screenshot" "$out/main-$1x$2-tab$tab.png" "$1" "$2" "$tab")
done
ls "$out"
