#!/bin/sh
# Installs the build into a temporary prefix as the README does, with
# `cmake --install BUILD_DIR --strip --prefix PREFIX`, checks that exactly the documented files
# are installed (with the browser page if PAGE is ON), and runs the installed checker, program
# and results sheet on the installed example, through the emulator of a cross build if one is
# given; the program's and the sheet's output must be the worked example's, byte for byte.
#
# Usage: install_test.sh BUILD_DIR EXPECTED_STDOUT PAGE [EMULATOR...]
set -u
build=$1
expected=$2
page=$3
shift 3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --strip --prefix "$prefix" >/dev/null || exit 1
(cd "$prefix" && find . -type f | LC_ALL=C sort) >"$work/files"
cat >"$work/expected" <<'LIST'
./bin/pontozas
./bin/pontozas-ellenor
./bin/pontozas-eredmeny
./share/doc/pontozas/README.md
./share/doc/pontozas/changelog.gz
./share/doc/pontozas/copyright
./share/doc/pontozas/examples/t2.txt
./share/man/hu/man1/pontozas-ellenor.1.gz
./share/man/hu/man1/pontozas-eredmeny.1.gz
./share/man/hu/man1/pontozas.1.gz
./share/man/man1/pontozas-ellenor.1.gz
./share/man/man1/pontozas-eredmeny.1.gz
./share/man/man1/pontozas.1.gz
LIST
if [ "$page" = ON ]; then
    echo ./share/pontozas/pontozas.html >>"$work/expected"
fi
if ! diff "$work/expected" "$work/files"; then
    echo "other files are installed (expected, then actual)"
    exit 1
fi
cd "$prefix/share/doc/pontozas/examples" || exit 1
"$@" "$prefix/bin/pontozas-ellenor" >/dev/null || {
    echo "the installed checker finds something in the installed example"
    exit 1
}
"$@" "$prefix/bin/pontozas" >"$work/stdout" || exit 1
if ! cmp -s "$expected" "$work/stdout"; then
    echo "the installed program's output differs (expected, then actual):"
    diff "$expected" "$work/stdout"
    exit 1
fi
sheet=$(dirname "$expected")/../../eredmeny/worked-example/stdout
"$@" "$prefix/bin/pontozas-eredmeny" >"$work/sheet" || exit 1
if ! cmp -s "$sheet" "$work/sheet"; then
    echo "the installed results sheet differs (expected, then actual):"
    diff "$sheet" "$work/sheet"
    exit 1
fi
