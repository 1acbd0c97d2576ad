#!/bin/sh
# Runs the README's install-from-source commands on a copy of the sources, into a temporary
# prefix, and checks what they install: every file, and the installed program on the installed
# example, whose output must be the worked example's.
#
# Usage: source_install_test.sh SOURCE_DIR EXPECTED_STDOUT
set -u
source=$1
expected=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
mkdir "$work/src" || exit 1
tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/src" -xf - || exit 1
cd "$work/src" || exit 1

# The README's commands, word for word but for the prefix.
cmake --workflow --preset run >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
cmake --install build/release --strip --prefix "$work/prefix" >>"$work/log" 2>&1 ||
    { cat "$work/log"; exit 1; }

(cd "$work/prefix" && find . -type f | LC_ALL=C sort) >"$work/files"
cat >"$work/expected-files" <<'LIST'
./bin/pontozas
./share/doc/pontozas/README.md
./share/doc/pontozas/changelog.gz
./share/doc/pontozas/copyright
./share/doc/pontozas/examples/t2.txt
./share/man/hu/man1/pontozas.1.gz
./share/man/man1/pontozas.1.gz
LIST
diff "$work/expected-files" "$work/files" || { echo "other files are installed"; exit 1; }
cd "$work/prefix/share/doc/pontozas/examples" || exit 1
"$work/prefix/bin/pontozas" >"$work/stdout" || exit 1
cmp -s "$expected" "$work/stdout" || { echo "the installed program wrote:"; cat "$work/stdout"; exit 1; }
