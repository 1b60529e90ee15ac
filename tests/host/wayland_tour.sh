#!/usr/bin/env bash
# The demo host on a Wayland compositor, as on a Debian phone: a headless weston, Qt's Wayland
# platform, and one assessment walked by touch against a sample backend of its own.
#
#   tests/host/wayland_tour.sh HOST BACKEND [SHOT_DIR]
#
# Exits 77 (skipped) where weston or Qt's Wayland plug-in is not installed.
set -euo pipefail
host=$1
backend=$2
shots=${3:-}

if ! command -v weston >/dev/null; then
    echo "skipped: weston is not installed (apt-get install weston qt6-wayland)"
    exit 77
fi
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
if ! compgen -G "$plugins/platforms/libqwayland-*.so" >/dev/null; then
    echo "skipped: Qt's Wayland platform is not installed (apt-get install qt6-wayland)"
    exit 77
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

shots=${shots:-$work/shots}
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=kinora-wayland --width=1280 --height=1024 --idle-time=0 \
    >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
    [[ -S $XDG_RUNTIME_DIR/kinora-wayland ]] && break
    sleep 0.1
done
if [[ ! -S $XDG_RUNTIME_DIR/kinora-wayland ]]; then
    echo "weston did not start:"; cat "$work/weston.log"; exit 1
fi

"$backend" --host 127.0.0.1 --port 0 --db "$work/tour.db" --api-key tour-key >"$work/backend.log" 2>&1 &
pids+=($!)
url=
for _ in $(seq 1 100); do
    url=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$work/backend.log" | head -n 1 || true)
    [[ -n $url ]] && break
    sleep 0.1
done
if [[ -z $url ]]; then
    echo "the sample backend did not start:"; cat "$work/backend.log"; exit 1
fi

rm -rf "$shots"
started=$(date +%s%N)
# A headless weston has no seat, and Qt 6.4's Wayland text input then dereferences the missing
# input device as the first text is laid out (QWaylandInputDevice::textInput): no input method.
# Qt 6.4's threaded render loop on Wayland now and then begins a frame on a swap chain that the
# quit has released (a crash in QRhi::beginFrame on the render thread): one thread renders here.
WAYLAND_DISPLAY=kinora-wayland QT_QPA_PLATFORM=wayland QT_IM_MODULE=none QSG_RENDER_LOOP=basic "$host" \
    --api-key tour-key --user-id wayland-walker --base-url "$url" --start-page assessments \
    --screenshots "$shots" --tour "see:~0/10 complete,touch:~Toe Touch,touch:~Input score,touch:~Mid-shin,\
touch:~Confirm,see:~Complete,shot:wayland-complete,touch:~See all,see:~1/10 complete,shot:wayland-list,\
swipe:assessments-list-view,wait:1500,shot:wayland-list-swiped,quit"
echo "tour on Wayland: $(( ($(date +%s%N) - started) / 1000000 )) ms; pictures in $shots"
for shot in wayland-complete wayland-list wayland-list-swiped; do
    [[ -s $shots/$shot.png ]] || { echo "no $shot.png"; exit 1; }
done
