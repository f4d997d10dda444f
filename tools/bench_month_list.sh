#!/usr/bin/env bash
# Month list benchmark: compiles tools/bench_month_list.cpp against the libraries of build/ (build
# them first: scripts/run builds them) and runs it, by default on Qt's offscreen platform.
#
#   tools/bench_month_list.sh [runs]     runs of each (default 21)

set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
lib=$root/build/src
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++20 -O2 -fPIC -I"$root/src" "$root/tools/bench_month_list.cpp" \
    "$lib/planner/libquillory_planner.a" "$lib/windows/libquillory_windows.a" \
    "$lib/appearance/libquillory_appearance.a" "$lib/platform/widgets/libquillory_platform_widgets.a" \
    "$lib/data/libquillory_data.a" "$lib/common/libquillory_common.a" "$lib/platform/libquillory_platform.a" \
    $(pkg-config --cflags --libs Qt6Widgets) -o "$work/bench_month_list"

QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$work/bench_month_list" "$@"
