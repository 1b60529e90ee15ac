# Shared by the whole-process benchmarks (source it): a sample backend of their own on loopback,
# and the median of a column of numbers.

# start_sample_backend <build dir> <work dir> [backend flags…]: starts the backend with its
# database in the work dir and waits until it listens; sets `backend_pid` and `url`. The caller
# stops it with stop_sample_backend when done.
start_sample_backend() {
    local build=$1 work=$2
    shift 2
    "$build/backend/kinora-sample-backend" --host 127.0.0.1 --port 0 --db "$work/backend.db" "$@" \
        >"$work/backend.out" 2>"$work/backend.err" &
    backend_pid=$!
    for _ in $(seq 1 100); do
        grep -q '^listening on ' "$work/backend.out" 2>/dev/null && break
        sleep 0.1
    done
    url=$(sed -n 's/^listening on //p' "$work/backend.out")
    [[ -n $url ]] || { echo "the sample backend did not start:" >&2; cat "$work/backend.err" >&2; exit 1; }
}

# stop_sample_backend: stops the backend that start_sample_backend started, if it runs.
stop_sample_backend() {
    if [[ -n ${backend_pid:-} ]]; then
        kill "$backend_pid" 2>/dev/null && wait "$backend_pid" 2>/dev/null
        backend_pid=
    fi
    return 0
}

# The median of the numbers on standard input, one a line.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# require_programs PROGRAM...: exits with a message unless every program is built.
require_programs() {
    local program
    for program in "$@"; do
        [[ -x $program ]] || { echo "missing $program: build the bench preset first" >&2; exit 1; }
    done
}

# on_a_display "$@": without a display, runs the calling script again under a virtual one.
on_a_display() {
    [[ -n ${DISPLAY:-} ]] || exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
}
