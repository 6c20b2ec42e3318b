#!/bin/sh
# Builds the libFuzzer targets (clang, ASan + UBSan) in build-fuzz and runs each of them for the
# given number of seconds (default 10). Further arguments name the targets of tools/fuzz to run,
# e.g. "tools/fuzz.sh 300 gps_nmea"; without them every target runs.
set -eu

seconds="${1:-10}"
[ $# -gt 0 ] && shift
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
names="${*:-$(cd "$root/tools/fuzz" && ls *.cpp | sed 's/\.cpp$//' | tr '\n' ' ')}"

CXX=clang++ CC=clang cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVA_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null

targets=""
for name in $names; do
    targets="$targets fuzz_$name"
done
# shellcheck disable=SC2086
ninja -C "$build" $targets

# Seeds: one consistent configuration for the codecs, sample reports for the NMEA parser.
seeds="$build/seeds"
python3 "$root/tools/fuzz/make_seeds.py" "$seeds"
sh "$root/tools/fuzz/gps_seeds.sh" "$seeds/fuzz_gps_nmea"

for target in $targets; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus" "$seeds/$target"
    extra=""
    [ -f "$seeds/$target.dict" ] && extra="-dict=$seeds/$target.dict"
    echo "== $target for ${seconds}s"
    # shellcheck disable=SC2086
    "$build/tools/$target" -max_total_time="$seconds" -timeout=10 -max_len=65536 \
        -print_final_stats=1 $extra -artifact_prefix="$build/$target-" "$corpus" "$seeds/$target"
done
