#!/bin/sh
# Writes every text form in which LibreOffice Calc saves the contest that the tests keep
# (verseny.fods beside this script), headless, under an English and a Hungarian locale:
# OUT/LOCALE/FORM/verseny.csv, and beside it "expected", the place, number, name, category and
# score of each competitor that the results sheet gives, as in places.txt. Exits 77 where
# LibreOffice is absent.
#
# Usage: exports.sh OUT
set -u
here=$(cd "$(dirname "$0")" && pwd) || exit 1
out=$1
if ! command -v soffice >/dev/null 2>&1; then
    echo "skipped: LibreOffice (soffice) is not installed"
    exit 77
fi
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

for locale in en_US.UTF-8 hu_HU.UTF-8; do
    echo "$forms" | while read -r form options; do
        dir=$out/$locale/$form
        mkdir -p "$dir" || exit 1
        filter="csv:Text - txt - csv (StarCalc):$options"
        [ "$options" = default ] && filter=csv
        LC_ALL=$locale soffice -env:UserInstallation="file://$out/profile" --headless \
            --convert-to "$filter" --outdir "$dir" "$here/verseny.fods" >/dev/null 2>&1
        if [ ! -s "$dir/verseny.csv" ]; then
            echo "LibreOffice wrote no $locale $form export"
            exit 1
        fi
        if [ "$form" = default ]; then
            sed 's/ő/?/g; s/ű/?/g' "$here/places.txt" >"$dir/expected"
        else
            cp "$here/places.txt" "$dir/expected"
        fi
    done || exit 1
done
rm -rf "$out/profile"
