#!/usr/bin/env bash
# Sets up, builds the configurator and the station simulator (not the tests) and starts the
# configurator.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh torva-configurator torva-station-sim
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'TEXT'
The configurator is a desktop program and there is no display here.
Start it from a desktop session (run this script in a terminal there), or, for a look without
one, under a virtual display:
  xvfb-run -a ./build/torva-configurator
TEXT
  exit 1
fi
exec ./build/torva-configurator "$@"
