#!/usr/bin/env bash
# What the players cost against a bare window that plays the same video in a loop
# (bench/bare_video_window.cpp): CPU time per second of playback and peak memory, and the
# workout player's memory after ten exercises against after one.
#
# Cases, run in turns so that a change in the machine's load falls on all of them alike:
#   bare-video    the bare window playing the first exercise's video (Ankle Rock);
#   bare-ui       the same with the plain Qt Quick items that any player screen draws around its
#                 video (a heading, a ticking countdown, round buttons, a panel, a picture): the
#                 floor for a player on the same renderer;
#   workout       the demo host on the workout exercise view ("Lower Body Strength" from the
#                 ready-made workouts, its first exercise Ankle Rock), then `Next` to the tenth;
#   prescription  the demo host on the prescription exercise view (Chin Tuck).
# Each measures SECONDS_MEASURED (default 20) of playback after 3 s of warm-up on the view: CPU
# from the process's own clock between two marks ("usage start"/"usage end",
# host/process_usage.h), the peak resident memory at the end. The workout case then taps `Next` until the tenth exercise
# view has played 3 s and marks its resident memory ("ten") to set against the mark at the same
# point of the first ("start").
#
# Run from the repository root after
#   cmake --preset bench && cmake --build --preset bench -j2 \
#       --target kinora-demo-host kinora_bare_video_window kinora-sample-backend
#   bench/player_load.sh [build-dir]          # RUNS=5 SECONDS_MEASURED=20 by default
# CASES="bare-video workout" runs only those (bare-video, the reference, always).
# BASELINE=<another kinora-demo-host> adds "workout@base" and "prescription@base" in the same turns.
set -euo pipefail
source "$(dirname "$0")/sample_backend.sh"
build=${1:-build/bench}
runs=${RUNS:-5}
seconds=${SECONDS_MEASURED:-20}
video="$PWD/backend/media/videos/exercises/ankle-rock.mp4"

host="$build/host/kinora-demo-host"
bare="$build/bench/kinora_bare_video_window"
backend="$build/backend/kinora-sample-backend"
require_programs "$host" "$bare" "$backend"

on_a_display "$@"

work=$(mktemp -d)
export XDG_CACHE_HOME="$work/cache"
backend_pid=
cleanup() {
    stop_sample_backend
    rm -rf "$work"
}
trap cleanup EXIT

start_sample_backend "$build" "$work" --api-key bench-key

measured="wait:3000,mark:start,wait:$((seconds * 1000)),mark:end"
workout_tour="see:~Your Sessions,tap:~Lower Body Strength,see:~GET STARTED,tap:~GET STARTED,"
workout_tour+="see:workout-exercise-name=Ankle Rock,$measured"
for move in $(seq 2 10); do workout_tour+=",tap:~Next,see:~Move $move of 21,see:workout-exercise-view"; done
workout_tour+=",wait:3000,mark:ten,quit"
prescription_tour="tap:directory-prescriptions,tap:exercise-item-tile=Chin Tuck,see:info-exercise-name=Chin Tuck,"
prescription_tour+="$measured,quit"
categories='[{"name":"Strength","tags":["strength"]}]'
# Commands as shell words (run with eval): the tours hold spaces.
q() { printf '%q ' "$@"; }
declare -A commands=(
    [bare-video]=$(q "$bare" "$video" "$seconds" 3)
    [bare-ui]=$(q "$bare" "$video" "$seconds" 3 ui)
    [workout]=$(q "$host" --api-key bench-key --user-id bench --base-url "$url" --start-page minis --categories "$categories" --tour "$workout_tour")
    [prescription]=$(q "$host" --api-key bench-key --user-id prescriptions-edge --base-url "$url" --start-page directory --tour "$prescription_tour")
)
read -r -a cases <<<"${CASES:-bare-video bare-ui workout prescription}"
if [[ -n ${BASELINE:-} ]]; then
    commands[workout@base]="$(q "$BASELINE") ${commands[workout]#* }"
    commands[prescription@base]="$(q "$BASELINE") ${commands[prescription]#* }"
    for name in workout prescription; do [[ " ${cases[*]} " == *" $name "* ]] && cases+=("$name@base"); done
fi
[[ " ${cases[*]} " == *" bare-video "* ]] || { echo "CASES must hold bare-video, the reference" >&2; exit 2; }

# One run: "<CPU % of one core while measured> <peak KiB> <KiB at start> <KiB at ten or ->".
measure() {
    # A run that cannot reach its view would hang: three minutes is far beyond any of them.
    eval timeout 180 "$1" >/dev/null 2>"$work/stderr" || { echo "failed: $1" >&2; tail -20 "$work/stderr" >&2; exit 1; }
    python3 - "$work/stderr" "$seconds" <<'PY'
import re, sys
marks = {}
for line in open(sys.argv[1], errors="replace"):
    m = re.match(r"usage (\S+) cpu_ms=([\d.]+) rss_kib=(\d+) peak_kib=(\d+)", line)
    if m:
        marks[m[1]] = (float(m[2]), int(m[3]), int(m[4]))
cpu = (marks["end"][0] - marks["start"][0]) / (float(sys.argv[2]) * 10)
print(f"{cpu:.2f} {marks['end'][2]} {marks['start'][1]} {marks['ten'][1] if 'ten' in marks else '-'}")
PY
}

# One unmeasured run of each fills the media cache (videos, pictures, sounds) as a returning
# user's would be, and the shader caches.
for name in "${cases[@]}"; do measure "${commands[$name]}" >/dev/null; : >"$work/$name.runs"; done
for _ in $(seq 1 "$runs"); do
    for name in "${cases[@]}"; do measure "${commands[$name]}" >>"$work/$name.runs"; done
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
declare -A cpu peak
for name in "${cases[@]}"; do
    cpu[$name]=$(cut -d' ' -f1 "$work/$name.runs" | median)
    peak[$name]=$(cut -d' ' -f2 "$work/$name.runs" | median)
done
# Ratios to the bare video window (the budget), and to the floor where it ran.
floor=bare-video
[[ -n ${cpu[bare-ui]:-} ]] && floor=bare-ui
printf '%-18s %8s %7s %7s %12s %7s %7s\n' case "CPU %" "× bare" "× ui" "peak" "× bare" "× ui"
for name in "${cases[@]}"; do
    printf '%-18s %8s %7s %7s %8s MiB %7s %7s\n' "$name" "${cpu[$name]}" \
        "$(ratio "${cpu[$name]}" "${cpu[bare-video]}")" "$(ratio "${cpu[$name]}" "${cpu[$floor]}")" \
        "$(mib "${peak[$name]}")" "$(ratio "${peak[$name]}" "${peak[bare-video]}")" \
        "$(ratio "${peak[$name]}" "${peak[$floor]}")"
done
for name in workout workout@base; do
    [[ -f "$work/$name.runs" ]] || continue
    growth=$(awk '{ print $4 - $3 }' "$work/$name.runs" | median)
    echo "$name: resident memory at the tenth exercise minus at the first: $(mib "$growth") MiB (median)"
done
echo "($runs runs each, ${seconds} s measured; budget: CPU and peak ≤ 1.15× the bare video window, ten exercises within 5 MiB of one)"
