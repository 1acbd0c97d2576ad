#!/bin/sh
# Every text form in which LibreOffice Calc saves a contest, under an English and a Hungarian
# locale, gives the same places, names and categories: from the results sheet on the export, and
# from the checker's --fix and --names-out fed to the sheet, whose marks are those the sheet's
# --marks-out writes. LibreOffice writes each form, headless, from the spreadsheet that the tests
# keep (spreadsheet/verseny.fods). Skips where LibreOffice is absent.
#
# Usage: spreadsheet_exports_test.sh TESTS_DIR PONTOZAS-EREDMENY PONTOZAS-ELLENOR
set -u
tests=$(cd "$1" && pwd) || exit 1
sheet=$2
checker=$3
if ! command -v soffice >/dev/null 2>&1; then
    echo "skipped: LibreOffice (soffice) is not installed"
    exit 77
fi
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
unset LANG LC_MESSAGES LANGUAGE

# The forms: a name, then LibreOffice's CSV export options (separator, quote, code page, first
# line: 76 is UTF-8, 33 Windows-1250, 65535 UTF-16), or "default" for its plain "Text CSV", which
# is Latin-1 and writes ő and ű as ?.
forms='default default
comma-utf8 44,34,76,1
semicolon-utf8 59,34,76,1
tab-utf8 9,34,76,1
semicolon-windows-1250 59,34,33,1
tab-utf16 9,34,65535,1'

# The places, numbers, names, categories and scores of the sheet's CSV on standard input.
places() {
    tr -d '\r' | sed '1s/^\xEF\xBB\xBF//' | awk -F , 'NR > 1 { print $1 "," $3 "," $4 "," $5 "," $6 }'
}

fail=0
for locale in en_US.UTF-8 hu_HU.UTF-8; do
    echo "$forms" | while read -r form options; do
        out=$work/$locale/$form
        mkdir -p "$out" || exit 1
        filter="csv:Text - txt - csv (StarCalc):$options"
        [ "$options" = default ] && filter=csv
        LC_ALL=$locale soffice -env:UserInstallation="file://$work/profile" --headless \
            --convert-to "$filter" --outdir "$out" "$tests/spreadsheet/verseny.fods" >/dev/null 2>&1
        expected=$tests/spreadsheet/places.txt
        if [ "$form" = default ]; then
            sed 's/ő/?/g; s/ű/?/g' "$expected" >"$out/expected"
            expected=$out/expected
        fi
        (cd "$out" && "$sheet" --csv --marks-out sheet-marks.txt verseny.csv) 2>"$out/sheet.err" |
            places >"$out/sheet"
        (cd "$out" && "$checker" --fix marks.txt --names-out names.txt verseny.csv) >"$out/fix" 2>&1
        (cd "$out" && "$sheet" --csv --names names.txt marks.txt) 2>&1 | places >"$out/fixed"
        # The marks the sheet ranks are the marks the checker writes.
        if ! cmp -s "$out/marks.txt" "$out/sheet-marks.txt"; then
            echo "$locale $form: --marks-out and --fix write other marks"
            echo failed >"$work/failed"
        fi
        for result in sheet fixed; do
            if ! cmp -s "$expected" "$out/$result"; then
                echo "$locale $form, $result: the places differ (expected, then actual):"
                diff "$expected" "$out/$result"
                cat "$out/sheet.err" "$out/fix"
                echo failed >"$work/failed"
            fi
        done
    done
done
[ -e "$work/failed" ] && fail=1
exit $fail
