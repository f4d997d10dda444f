#!/usr/bin/env bash
# Start-up benchmark: what a user waits for, measured from outside the process under its own
# virtual X server with openbox, for the program and its yardsticks (tools/bare_window.cpp), the
# runs alternated. For each run:
#   splash   start -> first window of the process visible (the program's splash; the bare window)
#   cpu      CPU time of every thread of the process from start until its main window is visible
#            (a bare window's: until it is visible); the splash's pauses sleep, so they cost none.
#            The goal's yardstick is the maximised bare window with one button, as the main window
#            opens maximised; the small bare window of the splash's size is shown beside it
#   pauses   how long the splash stayed visible (its designed pauses, 1-2 s each)
#   rss      resident memory one second after the main window is visible (the yardstick: a
#            maximised bare window with one text button, one second after it is visible)
# It prints the medians and, for scripts/bench, its GOAL and INFO lines (tools/bench_line.h).
#
#   tools/bench_startup.sh [runs]     runs of each (default 15, at least 15)
#
# The program is build-bench/quillory or $QUILLORY_BIN, the yardstick build-bench/tests/bare_window
# or $BARE_WINDOW. The virtual X server takes the first free display from $BENCH_DISPLAY on (99). It runs in a fresh temporary program folder, so no user data is read or written.
# One extra first run of each only warms the caches (and lets the program create its settings
# files) and is not counted.
#
# "Start" is taken by the launching shell right before it execs the program; "visible" is when
# xdotool first finds a mapped window of the process (polled without pause, a few milliseconds
# per look), so both programs are timed by the same outside clock. Everything runs under its
# own session bus, as on a desktop.

set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
program=${QUILLORY_BIN:-$root/build-bench/quillory}
bare=${BARE_WINDOW:-$root/build-bench/tests/bare_window}

if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [runs]" >&2
    exit 2
fi
((runs < 15)) && runs=15
missed() {
    printf 'GOAL\t%s\t0\t-\t%s\t-\t%s\tmissed\n' "start to splash" ms "ratio <= 1.20"
    printf 'GOAL\t%s\t0\t-\t%s\t-\t%s\tmissed\n' "CPU start to main window vs maximised bare" ms "ratio <= 1.50"
    printf 'GOAL\t%s\t0\t-\t%s\t-\t%s\tmissed\n' "RSS main menu" MB "ratio <= 1.20"
    exit 0
}
for binary in "$program" "$bare"; do
    if [[ ! -x $binary ]]; then
        echo "no program at $binary: build the test build first (scripts/bench does)" >&2
        missed
    fi
done
for tool in Xvfb xdotool dbus-run-session; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: run scripts/setup" >&2
        missed
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/home"
# Qt's runtime folder, which a desktop session provides: without one each program would warn and
# fall back to a shared one under /tmp. Private to these runs (mode 0700), removed with $work.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime
fi

# Runs inside one virtual X server; prints, for every counted run,
#   "<name> <splash ms> <pauses ms> <main ms> <cpu ms> <rss KiB>"
cat >"$work/runs.sh" <<'INNER'
set -euo pipefail
runs=$1 program=$2 bare=$3 work=$4
settle=1          # seconds a window stays up before its memory is read
limit=60000000    # microseconds a run may take

now() { t=${EPOCHREALTIME/./}; }   # microseconds, without starting a process
visible() { xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; }
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
# Nanoseconds on a CPU of every thread of the process (the first field of each thread's schedstat).
cpu() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }

# One run of one program. A bare window has one window: its "splash" is its main window.
measure() {
    local name=$1 counted=$2 pid t start splash="" splash_id="" gone="" main="" ids other used="" kib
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
                [[ $name == bare* ]] && { used=$(cpu "$pid"); gone=$t main=$t; break; }
            fi
        else
            [[ -z $gone ]] && ! grep -qx "$splash_id" <<<"$ids" && gone=$t
            other=$(grep -vx "$splash_id" <<<"$ids" | head -n 1 || true)
            [[ -n $other ]] && { used=$(cpu "$pid"); main=$t; break; }
        fi
        if ! kill -0 "$pid" 2>/dev/null || ((t > deadline)); then
            echo "$name: no window appeared in time (run ended or took over a minute)" >&2
            kill "$pid" 2>/dev/null || true
            exit 1
        fi
    done
    [[ -z $gone ]] && gone=$main
    sleep "$settle"
    kib=$(rss "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    start=$(<"$work/start")
    if ((counted)); then
        awk -v n="$name" -v s="$start" -v a="$splash" -v g="$gone" -v m="$main" -v c="$used" -v k="$kib" \
            'BEGIN { printf "%s %.1f %.1f %.1f %.2f %d\n", n, (a - s) / 1000, (g - a) / 1000, (m - s) / 1000, c / 1e6, k }'
    fi
}
export QT_QPA_PLATFORM=xcb QUILLORY_HOME="$work/home"
if command -v openbox >/dev/null; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    trap 'kill $wm 2>/dev/null || true; wait $wm 2>/dev/null || true' EXIT
    sleep 0.5
fi
for ((i = 0; i <= runs; i++)); do
    measure bare $((i > 0)) "$bare"
    measure quillory $((i > 0)) "$program"
    measure bare-button $((i > 0)) "$bare" --button
done
INNER

# A desktop session has a session bus; without one, the first label text a program sets makes
# Qt's accessibility bridge start a bus of its own (dbus-launch), which no user waits for.
# (The bus, not run as its usual user, warns that it cannot raise its file limit: not shown.)
if ! dbus-run-session -- xvfb-run -a -n "${BENCH_DISPLAY:-99}" -s "-screen 0 1920x1080x24" bash "$work/runs.sh" "$runs" "$program" "$bare" \
    "$work" >"$work/results" 2> >(grep -v "Failed to set fd limit" >&2); then
    echo "the start-up runs failed" >&2
    missed
fi

# The median of the numbers on standard input.
median() {
    sort -n | awk '{ v[NR] = $1 }
        END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
column() { awk -v n="$1" -v c="$2" '$1 == n { print $c }' "$work/results"; }
all() { column "$1" "$2" | tr '\n' ' '; }

bare_shown=$(column bare 2 | median) bare_cpu=$(column bare 5 | median) button_kib=$(column bare-button 6 | median)
button_cpu=$(column bare-button 5 | median)
splash=$(column quillory 2 | median) pauses=$(column quillory 3 | median) main=$(column quillory 4 | median)
cpu=$(column quillory 5 | median) kib=$(column quillory 6 | median)

echo "Start-up, milliseconds after the program was started (median of $runs runs; all runs in brackets):"
printf '  %-34s %9s   (%s)\n' "bare Qt window visible" "$bare_shown" "$(all bare 2)"
printf '  %-34s %9s   (%s)\n' "quillory splash visible" "$splash" "$(all quillory 2)"
printf '  %-34s %9s   (%s)\n' "quillory splash pauses" "$pauses" "$(all quillory 3)"
printf '  %-34s %9s   (%s)\n' "quillory main window visible" "$main" "$(all quillory 4)"
echo "CPU time until visible, milliseconds (the goal: the main window against the maximised one):"
printf '  %-34s %9s   (%s)\n' "bare Qt window, splash's size" "$bare_cpu" "$(all bare 5)"
printf '  %-34s %9s   (%s)\n' "maximised window with a button" "$button_cpu" "$(all bare-button 5)"
printf '  %-34s %9s   (%s)\n' "quillory main window" "$cpu" "$(all quillory 5)"
echo "Resident memory one second after visible, KiB:"
printf '  %-34s %9s   (%s)\n' "maximised window with a button" "$button_kib" "$(all bare-button 6)"
printf '  %-34s %9s   (%s)\n' "quillory main menu" "$kib" "$(all quillory 6)"

# The machine lines; the decision is made here, in C-locale arithmetic.
LC_ALL=C awk -v s="$splash" -v b="$bare_shown" -v c="$cpu" -v bc="$bare_cpu" -v k="$kib" -v bk="$button_kib" \
    -v p="$pauses" -v xc="$button_cpu" 'function line(name, a, base, unit, goal) {
        r = base > 0 ? a / base : 0
        printf "GOAL\t%s\t%.2f\t%.2f\t%s\t%.2f\tratio <= %.2f\t%s\n", name, a, base, unit, r, goal,
            (base > 0 && r <= goal) ? "met" : "missed"
    }
    BEGIN {
        line("start to splash", s, b, "ms", 1.2)
        # The main window opens maximised: its yardstick is a maximised window, like for like.
        line("CPU start to main window vs maximised bare", c, xc, "ms", 1.5)
        line("RSS main menu", k / 1024, bk / 1024, "MB", 1.2)
        printf "INFO\tCPU vs bare window of splash size\t%.2f\t%.2f\tms\t%.2f\t-\t-\n", c, bc, (bc > 0 ? c / bc : 0)
        printf "INFO\tsplash pauses\t%.2f\t-\tms\t-\t-\t-\n", p
    }'
