#!/usr/bin/env bash
# Start to first frame: the demo host (module with the empty-keys page) against a bare Qt Quick
# window, both quitting on their first frame. Run from the repository root after
# `cmake --preset bench && cmake --build --preset bench`. Uses hyperfine when installed.
set -euo pipefail
build=${1:-build/bench}
host="$build/host/kinora-demo-host --exit-on-first-frame"
bare="$build/bench/kinora_bare_quick_window"
run() {
    if command -v hyperfine >/dev/null; then
        hyperfine --warmup 3 --runs "${RUNS:-20}" --export-json "$build/first_frame.json" "$bare" "$host"
    else
        for cmd in "$bare" "$host"; do
            start=$(date +%s%N)
            for _ in $(seq 1 "${RUNS:-20}"); do $cmd >/dev/null 2>&1; done
            echo "$cmd: $(( ($(date +%s%N) - start) / ${RUNS:-20} / 1000000 )) ms per start"
        done
    fi
}
if [[ -z "${DISPLAY:-}" ]]; then
    export -f run
    export build host bare
    xvfb-run -a bash -c run
else
    run
fi
