#!/usr/bin/env bash
# Start-up of the module against a bare Qt Quick window (bench/bare_quick_window.cpp), each from
# process start to the first frame that shows what it is there for:
#   bare         the bare window's first frame;
#   empty-keys   the demo host without keys, to the frame showing the empty-keys page;
#   list         the demo host on the assessments list, to the frame showing the first assessment
#                read from a sample backend on loopback (started here, with its own database).
# Each program prints the wall clock when that frame has been swapped ("shown at <ns>") and then
# quits. Prints, over RUNS runs (after WARMUP unmeasured ones), the median time from start to that
# frame, the median time to the end of the process (which adds quitting), the median peak memory
# (max RSS), and their ratios to the bare window. The budgets apply to the time to the frame.
#
# Run from the repository root after
#   cmake --preset bench && cmake --build --preset bench -j2 \
#       --target kinora-demo-host kinora_bare_quick_window kinora-sample-backend
#   bench/first_frame.sh [build-dir]          # RUNS=20 WARMUP=3 by default
# BASELINE=<another kinora-demo-host> adds its two cases ("list@base", "empty-keys@base"), run in
# the same turns, to compare two builds of the host on a busy machine.
# NEIGHBOUR=1 keeps one core busy with a CPU-bound process beside the runs (a busy phone).
set -euo pipefail
source "$(dirname "$0")/sample_backend.sh"
build=${1:-build/bench}
runs=${RUNS:-20}
warmup=${WARMUP:-3}

host="$build/host/kinora-demo-host"
bare="$build/bench/kinora_bare_quick_window"
backend="$build/backend/kinora-sample-backend"
require_programs "$host" "$bare" "$backend"

on_a_display "$@"

work=$(mktemp -d)
# A cache folder of its own, filled before the runs (the list's thumbnails, the shader caches) as a
# returning user's would be: what earlier runs left (thumbnails of other backends) does not weigh
# on these.
export XDG_CACHE_HOME="$work/cache"
backend_pid=
neighbour_pid=
cleanup() {
    [[ -n $neighbour_pid ]] && kill "$neighbour_pid" 2>/dev/null && wait "$neighbour_pid" 2>/dev/null
    stop_sample_backend
    rm -rf "$work"
}
trap cleanup EXIT

start_sample_backend "$build" "$work"

if [[ -n ${NEIGHBOUR:-} ]]; then
    # A busy loop at the same priority as the runs: one core's worth of work that never sleeps.
    bash -c 'while :; do :; done' &
    neighbour_pid=$!
fi

declare -A commands=(
    [bare]="$bare"
    [empty-keys]="$host --exit-on-frame-showing error-empty-keys"
    [list]="$host --api-key demo-key --user-id bench-user --base-url $url --start-page assessments --exit-on-frame-showing assessment-item-label"
)
cases=(bare empty-keys list)
if [[ -n ${BASELINE:-} ]]; then
    commands[empty-keys@base]="${commands[empty-keys]/#$host/$BASELINE}"
    commands[list@base]="${commands[list]/#$host/$BASELINE}"
    cases+=(empty-keys@base list@base)
fi

# One run: "<ms to the frame> <ms to the end> <max RSS in KiB>".
measure() {
    local start end shown
    start=$(date +%s%N)
    # A run that never shows its target would hang: 20 s is far beyond any start-up.
    timeout 20 /usr/bin/time -f '%M' -o "$work/rss" $1 >/dev/null 2>"$work/stderr" ||
        { echo "failed: $1" >&2; cat "$work/stderr" >&2; exit 1; }
    end=$(date +%s%N)
    shown=$(sed -n 's/^shown at \([0-9]*\) ns$/\1/p' "$work/stderr" | head -1)
    [[ -n $shown ]] || { echo "no frame reported: $1" >&2; cat "$work/stderr" >&2; exit 1; }
    echo "$(( (shown - start) / 1000000 )) $(( (end - start) / 1000000 )) $(cat "$work/rss")"
}

# Three seconds on the list let every thumbnail it shows reach the media cache.
timeout 20 ${commands[list]/--exit-on-frame-showing assessment-item-label/--exit-after 3} >/dev/null 2>&1 ||
    { echo "the list did not run" >&2; exit 1; }
for name in "${cases[@]}"; do
    for _ in $(seq 1 "$warmup"); do measure "${commands[$name]}" >/dev/null; done
    : >"$work/$name.runs"
done
# The cases take turns, so a change in the machine's load falls on all of them alike.
for _ in $(seq 1 "$runs"); do
    for name in "${cases[@]}"; do measure "${commands[$name]}" >>"$work/$name.runs"; done
done
declare -A shown ended rss
for name in "${cases[@]}"; do
    shown[$name]=$(cut -d' ' -f1 "$work/$name.runs" | median)
    ended[$name]=$(cut -d' ' -f2 "$work/$name.runs" | median)
    rss[$name]=$(cut -d' ' -f3 "$work/$name.runs" | median)
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf '%-16s %10s %7s %10s %7s %10s %7s\n' case "frame ms" "× bare" "end ms" "× bare" "max RSS" "× bare"
for name in "${cases[@]}"; do
    printf '%-16s %10s %7s %10s %7s %6s MiB %7s\n' "$name" \
        "${shown[$name]}" "$(ratio "${shown[$name]}" "${shown[bare]}")" \
        "${ended[$name]}" "$(ratio "${ended[$name]}" "${ended[bare]}")" \
        "$(awk -v k="${rss[$name]}" 'BEGIN { printf "%.1f", k / 1024 }')" "$(ratio "${rss[$name]}" "${rss[bare]}")"
done
echo "($runs runs each after $warmup warm-up runs; budget: empty-keys ≤ 1.10×, list ≤ 1.30× time to the frame, list ≤ 1.15× memory)"
