#!/usr/bin/env bash
# Installs the module's run-time Debian packages (the library, the demo host and the sample
# backend, as dpkg-buildpackage -b wrote them into FOLDER) into a fresh Debian 12 (minbase) made
# with debootstrap, then runs the sample backend and the demo host there under Xvfb and copies
# their screenshots out. Shows what the packages pull in on a machine that has nothing. Needs root
# and Debian's mirror.
#   tools/try_deb_on_fresh_debian.sh .. [root-dir] [out-dir]
set -euo pipefail
folder=$(realpath "$1")
root=${2:-/var/tmp/kinora-fresh-bookworm}
out=${3:-out/fresh-debian}
debs=()
for package in libkinora-module0.1 kinora-demo-host kinora-sample-backend; do
    deb=$(ls "$folder/${package}"_*.deb 2>/dev/null | head -n 1)
    [[ -n "$deb" ]] || { echo "no $package package in $folder" >&2; exit 1; }
    debs+=("$deb")
done
command -v debootstrap >/dev/null || apt-get install -y debootstrap
[[ -d "$root/etc" ]] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
cp /etc/resolv.conf "$root/etc/resolv.conf"
mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
trap 'umount "$root/proc" 2>/dev/null || true' EXIT
rm -rf "$root/tmp/kinora-debs" && mkdir -p "$root/tmp/kinora-debs"
cp "${debs[@]}" "$root/tmp/kinora-debs/"
chroot "$root" bash -c 'apt-get update -qq && apt-get install -y /tmp/kinora-debs/*.deb xvfb xauth' \
    | grep -E 'newly installed|Need to get|After this operation'
cat >"$root/tmp/try.sh" <<'INNER'
set -eu
cd /tmp && rm -rf shots
kinora-demo-host --version
kinora-sample-backend --port 8799 --db /tmp/demo.db >/tmp/backend.log 2>&1 &
trap 'kill $!' EXIT
sleep 2
QT_MEDIA_BACKEND=ffmpeg xvfb-run -a -s "-screen 0 1280x1024x24" kinora-demo-host \
    --api-key demo-key --user-id demo-user --base-url http://127.0.0.1:8799 \
    --start-page assessments --screenshots /tmp/shots --exit-after 60 \
    --tour "see:~Overhead Squat,wait:1500,shot:list,tap:~Overhead Squat,wait:2000,shot:preview,quit" \
    2>&1 | grep '^tour:' || true
INNER
chroot "$root" bash /tmp/try.sh
mkdir -p "$out" && cp "$root"/tmp/shots/*.png "$out"/
echo "screenshots: $out"
