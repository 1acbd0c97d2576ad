#!/bin/sh
# Checks each command that the README gives for a common mistake in t2.txt: applied to a file
# with that mistake, it must give the file that scores right, byte for byte, and it must stand
# in the README word for word.
#
# Usage: mistakes_test.sh README
set -u
readme=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0

# check WHAT COMMAND: t2.txt must already hold the mistake and right.txt the file it should give.
check() {
    grep -qF -- "\`$2\`" "$readme" || { printf '%s: the README does not give: %s\n' "$1" "$2"; failed=1; }
    rm -f fixed.txt
    sh -c "$2" || { printf '%s: the command failed: %s\n' "$1" "$2"; failed=1; }
    cmp -s fixed.txt right.txt || { printf '%s: %s gave:\n' "$1" "$2"; od -c fixed.txt; failed=1; }
}

printf '8 9 7,5 8,5\n7,5 8 9 8,5\n9 8 8,5 9,5\n' >t2.txt
printf '8 9 7.5 8.5\n7.5 8 9 8.5\n9 8 8.5 9.5\n' >right.txt
check "decimal commas" "sed 's/\([0-9]\),\([0-9]\)/\1.\2/g' t2.txt > fixed.txt"

printf '7,5;8;9\n8;9,5;10\n' >t2.txt
printf '7.5 8 9\n8 9.5 10\n' >right.txt
check "CSV with semicolons" "sed 's/,/./g; s/;/ /g' t2.txt > fixed.txt"

printf '7.5,8,9\n8,9.5,10\n' >t2.txt
printf '7.5 8 9\n8 9.5 10\n' >right.txt
check "CSV with commas" "tr ',' ' ' < t2.txt > fixed.txt"

# "Unicode text" as Windows saves it: UTF-16 little-endian with a byte-order mark and CR LF.
printf '\377\376\067\000\056\000\065\000\040\000\070\000\040\000\071\000\015\000\012\000' >t2.txt
printf '7.5 8 9\r\n' >right.txt
check "UTF-16" "iconv -f UTF-16 -t UTF-8 t2.txt > fixed.txt"

printf 'Judge1 Judge2 Judge3\n8 9 10\n7 8 9\n' >t2.txt
printf '8 9 10\n7 8 9\n' >right.txt
check "header line" "sed 1d t2.txt > fixed.txt"

# Empty and blank lines become a lone -, so that no competitor's number changes.
printf '8 9 10\n\n7 8 9\n   \n6 7 8\r\n\r\n5 6 7\n' >t2.txt
printf '8 9 10\n-\n7 8 9\n-\n6 7 8\r\n-\n5 6 7\n' >right.txt
check "empty lines" "sed 's/^[[:space:]]*\$/-/' t2.txt > fixed.txt"

# Carriage returns alone are mended only where file(1) says so, and never in a CR LF file.
printf '8 9 10\r7 8 9\r' >t2.txt
printf '8 9 10\n7 8 9\n' >right.txt
if command -v file >/dev/null 2>&1; then
    file t2.txt | grep -q 'with CR line terminators' ||
        { echo "CR line ends: file does not say: with CR line terminators"; failed=1; }
    printf '8 9 10\r\n7 8 9\r\n' >crlf.txt
    if file crlf.txt | grep -q 'with CR line terminators'; then
        echo "CR line ends: file says so of a CR LF file too"
        failed=1
    fi
fi
check "CR line ends" "tr '\r' '\n' < t2.txt > fixed.txt"

# Mendings chain: Excel's "Unicode text" is UTF-16 with decimal commas.
printf '\377\376\067\000\054\000\065\000\011\000\070\000\011\000\071\000\015\000\012\000' >t2.txt
printf '7.5\t8\t9\r\n' >right.txt
check "UTF-16 with decimal commas" "iconv -f UTF-16 -t UTF-8 t2.txt | sed 's/\([0-9]\),\([0-9]\)/\1.\2/g' > fixed.txt"

exit $failed
