#!/usr/bin/env bash
# The module's media and API path against a hostile server on loopback: what a 1 GiB answer
# costs (bytes the server sent, peak memory) and the event loop's longest stall while a video
# is announced at 1 GiB and dripped at 100 bytes a second.
# Cases can be picked by name: bench/hostile_media.sh BUILD video-chunked
#
#     bench/hostile_media.sh [BUILD]        (default build/bench)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/bench}
tool="$build/bench/kinora_hostile_media_bench"
[[ -x $tool ]] || { echo "build $tool first (cmake --build --preset bench --target kinora_hostile_media_bench)" >&2; exit 1; }
work=$(mktemp -d)
trap 'kill "$server_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
python3 "$here/hostile_media_server.py" "$work/port" "$work/server.log" &
server_pid=$!
for _ in $(seq 1 50); do [[ -s $work/port ]] && break; sleep 0.1; done
origin="http://127.0.0.1:$(cat "$work/port")"
export QT_QPA_PLATFORM=offscreen XDG_CACHE_HOME="$work/cache"

only=("${@:2}")
run() {
    local name=$1
    shift
    if ((${#only[@]})) && [[ ! " ${only[*]} " == *" $name "* ]]; then return; fi
    echo "== $name"
    "$tool" "$@" 2>"$work/$name.err" | sed 's/^/   /'
    sleep 1.5  # the server notes the closed connection
}
run api-announced api "$origin/huge" 20
run api-chunked api "$origin/chunked" 20
run video-chunked video "$origin/chunked.mp4" 30
run video-slow-huge video "$origin/slow.mp4" 60
echo "== what the server sent"
sed 's/^/   /' "$work/server.log"
