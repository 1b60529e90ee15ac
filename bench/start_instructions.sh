#!/usr/bin/env bash
# Start-up in instructions (callgrind) against the bare Qt Quick window: what the wall clock of
# bench/first_frame.sh cannot tell apart on a busy machine. Runs, in turns, under
# `valgrind --tool=callgrind`:
#   bare   the bare window (bench/bare_quick_window.cpp) to its first frame;
#   list   the demo host on the assessments list to the first frame showing an assessment read
#          from a sample backend on loopback.
# each with the software renderer (QT_QUICK_BACKEND=software) and with the default one (OpenGL on
# llvmpipe under Xvfb) after a run that filled the shader cache. Prints the median instructions of
# each case, their spread over the runs ((max − min) / median) and the ratio to the bare window with
# its range over the paired runs.
#
# The host runs with --show-when-settled: its window waits for the list's answers however long
# they take, so the first frame holds the list whatever the machine's (or valgrind's) speed;
# otherwise the window shows after 150 ms of wall time, which under valgrind is a few million
# instructions, and a run builds and draws the loading view or not by chance. Animations advance
# a fixed step a frame (QSG_FIXED_ANIMATION_STEP=1), not by the wall clock.
#
# FLING=1 then counts one frame of a fling in each list against the bare grid
# (bench/bare_list_window.cpp), with the software renderer: the tour of bench/list_fling_frames.sh
# flings the list once and waits for it to stop; between two marks (host/process_usage.h) callgrind
# counts only the frames' own work (animations, polish, sync, render) and the script divides it by
# the frames drawn. The tour's drag carries the times its moves were due, so every run flings at
# the same speed and, with a fixed animation step, draws the same frames.
#
# PLAYER=1 then counts a stretch of playback in each player against the bare video window
# (bench/bare_video_window.cpp, as in bench/player_load.sh): "bare-video" plays Ankle Rock alone,
# "bare-ui" the same with the plain items any player screen draws (the floor), "workout" is the
# demo host on the workout exercise view (Ankle Rock), "prescription" on the prescription exercise
# view (Chin Tuck, the same size and frame rate). Each run waits until the video shows, lets
# PLAYER_WARM_FRAMES (24) frames pass, then counts every thread (llvmpipe's rasterisers
# included) between two marks PLAYER_FRAMES (36) shown frames apart (the tour's `frames:` step):
# a number of frames, not of seconds, which under valgrind would hold a different number of
# frames in every run. The instrumentation starts at the first mark (`--instr-atstart=no`), so
# the start and the way to the player run at valgrind's plain speed. PLAYER_BACKENDS ("default":
# OpenGL on llvmpipe, where the players' CPU goes; "software" as well, which repaints only what
# changed); PLAYERS="bare-ui prescription" runs only those. The script prints the instructions a
# shown frame, their spread, the video frames that reached the screen in each run and the ratios
# to the bare video window and to the floor.
#
# Run from the repository root after
#   cmake --preset bench && cmake --build --preset bench -j2 \
#       --target kinora-demo-host kinora_bare_quick_window kinora_bare_list_window kinora_bare_video_window \
#       kinora-sample-backend
#   bench/start_instructions.sh [build-dir]     # RUNS=3 by default; BACKENDS="software default"
# START=0 leaves the start out. BASELINE=<another kinora-demo-host> adds "list@base" (and with
# PLAYER "workout@base" and "prescription@base") in the same turns. KEEP=<dir> keeps the
# callgrind files (callgrind.<case>.<backend>.<run>, fling.*, player.*) for callgrind_annotate.
set -euo pipefail
source "$(dirname "$0")/sample_backend.sh"
build=${1:-build/bench}
runs=${RUNS:-3}
read -r -a backends <<<"${BACKENDS:-software default}"

host="$build/host/kinora-demo-host"
bare="$build/bench/kinora_bare_quick_window"
require_programs "$host" "$bare" "$build/backend/kinora-sample-backend"
command -v valgrind >/dev/null || { echo "valgrind is not installed (scripts/setup)" >&2; exit 1; }

on_a_display "$@"

work=$(mktemp -d)
export XDG_CACHE_HOME="$work/cache"
export QSG_FIXED_ANIMATION_STEP=1
backend_pid=
cleanup() {
    stop_sample_backend
    if [[ -n ${KEEP:-} ]]; then mkdir -p "$KEEP" && cp "$work"/callgrind.* "$work"/fling.* "$work"/player.* "$KEEP"/ 2>/dev/null; fi
    rm -rf "$work"
}
trap cleanup EXIT

start_sample_backend "$build" "$work"

list_flags="--api-key demo-key --user-id bench-user --base-url $url --start-page assessments"
list_flags+=" --show-when-settled --exit-on-frame-showing assessment-item-label"
declare -A commands=([bare]="$bare" [list]="$host $list_flags")
cases=(bare list)
if [[ -n ${BASELINE:-} ]]; then
    commands[list@base]="$BASELINE $list_flags"
    cases+=(list@base)
fi

renderer() { if [[ $1 == software ]]; then echo software; else echo ""; fi; }

# One run under callgrind: prints the instructions it executed up to the frame it waits for and
# up to its end. The frame's report dumps the counts so far (host/frame_report.h) into "$out.1";
# a program that does not dump (an older BASELINE) counts to its end both ways.
instructions() {
    local out=$1 backend=$2
    shift 2
    QT_QUICK_BACKEND=$(renderer "$backend") timeout 600 valgrind --tool=callgrind --fair-sched=yes ${VALGRIND_FLAGS:-} --callgrind-out-file="$out" \
        "$@" >/dev/null 2>"$work/stderr" || { echo "failed: $*" >&2; tail -20 "$work/stderr" >&2; exit 1; }
    local file total=0 count
    for file in "$out" "$out".*; do
        [[ -f $file ]] || continue
        count=$(sed -n 's/^summary: //p' "$file")
        total=$((total + count))
    done
    if [[ -f $out.1 ]]; then echo "$(sed -n 's/^summary: //p' "$out.1") $total"; else echo "$total $total"; fi
}

if [[ ${START:-1} != 0 ]]; then
# Each case once for each renderer, unmeasured: thumbnails into the media cache, shaders into the
# shader cache, as for a returning user. Under valgrind, whose processor llvmpipe sees as another
# one, it compiles its shaders anew, so the runs that fill its cache run under valgrind too.
timeout 60 ${commands[list]} >/dev/null 2>&1 || true  # the thumbnails first: the next runs draw them
for backend in "${backends[@]}"; do
    for name in "${cases[@]}"; do
        # shellcheck disable=SC2086  # the commands are words
        QT_QUICK_BACKEND=$(renderer "$backend") timeout 600 valgrind --tool=none ${commands[$name]} >/dev/null 2>&1 || true
    done
done

for run in $(seq 1 "$runs"); do
    for backend in "${backends[@]}"; do
        for name in "${cases[@]}"; do
            # shellcheck disable=SC2086  # the commands are words
            instructions "$work/callgrind.$name.$backend.$run" "$backend" ${commands[$name]} \
                >>"$work/$name.$backend.counts"
        done
    done
done

python3 - "$work" "$runs" "${cases[*]}" "${backends[*]}" <<'PY'
import statistics, sys
work, runs, cases, backends = sys.argv[1], int(sys.argv[2]), sys.argv[3].split(), sys.argv[4].split()
print(f"{'case':<12} {'renderer':<9} {'to the frame':>14} {'spread':>7} {'× bare':>7} {'range':>13}"
      f" {'to the end':>12} {'× bare':>7}")
for backend in backends:
    runs_of = {name: [[int(n) for n in line.split()] for line in open(f"{work}/{name}.{backend}.counts")]
               for name in cases}
    for name in cases:
        c = [frame for frame, _ in runs_of[name]]
        ends = [end for _, end in runs_of[name]]
        median = statistics.median(c)
        spread = (max(c) - min(c)) / median * 100
        ratios = [a / b for a, (b, _) in zip(c, runs_of["bare"])]
        end_ratio = statistics.median(a / b for a, (_, b) in zip(ends, runs_of["bare"]))
        print(f"{name:<12} {backend:<9} {median / 1e6:>12.1f} M {spread:>6.1f}% {statistics.median(ratios):>7.2f} "
              f"{min(ratios):>6.2f}–{max(ratios):.2f} {statistics.median(ends) / 1e6:>10.1f} M {end_ratio:>7.2f}")
print(f"({runs} runs each, in turns)")
PY
fi

if [[ -n ${FLING:-} ]]; then

# The frames' work between the marks "$2" and "$3": "<instructions> <frames>".
frame_counts() {
    local out=$1
    shift
    QT_QUICK_BACKEND=software timeout 900 valgrind --tool=callgrind --fair-sched=yes --collect-atstart=no \
        --toggle-collect='QUnifiedTimer::updateAnimationTimers*' --toggle-collect='QQuickWindowPrivate::polishItems*' \
        --toggle-collect='QQuickWindowPrivate::syncSceneGraph*' --toggle-collect='QQuickWindowPrivate::renderSceneGraph*' \
        --compress-strings=no --callgrind-out-file="$out" "$@" >/dev/null 2>"$work/stderr" ||
        { echo "failed: $*" >&2; tail -20 "$work/stderr" >&2; exit 1; }
    # The second dump holds what ran between the two marks.
    python3 - "$out.2" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
total = int(re.search(r"^summary: (\d+)", text, re.M)[1])
frames = sum(int(m[1]) for m in re.finditer(r"^cfn=.*renderSceneGraph.*\ncalls=(\d+)", text, re.M))
print(total, frames)
PY
}

# Long enough for the slowest list under valgrind to come to rest; nothing is drawn after that.
fling_tour() { echo "see:$1,wait:1500,mark:before,fling:$2,wait:$3,mark:after,quit"; }
stop_sample_backend
mkdir -p "$work/lists"
start_sample_backend "$build" "$work/lists" --api-key bench-key --templates 200
# The command of one list's run in `cmd`; WAIT_MS is how long the tour waits after the fling.
fling_command() {
    local wait=$2
    case $1 in
        bare-grid) cmd=("$build/bench/kinora_bare_list_window" "$PWD/backend/media/images/workouts" "$work"
                        "$(fling_tour bare-list bare-list "$wait")") ;;
        minis) cmd=("$host" --start-page minis --user-id bench --tour "$(fling_tour '~Your Sessions' workouts-section "$wait")") ;;
        assessments) cmd=("$host" --start-page assessments --user-id bench
                          --tour "$(fling_tour assessment-item-label assessments-list-view "$wait")") ;;
        prescriptions) cmd=("$host" --start-page prescriptions --user-id flags-four
                            --tour "$(fling_tour exercise-item-tile prescriptions-scroll "$wait")") ;;
    esac
    [[ $1 == bare-grid ]] || cmd+=(--base-url "$url" --api-key bench-key --show-when-settled --screenshots "$work")
}
names=(bare-grid minis assessments prescriptions)
for name in "${names[@]}"; do  # thumbnails into the media cache
    fling_command "$name" 3000
    QT_QUICK_BACKEND=software timeout 60 "${cmd[@]}" >/dev/null 2>&1 || true
done
for run in $(seq 1 "$runs"); do
    for name in "${names[@]}"; do
        fling_command "$name" "${FLING_WAIT_MS:-20000}"
        frame_counts "$work/fling.$name.$run" "${cmd[@]}" >>"$work/fling.$name.counts"
    done
done
# Per frame of each case against its reference (the first): median, spread, frames of each run.
per_frame() {
    python3 - "$work" "$@" <<'PY'
import statistics, sys
work, prefix, names = sys.argv[1], sys.argv[2], sys.argv[3:]
per = {n: [(int(a) / int(b), int(b)) for a, b in (l.split() for l in open(f"{work}/{prefix}.{n}.counts"))] for n in names}
print(f"{prefix:<14} {'per frame':>11} {'spread':>7} {'frames':>14} {'× ' + names[0]:>12} {'range':>11}")
for n in names:
    values = [v for v, _ in per[n]]
    median = statistics.median(values)
    ratios = [a / b for a, b in zip(values, [v for v, _ in per[names[0]]])]
    frames = "/".join(str(f) for _, f in per[n])
    print(f"{n:<14} {median / 1e6:>9.2f} M {(max(values) - min(values)) / median * 100:>6.1f}% {frames:>14} "
          f"{statistics.median(ratios):>12.2f} {min(ratios):>5.2f}–{max(ratios):.2f}")
PY
}
per_frame fling "${names[@]}"
fi

[[ -n ${PLAYER:-} ]] || exit 0

video="$PWD/backend/media/videos/exercises/ankle-rock.mp4"
[[ -x $build/bench/kinora_bare_video_window ]] || { echo "missing $build/bench/kinora_bare_video_window" >&2; exit 1; }
stop_sample_backend
mkdir -p "$work/players"
start_sample_backend "$build" "$work/players" --api-key bench-key
read -r -a player_backends <<<"${PLAYER_BACKENDS:-default}"
measured="frames:${PLAYER_WARM_FRAMES:-24},mark:before,frames:${PLAYER_FRAMES:-36},mark:after,quit"
workout_tour="see:~Your Sessions,tap:~Lower Body Strength,see:~GET STARTED,tap:~GET STARTED,"
workout_tour+="see:workout-exercise-name=Ankle Rock,see:cached-video-player-video,$measured"
prescription_tour="tap:directory-prescriptions,tap:exercise-item-tile=Chin Tuck,see:info-exercise-name=Chin Tuck,"
prescription_tour+="see:cached-video-player-video,$measured"
# The command of one player's run in `cmd`.
player_command() {
    local program=$host
    [[ $1 == *@base ]] && program=$BASELINE
    case $1 in
        bare-video) cmd=("$build/bench/kinora_bare_video_window" "$video" 0 0 plain "$measured") ;;
        bare-ui) cmd=("$build/bench/kinora_bare_video_window" "$video" 0 0 ui "$measured") ;;
        workout*) cmd=("$program" --api-key bench-key --user-id bench --base-url "$url" --start-page minis
                       --categories '[{"name":"Strength","tags":["strength"]}]' --tour "$workout_tour") ;;
        prescription*) cmd=("$program" --api-key bench-key --user-id prescriptions-edge --base-url "$url"
                            --start-page directory --tour "$prescription_tour") ;;
    esac
}
# One run: "<instructions between the marks> <video frames shown between them>".
player_counts() {
    local out=$1 backend=$2
    shift 2
    QT_QUICK_BACKEND=$(renderer "$backend") timeout 1800 valgrind --tool=callgrind --fair-sched=yes --instr-atstart=no \
        --compress-strings=no --callgrind-out-file="$out" "$@" >/dev/null 2>"$work/stderr" ||
        { echo "failed: $*" >&2; tail -20 "$work/stderr" >&2; exit 1; }
    python3 - "$out.2" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
total = int(re.search(r"^summary: (\d+)", text, re.M)[1])
video = sum(int(m[1]) for m in re.finditer(r"^cfn=.*QVideoSink::setVideoFrame.*\ncalls=(\d+)", text, re.M))
print(total, video)
PY
}
read -r -a players <<<"${PLAYERS:-bare-video bare-ui workout prescription}"
[[ -n ${BASELINE:-} ]] && players+=(workout@base prescription@base)
for backend in "${player_backends[@]}"; do  # media and shader caches, as for a returning user
    for name in "${players[@]}"; do
        player_command "$name"
        QT_QUICK_BACKEND=$(renderer "$backend") timeout 1800 valgrind --tool=none "${cmd[@]}" >/dev/null 2>&1 || true
    done
done
for run in $(seq 1 "$runs"); do
    for backend in "${player_backends[@]}"; do
        for name in "${players[@]}"; do
            player_command "$name"
            player_counts "$work/player.$name.$backend.$run" "$backend" "${cmd[@]}" >>"$work/player.$name.$backend.counts"
        done
    done
done
python3 - "$work" "${PLAYER_FRAMES:-36}" "${players[*]}" "${player_backends[*]}" <<'PY'
import statistics, sys
work, frames, names, backends = sys.argv[1], int(sys.argv[2]), sys.argv[3].split(), sys.argv[4].split()
print(f"{'player':<18} {'renderer':<9} {'a frame':>10} {'spread':>7} {'video frames':>13} {'× bare':>7} {'range':>11} "
      f"{'× ui':>6} {'range':>11}")
for backend in backends:
    runs = {n: [tuple(map(int, l.split())) for l in open(f"{work}/player.{n}.{backend}.counts")] for n in names}
    per = {n: [total / frames for total, _ in runs[n]] for n in names}
    for n in names:
        median = statistics.median(per[n])
        cells = []
        for floor in ("bare-video", "bare-ui"):
            if floor not in per:
                cells.append("")
                continue
            ratios = [a / b for a, b in zip(per[n], per[floor])]
            cells.append(f"{statistics.median(ratios):>6.2f} {min(ratios):>5.2f}–{max(ratios):.2f}")
        video = "/".join(str(v) for _, v in runs[n])
        print(f"{n:<18} {backend:<9} {median / 1e6:>8.2f} M {(max(per[n]) - min(per[n])) / median * 100:>6.1f}% "
              f"{video:>13} {cells[0]:>19} {cells[1]:>18}")
print(f"({len(runs[names[0]])} runs each, in turns, {frames} frames shown between the marks)")
PY
