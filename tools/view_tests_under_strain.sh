#!/usr/bin/env bash
# Runs the view tests the ways a slow, busy or oddly ordered machine would: shuffled and repeated,
# on one core, beside a load of twice the cores, and with the platform's frame timer firing as on a
# real screen (the tests' own default has it never fire, so that frames come only from the
# harness). Each way runs
# the whole view test binary once; the script stops at the first way that fails.
#
#   tools/view_tests_under_strain.sh [BUILD_DIR]     (default build/asan)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/asan}
tests="$build/tests/qt/views/kinora_view_tests"
[[ -x "$tests" ]] || { echo "no $tests: build first (cmake --build --preset asan)" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:abort_on_error=1

run() {
    local way=$1
    shift
    local log
    log=$(mktemp)
    local started=$SECONDS
    if "$@" >"$log" 2>&1; then
        echo "passed: $way ($((SECONDS - started)) s)"
        rm -f "$log"
    else
        grep -E '^\[  FAILED  \]|Failure|runtime error' "$log" | head -20 >&2
        echo "FAILED: $way (log: $log)" >&2
        exit 1
    fi
}

load_pids=()
stop_load() {
    ((${#load_pids[@]})) && kill "${load_pids[@]}" 2>/dev/null || true
    load_pids=()
}
trap stop_load EXIT

run "shuffled, three rounds" "$tests" --gtest_shuffle --gtest_repeat=3
run "one core" taskset -c 0 "$tests"
run "with the platform's frame timer at 5 ms" env QT_QPA_UPDATE_IDLE_TIME=5 "$tests"
for ((i = 0; i < 2 * $(nproc); ++i)); do
    # A busy loop per job, ended by the trap; it can outlive nothing but this script.
    (while :; do :; done) &
    load_pids+=($!)
done
run "beside a load of $((2 * $(nproc))) busy jobs, shuffled" "$tests" --gtest_shuffle
stop_load
