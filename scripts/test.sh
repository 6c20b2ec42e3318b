#!/usr/bin/env bash
# Sets up, builds and runs every test; exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
cd build
ctest --output-on-failure --parallel "$(nproc)"
cd ..
# A short run of every fuzz target over the outside-input readers.
if [ -x tools/fuzz.sh ]; then
  bash tools/fuzz.sh "${FUZZ_SECONDS:-5}"
fi
