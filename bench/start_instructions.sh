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
# Run from the repository root after
#   cmake --preset bench && cmake --build --preset bench -j2 \
#       --target kinora-demo-host kinora_bare_quick_window kinora_bare_list_window kinora-sample-backend
#   bench/start_instructions.sh [build-dir]     # RUNS=3 by default; BACKENDS="software default"
# START=0 leaves the start out. BASELINE=<another kinora-demo-host> adds "list@base" in the same turns. KEEP=<dir> keeps the
# callgrind files (callgrind.<case>.<backend>.<run>) for callgrind_annotate.
set -euo pipefail
source "$(dirname "$0")/sample_backend.sh"
build=${1:-build/bench}
runs=${RUNS:-3}
read -r -a backends <<<"${BACKENDS:-software default}"

host="$build/host/kinora-demo-host"
bare="$build/bench/kinora_bare_quick_window"
for program in "$host" "$bare" "$build/backend/kinora-sample-backend"; do
    [[ -x $program ]] || { echo "missing $program: build the bench preset first" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "valgrind is not installed (scripts/setup)" >&2; exit 1; }

if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
export XDG_CACHE_HOME="$work/cache"
export QSG_FIXED_ANIMATION_STEP=1
backend_pid=
cleanup() {
    stop_sample_backend
    if [[ -n ${KEEP:-} ]]; then mkdir -p "$KEEP" && cp "$work"/callgrind.* "$work"/fling.* "$KEEP"/ 2>/dev/null; fi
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

[[ -n ${FLING:-} ]] || exit 0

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
[[ -n ${FLING:-} ]] || names=()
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
((${#names[@]})) && per_frame fling "${names[@]}"
exit 0
