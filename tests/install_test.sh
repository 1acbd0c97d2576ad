#!/bin/sh
# Installs the build into a temporary prefix and runs the installed program on the installed
# example, through the emulator of a cross build if one is given; its output must be the worked
# example's, byte for byte.
#
# Usage: install_test.sh BUILD_DIR EXPECTED_STDOUT [EMULATOR...]
set -u
build=$1
expected=$2
shift 2
prefix=$(mktemp -d) || exit 1
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null || exit 1
for f in bin/pontozas share/man/man1/pontozas.1.gz share/man/hu/man1/pontozas.1.gz \
    share/doc/pontozas/README.md \
    share/doc/pontozas/copyright share/doc/pontozas/changelog.gz \
    share/doc/pontozas/examples/t2.txt; do
    if [ ! -f "$prefix/$f" ]; then
        echo "not installed: $f"
        exit 1
    fi
done
cd "$prefix/share/doc/pontozas/examples" || exit 1
"$@" "$prefix/bin/pontozas" >"$prefix/stdout" || exit 1
if ! cmp -s "$expected" "$prefix/stdout"; then
    echo "the installed program's output differs (expected, then actual):"
    diff "$expected" "$prefix/stdout"
    exit 1
fi
