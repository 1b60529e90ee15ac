#!/usr/bin/env bash
# Frame times while flinging a list in the demo host, against the sample backend. The host's tour
# flings the list several times and writes the intervals between swapped frames of the 2 s after
# each fling; this prints their median, 95th percentile and worst. LIST says which list:
#   minis          the ready-made workouts' grid of 200 templates (default);
#   assessments    the assessments list;
#   prescriptions  the prescriptions' rows of a user with flags on several body segments;
#   bare           the floor: a plain grid of 200 picture tiles in a bare Qt Quick window
#                  (bench/bare_list_window.cpp), flung by the same tour steps.
# Run from the repository root after a build (default build/bench; give another build folder as
# the first argument). KEEP=<file> keeps the intervals (a paragraph a fling).
set -euo pipefail
source "$(dirname "$0")/sample_backend.sh"
build=${1:-build/bench}
flings=${FLINGS:-6}
out=$(mktemp -d)
backend_pid=
trap '[[ -n $backend_pid ]] && kill "$backend_pid" 2>/dev/null; [[ -n ${KEEP:-} ]] && cp "$out/frame-times.txt" "$KEEP"; rm -rf "$out"' EXIT

case ${LIST:-minis} in
    minis) user=bench page=minis ready="~Your Sessions" target=workouts-section ;;
    assessments) user=bench page=assessments ready=assessment-item-label target=assessments-list-view ;;
    prescriptions) user=flags-four page=prescriptions ready=exercise-item-tile target=prescriptions-scroll ;;
    bare) ready=bare-list target=bare-list ;;
    *) echo "LIST is minis, assessments, prescriptions or bare" >&2; exit 2 ;;
esac
tour="see:$ready,wait:1500"
for _ in $(seq 1 "$flings"); do tour+=",fling:$target,wait:2200"; done
tour+=",quit"
screen=(xvfb-run -a -s "-screen 0 1280x1024x24")
if [[ ${LIST:-minis} == bare ]]; then
    "${screen[@]}" "$build/bench/kinora_bare_list_window" "$PWD/backend/media/images/workouts" "$out" "$tour" >/dev/null
else
    start_sample_backend "$build" "$out" --api-key bench-key --templates 200
    "${screen[@]}" "$build/host/kinora-demo-host" --base-url "$url" --api-key bench-key \
        --user-id "$user" --start-page "$page" --screenshots "$out" --tour "$tour" >/dev/null
fi

python3 - "$out/frame-times.txt" <<'PY'
import statistics, sys
flings = [[float(line) for line in block.split()] for block in open(sys.argv[1]).read().split("\n\n") if block.strip()]
times = [t for fling in flings for t in fling]
print(f"frames: {len(times)}  median: {statistics.median(times):.1f} ms  "
      f"95th: {sorted(times)[int(len(times) * 0.95)]:.1f} ms  worst: {max(times):.1f} ms")
print("worst of each fling: " + "  ".join(f"{max(fling):.1f}" for fling in flings) + " ms")
PY
