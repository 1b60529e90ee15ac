#!/usr/bin/env bash
# What fetching a workout's media ahead costs: the demo host on the workout overview ("Lower Body
# Strength" from the ready-made workouts) against the sample backend, with fetching ahead (`ahead`)
# and without it (`off`: KINORA_FETCH_AHEAD=off leaves the cache out of the module's providers),
# run in pairs, the order of each pair alternating, so that a change in the machine's load falls on
# both alike.
#
# Every run starts with an empty media cache (the shader caches stay), so `ahead` downloads the
# whole session while the overview shows and `off` only what the overview shows. A run waits a
# second on the list, taps the workout, waits WAIT_MS (default 6000) on the overview after GET
# STARTED shows, then quits. Reported, as medians and as the median of the pairs' ratios: CPU
# (user + system of every thread) from start to the end of the wait and from the tap to there
# (the overview's own cost: generating the workout, showing it, fetching ahead), the peak resident
# memory, and the files the cache holds at the end (evidence that `ahead` fetched the session).
#
# Run from the repository root after
#   cmake --preset bench && cmake --build --preset bench -j2 --target kinora-demo-host kinora-sample-backend
#   bench/fetch_ahead_load.sh [build-dir]      # RUNS=9 by default
set -euo pipefail
source "$(dirname "$0")/sample_backend.sh"
build=${1:-build/bench}
runs=${RUNS:-9}
wait_ms=${WAIT_MS:-6000}
host="$build/host/kinora-demo-host"
require_programs "$host" "$build/backend/kinora-sample-backend"

on_a_display "$@"

work=$(mktemp -d)
export XDG_CACHE_HOME="$work/cache"
media="$XDG_CACHE_HOME/kinora-demo-host/kinora-media"
backend_pid=
cleanup() {
    stop_sample_backend
    rm -rf "$work"
}
trap cleanup EXIT
start_sample_backend "$build" "$work" --api-key bench-key

tour="see:~Your Sessions,wait:1000,mark:start,tap:~Lower Body Strength,see:~GET STARTED,wait:$wait_ms,mark:end,quit"
categories='[{"name":"Strength","tags":["strength"]}]'

# One run of a case: "<CPU ms to the end> <CPU ms in the wait> <peak KiB> <files cached>".
measure() {
    local case=$1
    rm -rf "$media"
    local -a env=()
    [[ $case == off ]] && env=(KINORA_FETCH_AHEAD=off)
    env "${env[@]}" timeout 120 "$host" --api-key bench-key --user-id bench --base-url "$url" \
        --start-page minis --categories "$categories" --tour "$tour" >/dev/null 2>"$work/stderr" ||
        { echo "failed: $case" >&2; tail -20 "$work/stderr" >&2; exit 1; }
    local files
    files=$(find "$media" -type f ! -name '*.part' 2>/dev/null | wc -l)
    python3 - "$work/stderr" "$files" <<'PY'
import re, sys
marks = {}
for line in open(sys.argv[1], errors="replace"):
    m = re.match(r"usage (\S+) cpu_ms=([\d.]+) rss_kib=(\d+) peak_kib=(\d+)", line)
    if m:
        marks[m[1]] = (float(m[2]), int(m[4]))
print(f"{marks['end'][0]:.1f} {marks['end'][0] - marks['start'][0]:.1f} {marks['end'][1]} {sys.argv[2]}")
PY
}

# Unmeasured runs fill the shader caches.
measure ahead >/dev/null
measure off >/dev/null
: >"$work/ahead.runs"
: >"$work/off.runs"
for turn in $(seq 1 "$runs"); do
    if ((turn % 2)); then order=(ahead off); else order=(off ahead); fi
    for name in "${order[@]}"; do measure "$name" >>"$work/$name.runs"; done
done

column() { cut -d' ' -f"$2" "$work/$1.runs" | median; }
pair_ratio() { paste -d' ' "$work/ahead.runs" "$work/off.runs" | awk -v c="$1" -v n=4 '{ print $c / $(c + n) }' | median; }
pair_difference() { paste -d' ' "$work/ahead.runs" "$work/off.runs" | awk -v c="$1" -v n=4 '{ print $c - $(c + n) }' | median; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
printf '%-6s %14s %14s %11s %7s\n' case "CPU to end" "CPU overview" peak files
for name in ahead off; do
    printf '%-6s %11s ms %11s ms %7s MiB %7s\n' "$name" "$(column "$name" 1)" "$(column "$name" 2)" \
        "$(mib "$(column "$name" 3)")" "$(column "$name" 4)"
done
printf '%-6s %13.2f× %13.2f× %10.3f×\n' ratio "$(pair_ratio 1)" "$(pair_ratio 2)" "$(pair_ratio 3)"
printf '%-6s %11.0f ms %11.0f ms %7s MiB\n' "+" "$(pair_difference 1)" "$(pair_difference 2)" "$(mib "$(pair_difference 3)")"
echo "each pair:"
paste -d' ' "$work/ahead.runs" "$work/off.runs" | sed 's/^/  /'
echo "($runs pairs, ${wait_ms} ms on the overview, medians; ratio and +: median of ahead/off and of ahead − off per pair; budget ≤ 1.10×)"
