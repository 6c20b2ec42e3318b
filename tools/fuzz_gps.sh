#!/bin/sh
# Fuzzes the NMEA parser of GpsState for the given number of seconds (default 60).
# Usage: tools/fuzz_gps.sh [seconds]
set -eu

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz-gps"
work="$build/fuzz-gps"

CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORVA_FUZZ=ON -DBUILD_TESTING=OFF
ninja -C "$build" fuzz_gps_nmea

mkdir -p "$work/corpus" "$work/artifacts"

# Seed answers, one file each: the sentences given, checksums computed here.
seed() {
    name=$1
    shift
    printf '\025' > "$work/corpus/$name"
    for body in "$@"; do
        sum=0
        for c in $(printf '%s' "$body" | od -An -tu1); do
            sum=$((sum ^ c))
        done
        printf '$%s*%02X\r\n' "$body" "$sum" >> "$work/corpus/$name"
    done
}
seed gga 'GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,'
seed gsa 'GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1' 'GLGSA,A,3,65,66,,,,,,,,,,,2.5,1.3,2.1'
seed gsv 'GPGSV,3,1,10,01,45,010,30,02,45,020,30,03,45,030,30,04,45,040,30' \
    'GPGSV,3,2,10,05,45,050,30,06,45,060,30,07,45,070,30,08,45,080,30' \
    'GPGSV,3,3,10,09,45,090,30,10,45,100,30'
seed glgsv 'GLGSV,2,1,06,65,45,100,30,66,12,200,25,67,80,010,40,68,10,300,20' \
    'GLGSV,2,2,06,69,45,100,30,70,12,200,25'
seed rmc 'GNRMC,123519.00,A,5545.1234,N,03736.5678,E,0.1,,150624,,,A'
seed rmcnofix 'GPRMC,,V,,,,,,,,,,N'
seed vtg 'GPVTG,054.7,T,034.4,M,005.5,N,23.1,K,A'
# A whole second of reports, then three display ticks.
seed second 'GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,' \
    'GPGSA,A,3,01,02,,,,,,,,,,,2.5,1.3,2.1' \
    'GPGSV,2,1,05,01,45,010,30,02,45,020,30,03,45,030,30,04,45,040,30' \
    'GPGSV,2,2,05,05,45,050,30' \
    'GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,150624,003.1,W' \
    'GPVTG,054.7,T,034.4,M,005.5,N,23.1,K,A'
printf '\377\000\377\000\377\000' >> "$work/corpus/second"

cat > "$work/nmea.dict" <<'DICT'
"$"
"*"
","
"\x00"
"\xff"
"GPGGA"
"GNGGA"
"GPGSA"
"GLGSA"
"GPGSV"
"GLGSV"
"GPRMC"
"GNRMC"
"GPVTG"
"GLVTG"
",1,1,"
",3,1,10"
",3,2,10"
",3,3,10"
DICT

cd "$work"
exec "$build/tools/fuzz_gps_nmea" -max_total_time="$seconds" -dict="$work/nmea.dict" \
    -artifact_prefix="$work/artifacts/" -max_len=2000 "$work/corpus"
