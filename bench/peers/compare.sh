#!/usr/bin/env bash
# Throughput of tavilkora-convert against a peer: sanscript (npm @indic-transliteration/sanscript)
# under node, converting the same ITRANS Gujarati document line by line, and against the byte
# pass (bench/peers/byte_pass.cpp: each byte through a table, the floor of any converter). The
# converter runs with --html, --screen, --unicode and --unicode-html. Each runs as its own
# process on the whole document; the runs are interleaved and repeated, and the median CPU time
# (user + system) of each is reported with its throughput, its peak memory per input byte and
# its ratios to the byte pass and to the peer.
#
#   bench/peers/compare.sh [--build DIR] [--mb N] [--runs N] [--uniform]
#
# Needs node and npm (the peer is installed with `npm ci` into bench/peers/node_modules, which
# needs the network once), python3 and Debian's hunspell-gu for the document, and a build with
# -DTAVILKORA_BENCH=ON for the byte pass. Not part of CTest.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$root/build"
mb=64
runs=5
uniform=""
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build="$(cd "$2" && pwd)"; shift 2 ;;
        --mb) mb="$2"; shift 2 ;;
        --runs) runs="$2"; shift 2 ;;
        --uniform) uniform="--uniform"; shift ;;
        *) echo "compare.sh: unknown option $1" >&2; exit 2 ;;
    esac
done

convert="$build/app/tavilkora-convert"
[ -x "$convert" ] || { echo "compare.sh: build tavilkora-convert first ($convert)" >&2; exit 2; }
byte_pass="$build/bench/bin/byte_pass"
[ -x "$byte_pass" ] || { echo "compare.sh: build byte_pass first ($byte_pass)" >&2; exit 2; }
table="$root/data/gujarati1.fi"
work="$build/peers"
mkdir -p "$work"

if [ ! -d "$here/node_modules/@indic-transliteration/sanscript" ]; then
    (cd "$here" && npm ci --no-audit --no-fund)
fi

doc="$work/itrans-${mb}mb${uniform:+-uniform}.txt"
[ -s "$doc" ] || python3 "$here/make_document.py" "$doc" "$mb" $uniform
bytes=$(stat -c %s "$doc")

# One run of converter $1: "cpu-seconds peak-kilobytes" on stdout.
run_one() {
    local times="$work/time.txt"
    case "$1" in
        sanscript) /usr/bin/time -o "$times" -f "%U %S %M" node "$here/sanscript_lines.mjs" "$doc" "$work/out.sanscript" ;;
        bytes) /usr/bin/time -o "$times" -f "%U %S %M" "$byte_pass" "$doc" "$work/out.bytes" ;;
        html) /usr/bin/time -o "$times" -f "%U %S %M" "$convert" --table "$table" --html "$work/out.htm" "$doc" ;;
        screen) /usr/bin/time -o "$times" -f "%U %S %M" "$convert" --table "$table" --screen "$work/out.screen.txt" "$doc" ;;
        unicode) /usr/bin/time -o "$times" -f "%U %S %M" "$convert" --table "$table" --unicode "$work/out.unicode.txt" "$doc" ;;
        unicode-html) /usr/bin/time -o "$times" -f "%U %S %M" "$convert" --table "$table" --unicode-html "$work/out.unicode.html" "$doc" ;;
    esac >/dev/null 2>"$work/stderr.$1.txt"
    awk '{ printf "%.3f %d\n", $1 + $2, $3 }' "$times"
}

tools="bytes sanscript html screen unicode unicode-html"
for t in $tools; do : > "$work/runs.$t"; done
for r in $(seq 1 "$runs"); do
    for t in $tools; do run_one "$t" >> "$work/runs.$t"; done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "document: $doc ($bytes bytes), $runs interleaved runs each, median CPU time"
printf '%-13s %10s %10s %12s %14s %14s\n' converter "CPU s" "MB/s" "peak B/B" "x byte pass" "x sanscript"
peer=$(cut -d' ' -f1 "$work/runs.sanscript" | median)
floor=$(cut -d' ' -f1 "$work/runs.bytes" | median)
for t in $tools; do
    cpu=$(cut -d' ' -f1 "$work/runs.$t" | median)
    rss=$(cut -d' ' -f2 "$work/runs.$t" | sort -n | tail -1)
    awk -v t="$t" -v cpu="$cpu" -v rss="$rss" -v bytes="$bytes" -v peer="$peer" -v floor="$floor" 'BEGIN {
        # A run too quick for time(1) to see counts as its 10 ms resolution.
        if (cpu < 0.01) cpu = 0.01
        if (floor < 0.01) floor = 0.01
        printf "%-13s %10.2f %10.1f %12.2f %14.1f %14.1f\n", t, cpu, bytes / 1e6 / cpu, rss * 1024 / bytes, cpu / floor, peer / cpu }'
done
