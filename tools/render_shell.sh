#!/usr/bin/env bash
# Renders the module's shell under a virtual display into build/<preset>/screens: the empty-keys
# page (no configuration sent) and a start page in a host colour scheme.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
host="$build/host/kinora-demo-host"
out="$build/screens"
rm -rf "$out"
export QT_MEDIA_BACKEND=ffmpeg
# Over the stdio relay nobody sends a configuration, so the module stays on its empty-keys page.
sleep 4 | xvfb-run -a "$host" --stdio --screenshots "$out/empty-keys" --exit-after 3 >/dev/null
xvfb-run -a "$host" --api-key demo-key --user-id demo-user --base-url "${KINORA_BASE_URL:-http://127.0.0.1:8787}" \
    --start-page "${KINORA_START_PAGE:-assessments}" --primary-color "#112233" \
    --colors '{"assessments":"#7A1FA2","prescriptions":"#00897B","kinora_navy":"#0D47A1"}' \
    --screenshots "$out/host-colours" --exit-after "${KINORA_RUN_SECONDS:-6}" >/dev/null
find "$out" -name '*.png' | sort
