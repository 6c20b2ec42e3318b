#!/usr/bin/env bash
# Sets up, builds and runs every test; exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
ctest --test-dir build --output-on-failure --parallel "$(nproc)" | tee build/ctest.log
# A short run of every fuzz target over the outside-input readers.
bash tools/fuzz.sh "${FUZZ_SECONDS:-5}"
# The test count once more, as the last line.
total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' build/ctest.log)
failed=$(sed -n 's/.* \([0-9]*\) tests failed out of.*/\1/p' build/ctest.log)
echo "ctest: $((total - failed)) passed, $failed failed"
