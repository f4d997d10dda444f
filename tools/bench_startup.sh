#!/usr/bin/env bash
# Start-up benchmark: what a user waits for, measured from outside the process under a virtual
# X server, for the program and for a bare Qt window of the splash's size, runs of the two
# alternated. For each run:
#   splash   start -> first window of the process visible (the program's splash; the bare window)
#   pauses   how long the splash stayed visible (its designed pauses, 1-2 s each)
#   main     start -> main window visible, and that time less the pauses
#   memory   peak resident memory (VmHWM of /proc/PID/status): one second after the first window
#            is visible (for the program, during the splash pauses: a window of the bare window's
#            size), and one second after the main window is visible, just before the process ends
# The medians are printed with the program's ratios to the bare window.
#
#   tools/bench_startup.sh [runs]     runs of each (default 5)
#
# The program is build/quillory, or $QUILLORY_BIN. It runs in a fresh temporary program folder,
# so no user data is read or written. One extra first run of each only warms the caches (and
# lets the program create its settings files) and is not counted.
#
# "Start" is taken by the launching shell right before it execs the program; "visible" is when
# xdotool first finds a mapped window of the process (polled without pause, a few milliseconds
# per look), so both programs are timed by the same outside clock. Everything runs under its
# own session bus, as on a desktop.

set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
program=${QUILLORY_BIN:-$root/build/quillory}

if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [runs]" >&2
    exit 2
fi
if [[ ! -x $program ]]; then
    echo "no program at $program: build it first (scripts/run builds it), or set QUILLORY_BIN" >&2
    exit 1
fi

# The tools it needs, installed from Debian when missing (as scripts/setup does).
declare -A package_of=([xvfb-run]=xvfb [xauth]=xauth [xdotool]=xdotool [dbus-run-session]=dbus-daemon [g++]=g++
    [pkg-config]=pkg-config)
missing=()
for tool in "${!package_of[@]}"; do
    command -v "$tool" >/dev/null || missing+=("${package_of[$tool]}")
done
if ((${#missing[@]})); then
    sudo=""
    [[ $(id -u) -ne 0 ]] && sudo=sudo
    echo "Installing the benchmark's tools: ${missing[*]}" >&2
    if ! { $sudo apt-get update >/dev/null && $sudo env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null; }; then
        echo "could not install ${missing[*]}: install them by hand (apt-get install ${missing[*]})" >&2
        exit 1
    fi
fi
if ! pkg-config --exists Qt6Widgets; then
    echo "Qt6Widgets is not found by pkg-config: run scripts/setup first" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/home"

# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC "$root/tools/bare_window.cpp" $(pkg-config --cflags --libs Qt6Widgets) \
    -o "$work/bare_window"

# Runs inside one virtual X server; prints
#   "<name> <splash ms> <pauses ms> <main ms> <peak KiB at splash> <peak KiB at the end>"
# for every counted run.
cat >"$work/runs.sh" <<'INNER'
set -euo pipefail
runs=$1 program=$2 work=$3
settle=1          # seconds a window stays up before the peak memory is read
limit=60000000    # microseconds a run may take

now() { t=${EPOCHREALTIME/./}; }   # microseconds, without starting a process
visible() { xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; }
peak() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# One run of one program. The bare window has one window: its "splash" is its main window.
measure() {
    local name=$1 counted=$2 pid t start splash="" splash_id="" gone="" main="" ids other hwm early=""
    shift 2
    # The time is taken by the shell that then becomes the program.
    bash -c 'printf %s "${EPOCHREALTIME/./}" >"$0"; exec "$@"' "$work/start" "$@" >/dev/null 2>&1 &
    pid=$!
    now; local deadline=$((t + limit))
    while :; do
        ids=$(visible "$pid")
        now
        if [[ -z $splash_id ]]; then
            if [[ -n $ids ]]; then
                splash=$t splash_id=${ids%%$'\n'*}
                [[ $name == bare ]] && { gone=$t main=$t; break; }
            fi
        else
            [[ -z $early ]] && ((t >= splash + settle * 1000000)) && early=$(peak "$pid")
            [[ -z $gone ]] && ! grep -qx "$splash_id" <<<"$ids" && gone=$t
            other=$(grep -vx "$splash_id" <<<"$ids" | head -n 1 || true)
            [[ -n $other ]] && { main=$t; break; }
        fi
        if ! kill -0 "$pid" 2>/dev/null || ((t > deadline)); then
            echo "$name: no window appeared in time (run ended or took over a minute)" >&2
            kill "$pid" 2>/dev/null || true
            exit 1
        fi
    done
    [[ -z $gone ]] && gone=$main
    sleep "$settle"
    hwm=$(peak "$pid")
    [[ -z $early ]] && early=$hwm
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    start=$(<"$work/start")
    if ((counted)); then
        awk -v n="$name" -v s="$start" -v a="$splash" -v g="$gone" -v m="$main" -v e="$early" -v h="$hwm" \
            'BEGIN { printf "%s %.1f %.1f %.1f %d %d\n", n, (a - s) / 1000, (g - a) / 1000, (m - s) / 1000, e, h }'
    fi
}
export QT_QPA_PLATFORM=xcb QUILLORY_HOME="$work/home"
for ((i = 0; i <= runs; i++)); do
    measure bare $((i > 0)) "$work/bare_window"
    measure quillory $((i > 0)) "$program"
done
INNER

# A desktop session has a session bus; without one, the first label text a program sets makes
# Qt's accessibility bridge start a bus of its own (dbus-launch), which no user waits for.
# (The bus, not run as its usual user, warns that it cannot raise its file limit: not shown.)
dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24" bash "$work/runs.sh" "$runs" "$program" "$work" \
    >"$work/results" 2> >(grep -v "Failed to set fd limit" >&2)

# The median of the numbers on standard input.
median() {
    sort -n | awk '{ v[NR] = $1 }
        END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
column() { awk -v n="$1" -v c="$2" '$1 == n { print $c }' "$work/results"; }
all() { column "$1" "$2" | tr '\n' ' '; }

bare_shown=$(column bare 2 | median) bare_kib=$(column bare 6 | median)
splash=$(column quillory 2 | median) pauses=$(column quillory 3 | median)
main=$(column quillory 4 | median) splash_kib=$(column quillory 5 | median) kib=$(column quillory 6 | median)
main_less=$(awk '$1 == "quillory" { print $4 - $3 }' "$work/results" | median)

echo "Start-up, milliseconds after the program was started (median of $runs runs; all runs in brackets):"
printf '  %-34s %9s   (%s)\n' "bare Qt window visible" "$bare_shown" "$(all bare 2)"
printf '  %-34s %9s   (%s)\n' "quillory splash visible" "$splash" "$(all quillory 2)"
printf '  %-34s %9s   (%s)\n' "quillory splash pauses" "$pauses" "$(all quillory 3)"
printf '  %-34s %9s   (%s)\n' "quillory main window visible" "$main" "$(all quillory 4)"
printf '  %-34s %9s\n' "  the same, less the pauses" "$main_less"
echo "Peak memory (VmHWM), KiB:"
printf '  %-34s %9s   (%s)\n' "bare Qt window" "$bare_kib" "$(all bare 6)"
printf '  %-34s %9s   (%s)\n' "quillory, splash up" "$splash_kib" "$(all quillory 5)"
printf '  %-34s %9s   (%s)\n' "quillory, main window up" "$kib" "$(all quillory 6)"
echo "Ratios to the bare window (goals: splash <= 1.2, memory <= 1.3):"
awk -v s="$splash" -v b="$bare_shown" -v m="$main_less" -v sk="$splash_kib" -v k="$kib" -v bk="$bare_kib" 'BEGIN {
    printf "  %-34s %9.2f\n", "splash visible", s / b
    printf "  %-34s %9.2f\n", "main window visible, less pauses", m / b
    printf "  %-34s %9.2f\n", "peak memory, splash up", sk / bk
    printf "  %-34s %9.2f\n", "peak memory, main window up", k / bk
}'
