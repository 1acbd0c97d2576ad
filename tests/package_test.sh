#!/bin/sh
# Makes the packages into DIR, then checks them there. Never installs them: the .deb is only
# unpacked.
#
# Usage: package_test.sh CHECK DIR [ARG...]
#   make DIR CPACK CONFIG  the packages, made afresh by the cpack program with its CONFIG file
#   lintian DIR           lintian finds no error and no warning in the .deb (skips without lintian)
#   policy DIR            the .deb's files, owners, modes, control fields and checksums
#   example DIR EXPECTED [EMULATOR...]
#                         the unpacked program on the unpacked example writes EXPECTED, run by the
#                         emulator of a cross build if one is given
#   manpage DIR TEST      the unpacked manual pages, English and Hungarian, pass TEST, the manual
#                         page test
#   tarball DIR BUILD     the tarball holds what `cmake --install BUILD --strip` installs
#   zip DIR EXPECTED EMULATOR...
#                         the Windows zip holds the programs, the browser page, the example
#                         and the text files README.txt, LICENSE.txt and the guides
#                         pontozas.txt and pontozas-hu.txt, each as Notepad shows it right and
#                         the guides written for Windows; and the program run by EMULATOR on
#                         the example writes EXPECTED with CR LF line ends
set -u
check=$1
dir=$2
arg=${3:-}
if [ "$check" = make ]; then
    rm -rf "$dir" && exec "$arg" --config "$4" -B "$dir"
fi
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() {
    echo "$@"
    exit 1
}
if [ "$check" = zip ]; then
    shift 3
    zip=$(ls "$dir"/pontozas-*-win64.zip) || exit 1
    top=$(basename "$zip" .zip)
    (cd "$work" && cmake -E tar xf "$zip") || exit 1
    (cd "$work/$top" && find . -type f | LC_ALL=C sort) >"$work/files"
    printf '%s\n' ./LICENSE.txt ./README.txt ./examples/t2.txt ./pontozas-ellenor.exe \
        ./pontozas-eredmeny.exe ./pontozas-hu.txt ./pontozas.exe ./pontozas.html ./pontozas.txt |
        diff - "$work/files" || fail "the zip holds other files than these under $top"
    # Notepad of every Windows version shows them right: UTF-8 with a byte-order mark, CR LF,
    # and lines of at most 78 characters (UTF-8 continuation bytes left out to count them).
    for text in LICENSE.txt README.txt pontozas-hu.txt pontozas.txt; do
        file=$work/$top/$text
        [ "$(od -An -tx1 -N3 "$file" | tr -d ' ')" = efbbbf ] ||
            fail "$text does not start with a UTF-8 byte-order mark"
        awk '!/\r$/ { bad = 1 } END { exit bad }' "$file" ||
            fail "$text has lines that do not end with CR LF"
        LC_ALL=C tr -d '\200-\277\r' <"$file" | awk 'NR > 1 && length > 78 { bad = 1 }
            NR == 1 && length > 79 { bad = 1 } END { exit bad }' ||
            fail "$text has lines longer than 78 characters"
    done
    # The guides are written for Windows: no manual page header, no hyphens that a
    # terminal's rendering splits words with, no Unix command to mend the file.
    for guide in pontozas.txt pontozas-hu.txt; do
        file=$work/$top/$guide
        ! grep -q 'PONTOZAS(1)' "$file" || fail "$guide holds a manual page header"
        ! grep -q "$(printf '\342\200\220')" "$file" || fail "$guide holds U+2010 hyphens"
        ! grep -qw 'sed' "$file" || fail "$guide tells the reader to run sed"
        grep -q 'pontozas-ellenor --fix fixed.txt' "$file" ||
            fail "$guide does not show the checker's mending"
        grep -q 'pontozas.html' "$file" || fail "$guide does not name the browser page"
        grep -q 'pontozas-eredmeny --names' "$file" || fail "$guide does not show the results sheet"
    done
    awk '{ printf "%s\r\n", $0 }' "$arg" >"$work/expected"
    (cd "$work/$top/examples" && "$@" ../pontozas.exe >"$work/stdout") || fail "the program failed"
    cmp -s "$work/expected" "$work/stdout" || fail "the program wrote: $(cat "$work/stdout")"
    (cd "$work/$top/examples" && "$@" ../pontozas-ellenor.exe >"$work/stdout") ||
        fail "the checker found something in the example: $(cat "$work/stdout")"
    (cd "$work/$top/examples" && "$@" ../pontozas-eredmeny.exe >"$work/stdout") ||
        fail "the results sheet failed on the example: $(cat "$work/stdout")"
    exit 0
fi
if [ "$check" = tarball ]; then
    tarball=$(ls "$dir"/pontozas-*-Linux-*.tar.gz) || exit 1
else
    deb=$(ls "$dir"/pontozas_*.deb) || exit 1
fi

case $check in
lintian)
    if ! command -v lintian >/dev/null 2>&1; then
        echo "skipped: lintian is not installed"
        exit 77
    fi
    # lintian warns on standard error when it runs as root; its findings go to standard output.
    lintian --fail-on error,warning "$deb" 2>"$work/stderr" || fail "lintian exited with $?"
    ;;
policy)
    dpkg-deb -c "$deb" | awk '{ print $6, $1, $2 }' >"$work/contents" || exit 1
    cat >"$work/expected" <<'LIST'
./usr/ drwxr-xr-x root/root
./usr/bin/ drwxr-xr-x root/root
./usr/bin/pontozas -rwxr-xr-x root/root
./usr/bin/pontozas-ellenor -rwxr-xr-x root/root
./usr/bin/pontozas-eredmeny -rwxr-xr-x root/root
./usr/share/ drwxr-xr-x root/root
./usr/share/doc/ drwxr-xr-x root/root
./usr/share/doc/pontozas/ drwxr-xr-x root/root
./usr/share/doc/pontozas/README.md -rw-r--r-- root/root
./usr/share/doc/pontozas/changelog.gz -rw-r--r-- root/root
./usr/share/doc/pontozas/copyright -rw-r--r-- root/root
./usr/share/doc/pontozas/examples/ drwxr-xr-x root/root
./usr/share/doc/pontozas/examples/t2.txt -rw-r--r-- root/root
./usr/share/man/ drwxr-xr-x root/root
./usr/share/man/hu/ drwxr-xr-x root/root
./usr/share/man/hu/man1/ drwxr-xr-x root/root
./usr/share/man/hu/man1/pontozas-ellenor.1.gz -rw-r--r-- root/root
./usr/share/man/hu/man1/pontozas-eredmeny.1.gz -rw-r--r-- root/root
./usr/share/man/hu/man1/pontozas.1.gz -rw-r--r-- root/root
./usr/share/man/man1/ drwxr-xr-x root/root
./usr/share/man/man1/pontozas-ellenor.1.gz -rw-r--r-- root/root
./usr/share/man/man1/pontozas-eredmeny.1.gz -rw-r--r-- root/root
./usr/share/man/man1/pontozas.1.gz -rw-r--r-- root/root
./usr/share/pontozas/ drwxr-xr-x root/root
./usr/share/pontozas/pontozas.html -rw-r--r-- root/root
LIST
    LC_ALL=C sort "$work/contents" | diff "$work/expected" - || fail "the package holds other files"
    [ "$(dpkg-deb -f "$deb" Section Priority)" = "Section: utils
Priority: optional" ] || fail "Section or Priority is wrong"
    dpkg-deb -f "$deb" Depends | grep -q '^libc6 (>= ' || fail "Depends does not name libc6"
    dpkg-deb -x "$deb" "$work/root" && dpkg-deb -e "$deb" "$work/control" || exit 1
    (cd "$work/root" && md5sum --quiet -c "$work/control/md5sums") || fail "md5sums do not match"
    for program in pontozas pontozas-ellenor pontozas-eredmeny; do
        file "$work/root/usr/bin/$program" | grep -q ', stripped' || fail "$program is not stripped"
    done
    # gzip -9n: no file name and no time in the header, so rebuilding gives the same bytes.
    for gz in usr/share/man/man1/pontozas.1.gz usr/share/man/hu/man1/pontozas.1.gz \
        usr/share/man/man1/pontozas-ellenor.1.gz usr/share/man/hu/man1/pontozas-ellenor.1.gz \
        usr/share/man/man1/pontozas-eredmeny.1.gz usr/share/man/hu/man1/pontozas-eredmeny.1.gz \
        usr/share/doc/pontozas/changelog.gz; do
        [ "$(od -An -tx1 -N8 "$work/root/$gz" | tr -d ' ')" = 1f8b080000000000 ] ||
            fail "$gz holds a name or a time"
    done
    ;;
example)
    shift 3
    dpkg-deb -x "$deb" "$work/root" || exit 1
    cd "$work/root/usr/share/doc/pontozas/examples" || exit 1
    "$@" "$work/root/usr/bin/pontozas" >"$work/stdout" || fail "the unpacked program failed"
    cmp -s "$arg" "$work/stdout" || fail "the unpacked program wrote: $(cat "$work/stdout")"
    ;;
manpage)
    dpkg-deb -x "$deb" "$work/root" || exit 1
    for page in man1/pontozas.1.gz hu/man1/pontozas.1.gz man1/pontozas-ellenor.1.gz \
        hu/man1/pontozas-ellenor.1.gz man1/pontozas-eredmeny.1.gz hu/man1/pontozas-eredmeny.1.gz; do
        sh "$arg" "$work/root/usr/share/man/$page" || exit 1
    done
    ;;
tarball)
    mkdir "$work/tar" && tar -xzf "$tarball" -C "$work/tar" || exit 1
    top=$(basename "$tarball" .tar.gz)
    [ "$(ls -A "$work/tar")" = "$top" ] || fail "the tarball does not hold one folder $top"
    cmake --install "$arg" --prefix "$work/installed" --strip >/dev/null || exit 1
    diff -r "$work/installed" "$work/tar/$top" || fail "the tarball differs from the install"
    ;;
*)
    fail "unknown check: $check"
    ;;
esac
