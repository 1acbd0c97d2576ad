#!/bin/sh
# Every text form in which LibreOffice Calc saves a contest, under an English and a Hungarian
# locale, gives the same places, names and categories: from the results sheet on the export, and
# from the checker's --fix and --names-out fed to the sheet, whose marks are those the sheet's
# --marks-out writes. The checker finds nothing to mend in any of them, nor in the marks its --fix
# writes: run again until it finds nothing, it ends. LibreOffice writes each form, headless, from
# the spreadsheet that the tests keep (spreadsheet/verseny.fods). Skips where LibreOffice is
# absent.
#
# Usage: spreadsheet_exports_test.sh TESTS_DIR PONTOZAS-EREDMENY PONTOZAS-ELLENOR
set -u
tests=$(cd "$1" && pwd) || exit 1
sheet=$2
checker=$3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

# The places, numbers, names, categories and scores of the sheet's CSV on standard input.
places() {
    tr -d '\r' | sed '1s/^\xEF\xBB\xBF//' | awk -F , 'NR > 1 { print $1 "," $3 "," $4 "," $5 "," $6 }'
}

sh "$tests/spreadsheet/exports.sh" "$work/forms" || exit $?
fail=0
for out in "$work"/forms/*/*; do
    form="$(basename "$(dirname "$out")") $(basename "$out")"
    (cd "$out" && "$sheet" --csv --marks-out sheet-marks.txt verseny.csv) 2>"$out/sheet.err" |
        places >"$out/sheet"
    (cd "$out" && "$checker" --fix marks.txt --names-out names.txt verseny.csv) >"$out/fix" 2>&1
    (cd "$out" && "$sheet" --csv --names names.txt marks.txt) 2>&1 | places >"$out/fixed"
    for checked in verseny.csv marks.txt; do
        if ! (cd "$out" && "$checker" "$checked") >"$out/check" 2>&1; then
            echo "$form: the checker finds something in $checked:"
            cat "$out/check"
            fail=1
        fi
    done
    # The marks the sheet ranks are the marks the checker writes.
    if ! cmp -s "$out/marks.txt" "$out/sheet-marks.txt"; then
        echo "$form: --marks-out and --fix write other marks"
        fail=1
    fi
    for result in sheet fixed; do
        if ! cmp -s "$out/expected" "$out/$result"; then
            echo "$form, $result: the places differ (expected, then actual):"
            diff "$out/expected" "$out/$result"
            cat "$out/sheet.err" "$out/fix"
            fail=1
        fi
    done
done
exit $fail
