#!/usr/bin/env bash
# Launches the demo host again and again without a session bus, each time until its first frame
# shows, and counts the launches that hang instead (no frame within the time-out). Runs under a
# virtual display of its own when there is none.
#
#   tools/launch_loop.sh [HOST]     HOST defaults to the sanitizer build's demo host
#   RUNS=40 TIMEOUT=60 PAGE=directory
#
# Prints one line per launch (its number, its exit status, its seconds) and then the counts; exits
# with 1 when any launch hung or failed.
set -uo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
host=${1:-build/asan/host/kinora-demo-host}
runs=${RUNS:-40}
limit=${TIMEOUT:-60}
page=${PAGE:-directory}
[[ -x "$host" ]] || { echo "no demo host at $host" >&2; exit 2; }

export QT_MEDIA_BACKEND=ffmpeg
# Leaks are not what this counts (and the graphics drivers' show up under no library's name).
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT

hung=0
failed=0
for run in $(seq 1 "$runs"); do
    start=$(date +%s.%N)
    # timeout signals the launch's whole process group, so a child that libdbus forked goes too.
    env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR \
        timeout -k 5 "$limit" "$host" --api-key demo-key --user-id launch-loop \
        --base-url http://127.0.0.1:9 --start-page "$page" --exit-on-first-frame \
        >"$log/out" 2>"$log/err"
    status=$?
    seconds=$(echo "$(date +%s.%N) - $start" | bc)
    printf 'launch %2d: status %3d, %5.1f s\n' "$run" "$status" "$seconds"
    if [[ $status -eq 124 || $status -eq 137 ]]; then
        hung=$((hung + 1))
    elif [[ $status -ne 0 ]]; then
        failed=$((failed + 1))
        tail -n 20 "$log/err"
    fi
done
echo "$runs launches: $hung hung, $failed failed"
[[ $hung -eq 0 && $failed -eq 0 ]]
