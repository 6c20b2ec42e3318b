#!/bin/sh
# Builds the libFuzzer targets of the block codecs with clang (ASan + UBSan) in build-fuzz and
# runs each of them for the given number of seconds (default 10). Further arguments name other
# targets of tools/fuzz to run instead, e.g. "tools/fuzz.sh 5 gps_nmea".
set -eu

seconds="${1:-10}"
[ $# -gt 0 ] && shift
names="${*:-block_decoders config_roundtrip}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

CXX=clang++ CC=clang cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVA_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null

targets=""
for name in $names; do
    targets="$targets fuzz_$name"
done
# shellcheck disable=SC2086
ninja -C "$build" $targets

# Seeds: one consistent configuration, so the runs start from blocks that decode.
seeds="$build/seeds"
if command -v python3 >/dev/null 2>&1; then
    python3 "$root/tools/fuzz/make_seeds.py" "$seeds"
fi

for target in $targets; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus" "$seeds/$target"
    echo "== $target for ${seconds}s"
    "$build/tools/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$build/$target-" "$corpus" "$seeds/$target"
done
