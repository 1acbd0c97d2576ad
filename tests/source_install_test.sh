#!/bin/sh
# Runs the README's install-from-source commands on a copy of the sources: the run workflow,
# then the install test on the build it made, which installs it with the README's command.
#
# Usage: source_install_test.sh SOURCE_DIR EXPECTED_STDOUT
set -u
source=$1
expected=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$work" -xf - || exit 1
cd "$work" || exit 1
cmake --workflow --preset run >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
sh tests/install_test.sh build/release "$expected" OFF
