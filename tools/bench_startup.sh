#!/usr/bin/env bash
# Start-up benchmark: the time from process start to the first painted window, for the program
# (its first window is the splash) and for a bare Qt window, under a virtual X server. Several
# runs of each; the median is reported.
#
#   tools/bench_startup.sh [runs]     runs of each (default 7)
#
# The program is build/quillory, or $QUILLORY_BIN. Needs xvfb-run, g++ and pkg-config with
# Qt6Widgets. The program runs in a fresh temporary program folder, so no user data is read or
# written. One extra first run of each only warms the caches (and lets the program create its
# settings files) and is not counted.
#
# Both report through the same clock: the process start time of /proc/self/stat, which has the
# resolution of a clock tick (10 ms), against the boot-time clock. The program does so when
# QUILLORY_REPORT_FIRST_PAINT is set: the splash's first paint prints the time and ends it.

set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
program=${QUILLORY_BIN:-$root/build/quillory}

if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [runs]" >&2
    exit 2
fi
if [[ ! -x $program ]]; then
    echo "no program at $program: build it first, or set QUILLORY_BIN" >&2
    exit 1
fi
for tool in xvfb-run g++ pkg-config; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/home"

# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC -I"$root/src" "$root/tools/bare_window.cpp" $(pkg-config --cflags --libs Qt6Widgets) \
    -o "$work/bare_window"

# Runs inside one virtual X server; prints "<name> <ms>" for every counted run.
cat >"$work/runs.sh" <<'INNER'
set -euo pipefail
runs=$1 program=$2 work=$3
measure() {
    local name=$1 i out
    shift
    for ((i = 0; i <= runs; i++)); do
        out=$(timeout 60 "$@" 2>/dev/null | tail -n 1 || true)
        if ! [[ $out =~ ^[0-9]+(\.[0-9]+)?$ ]]; then
            echo "$name did not report its first paint (run $i)" >&2
            exit 1
        fi
        if ((i > 0)); then echo "$name $out"; fi
    done
}
export QT_QPA_PLATFORM=xcb
measure bare "$work/bare_window"
QUILLORY_HOME="$work/home" QUILLORY_REPORT_FIRST_PAINT=1 measure quillory "$program"
INNER

xvfb-run -a -s "-screen 0 1920x1080x24" bash "$work/runs.sh" "$runs" "$program" "$work" >"$work/results"

median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
all() { awk -v n="$1" '$1 == n { printf "%s ", $2 }' "$work/results"; }

bare=$(awk '$1 == "bare" { print $2 }' "$work/results" | median)
quillory=$(awk '$1 == "quillory" { print $2 }' "$work/results" | median)

echo "First window painted, milliseconds after process start (median of $runs runs):"
printf '  %-16s %8s   (%s)\n' "bare Qt window" "$bare" "$(all bare)"
printf '  %-16s %8s   (%s)\n' "quillory" "$quillory" "$(all quillory)"
awk -v a="$quillory" -v b="$bare" 'BEGIN { printf "  %-16s %8.1f\n", "difference", a - b }'
