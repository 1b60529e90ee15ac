#!/usr/bin/env bash
# Starts the demo host with a session bus that accepts connections and never answers, and checks
# that the first frame still shows within the limit each time: the host must see that the bus is
# silent and start without it, instead of waiting on it in the accessibility bridge for ever.
# Runs under a virtual display of its own when there is none (the bridge runs on xcb).
#
#   tools/silent_bus_check.sh [HOST]     HOST defaults to the sanitizer build's demo host
#   RUNS=3 LIMIT=5 (seconds from launch to the first frame)
#
# Then, where dbus-run-session exists, one launch on a live bus must keep it (the bridge needs it).
# Prints one line per launch and exits with 1 when any launch showed no frame in time.
set -uo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
host=${1:-build/asan/host/kinora-demo-host}
runs=${RUNS:-3}
limit=${LIMIT:-5}
[[ -x "$host" ]] || { echo "no demo host at $host" >&2; exit 2; }

export QT_MEDIA_BACKEND=ffmpeg QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
dir=$(mktemp -d)
# The silent bus: it accepts every connection, keeps it and reads nothing.
python3 -c '
import socket, sys
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
listener.bind(sys.argv[1])
listener.listen(16)
held = []
while True:
    held.append(listener.accept()[0])
' "$dir/bus" &
bus=$!
trap 'kill "$bus" 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 1 50); do [[ -S "$dir/bus" ]] && break; sleep 0.1; done
[[ -S "$dir/bus" ]] || { echo "the silent bus did not start" >&2; exit 2; }

late=0
for run in $(seq 1 "$runs"); do
    start=$(date +%s.%N)
    DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/bus" timeout -k 2 "$limit" "$host" --api-key demo-key \
        --user-id silent-bus --base-url http://127.0.0.1:9 --start-page directory --exit-on-first-frame \
        >"$dir/out" 2>"$dir/err"
    status=$?
    seconds=$(echo "$(date +%s.%N) - $start" | bc)
    printf 'launch %d: status %3d, %4.1f s\n' "$run" "$status" "$seconds"
    if [[ $status -ne 0 ]]; then
        late=$((late + 1))
        tail -n 5 "$dir/err"
    fi
done
echo "$runs launches with a silent session bus: $late without a frame within $limit s"

kept=ok
if command -v dbus-run-session >/dev/null; then
    dbus-run-session -- timeout -k 2 "$limit" "$host" --api-key demo-key --user-id live-bus \
        --base-url http://127.0.0.1:9 --start-page directory --exit-on-first-frame >"$dir/out" 2>"$dir/err"
    status=$?
    if [[ $status -ne 0 ]] || grep -q "does not answer" "$dir/err"; then
        kept=lost
        tail -n 5 "$dir/err"
    fi
    echo "a live session bus: status $status, $kept"
fi
[[ $late -eq 0 && $kept == ok ]]
