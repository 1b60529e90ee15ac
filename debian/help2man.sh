#!/bin/sh
# Writes a program's manual page from its --help: help2man.sh PROGRAM SUMMARY OUTPUT
# The program runs from the staging tree, offscreen, with a throw-away home, so it neither needs a
# display nor touches the builder's home.
set -eu
program=$1 summary=$2 output=$3
version=$(dpkg-parsechangelog -S Version)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# A cross build's program runs under the emulator KINORA_EMULATOR names, through a wrapper of the
# program's own name (help2man names the page after what it runs).
if [ -n "${KINORA_EMULATOR:-}" ]; then
    wrapper=$home/bin/$(basename "$program")
    mkdir -p "$home/bin"
    printf '#!/bin/sh\nexec %s %s "$@"\n' "$KINORA_EMULATOR" "$(realpath "$program")" >"$wrapper"
    chmod +x "$wrapper"
    program=$wrapper
fi
HOME=$home QT_QPA_PLATFORM=offscreen help2man --no-info --no-discard-stderr \
    --name "$summary" --version-string "$version" --output "$output" "$program"
