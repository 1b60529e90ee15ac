#!/bin/sh
# Writes a program's manual page from its --help: help2man.sh PROGRAM SUMMARY OUTPUT
# The program runs from the staging tree, offscreen, with a throw-away home, so it neither needs a
# display nor touches the builder's home.
set -eu
program=$1 summary=$2 output=$3
version=$(dpkg-parsechangelog -S Version)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home QT_QPA_PLATFORM=offscreen help2man --no-info --no-discard-stderr \
    --name "$summary" --version-string "$version" --output "$output" "$program"
