#!/usr/bin/env bash
# A workout played with the network gone half-way: the demo host against the sample backend
# through a loopback relay (tools/loopback_relay.py, answers slowed to RATE bytes a second so that
# the fetching can be seen), which is stopped at the start of move CUT_AT of the session (default
# 4), or with CUT_AT=0 on the overview while it is still getting ready.
#
# The host opens "Full Body Express" (9 exercises, 17 moves), takes a shot of the overview while
# it gets ready offline and one once it is ready, starts the session, stays SECONDS_PER_MOVE on
# every move (its name and tips clips play) and taps Next, the relay going down on the way, and
# takes a shot of the move after the cut (offline-move; the last move when cut on the overview,
# and there of the overview after the cut, overview-cut) and of the complete screen. Kept in OUT (default out/offline-demo): the PNGs, the audio
# log of the whole session (audio.log), the tour's own lines (tour.log), and a summary of the plays
# by clip (plays.txt).
#
# Run from the repository root after a build (default build/asan; give another folder first):
#   tools/offline_session_demo.sh [build-dir]
set -euo pipefail
build=${1:-build/asan}
out=${OUT:-out/offline-demo}
rate=${RATE:-40000}
cut_at=${CUT_AT:-4}
per_move=${SECONDS_PER_MOVE:-4}
moves=17
here=$(cd "$(dirname "$0")" && pwd)
host="$build/host/kinora-demo-host"
backend="$build/backend/kinora-sample-backend"
for program in "$host" "$backend"; do
    [[ -x $program ]] || { echo "missing $program: build first" >&2; exit 1; }
done
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
export XDG_CACHE_HOME="$work/cache"  # an empty media cache: everything comes through the relay
relay_pid=
backend_pid=
cleanup() {
    for pid in $relay_pid $backend_pid; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$out" "$work/shots"
rm -f "$out"/*.png "$out"/*.log "$out"/plays.txt

# The relay needs the backend's port, the backend the relay's (its media URLs point there).
backend_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 "$here/loopback_relay.py" "$backend_port" --rate "$rate" >"$work/relay.out" &
relay_pid=$!
for _ in $(seq 1 50); do grep -q '^listening on ' "$work/relay.out" 2>/dev/null && break; sleep 0.1; done
url=$(sed -n 's/^listening on //p' "$work/relay.out")
[[ -n $url ]] || { echo "the relay did not start" >&2; exit 1; }
"$backend" --host 127.0.0.1 --port "$backend_port" --public-url "$url" --db "$work/backend.db" --api-key demo-key \
    >"$work/backend.out" 2>"$work/backend.err" &
backend_pid=$!
for _ in $(seq 1 100); do grep -q '^listening on ' "$work/backend.out" 2>/dev/null && break; sleep 0.1; done

tour="see:~Your Sessions,tap:~Full Body Express,see:~GET STARTED,wait:1500,shot:overview-fetching,"
if ((cut_at == 0)); then
    tour+="inspect:network-cut,wait:1500,shot:overview-cut,tap:~GET STARTED"
else
    tour+="see:~Ready offline,wait:500,shot:overview-ready,tap:~GET STARTED"
fi
# The move shot after the cut: the next one, or the last (never fetched) when cut on the overview.
shot_at=$((cut_at + 1))
((cut_at == 0)) && shot_at=$moves
for move in $(seq 1 "$moves"); do
    ((move == cut_at)) && tour+=",inspect:network-cut"
    label="Move $move of $moves"
    ((move == moves)) && label="Last move"
    tour+=",see:~$label,see:workout-exercise-view,wait:$((per_move * 1000))"
    ((move == shot_at)) && tour+=",shot:offline-move"
    tour+=",tap:~Next"
done
tour+=",see:workout-complete-view,wait:1500,shot:complete,quit"

"$host" --api-key demo-key --user-id offline-demo --base-url "$url" --start-page minis \
    --categories '[{"name":"Strength","tags":["strength"]}]' --log-audio --screenshots "$work/shots" \
    --tour "$tour" >/dev/null 2>"$work/host.err" &
host_pid=$!
# The network goes when the tour reaches the cut: the relay stops, its connections close.
while kill -0 "$host_pid" 2>/dev/null; do
    if [[ -f $work/shots/network-cut.json && -n $relay_pid ]]; then
        kill "$relay_pid"
        wait "$relay_pid" 2>/dev/null || true
        relay_pid=
        echo "network cut at move $cut_at (0: on the overview)" >&2
        touch "$work/shots/network-cut.done"
    fi
    sleep 0.2
done
status=0
wait "$host_pid" || status=$?

cp "$work"/shots/{overview-fetching,overview-ready,overview-cut,offline-move,complete}.png "$out"/ 2>/dev/null || true
# A tour that could not go on leaves the window as it was (screen-*.png) and says why.
((status == 0)) || { cp "$work"/shots/screen-*.png "$out"/ 2>/dev/null || true; cp "$work/host.err" "$out/host.err"; }
grep -a '^audio ' "$work/host.err" >"$out/audio.log" || true
grep -a '^tour: ' "$work/host.err" >"$out/tour.log" || true
# Plays by clip (the URL's last two path segments, e.g. names/squat.mp3).
awk '$4 == "play" { n = split($5, p, "/"); print p[n - 1] "/" p[n] }' "$out/audio.log" | sort | uniq -c |
    sort -k2 >"$out/plays.txt"
echo "host exited $status; in $out:" >&2
ls "$out" >&2
exit "$status"
