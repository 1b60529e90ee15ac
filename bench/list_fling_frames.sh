#!/usr/bin/env bash
# Frame times while flinging the ready-made workouts' grid of 200 templates in the demo host,
# against the sample backend. The host's tour flings the list several times and writes the
# intervals between swapped frames of the 2 s after each fling; this prints their median and
# worst. Run from the repository root after a build (default build/bench; give another build
# folder as the first argument).
set -euo pipefail
build=${1:-build/bench}
flings=${FLINGS:-6}
out=$(mktemp -d)
trap 'kill "$backend_pid" 2>/dev/null || true; rm -rf "$out"' EXIT

"$build/backend/kinora-sample-backend" --host 127.0.0.1 --port 0 --db "$out/bench.db" --api-key bench-key \
    --templates 200 >"$out/backend.log" 2>&1 &
backend_pid=$!
for _ in $(seq 1 100); do
    url=$(sed -n 's/^listening on //p' "$out/backend.log")
    [[ -n "$url" ]] && break
    sleep 0.1
done
[[ -n "${url:-}" ]] || { echo "the sample backend did not start" >&2; exit 1; }

tour="see:~Your Sessions,wait:1500"
for _ in $(seq 1 "$flings"); do tour+=",fling:workouts-section,wait:2200"; done
tour+=",quit"
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/host/kinora-demo-host" --base-url "$url" --api-key bench-key \
    --user-id bench --start-page minis --screenshots "$out" --tour "$tour" >/dev/null

python3 - "$out/frame-times.txt" <<'PY'
import statistics, sys
times = [float(line) for line in open(sys.argv[1]) if line.strip()]
print(f"frames: {len(times)}  median: {statistics.median(times):.1f} ms  "
      f"95th: {sorted(times)[int(len(times) * 0.95)]:.1f} ms  worst: {max(times):.1f} ms")
PY
