#!/usr/bin/env bash
# Sets up, builds and starts the configurator.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/torva-configurator "$@"
