# Sourced by the scripts that run the sample backend.
# start_sample_backend LOG SECONDS COMMAND...: starts COMMAND (the backend and its flags) in the
# background with its output in LOG, waits up to SECONDS for its "listening on" line and sets
# backend_pid and backend_url. A backend that exits before that ends the script with its output.
start_sample_backend() {
    local log=$1 seconds=$2
    shift 2
    "$@" >"$log" 2>&1 &
    backend_pid=$!
    for _ in $(seq 1 $((seconds * 10))); do
        grep -q "listening on" "$log" && break
        kill -0 "$backend_pid" 2>/dev/null || { cat "$log"; exit 1; }
        sleep 0.1
    done
    backend_url=$(grep -o 'http://[^ ]*' "$log" | head -n 1)
}
