#!/bin/sh
# The results sheet's CSV, opened in a real spreadsheet: LibreOffice Calc imports it headless as
# a user in each locale would (semicolons and the Hungarian language, commas and English), and
# its cells must be numbers where the sheet has numbers and text, intact, where it has names,
# formula-like names included. Skips where LibreOffice is absent.
#
# Usage: csv_spreadsheet_test.sh PONTOZAS-EREDMENY
set -u
sheet=$1
if ! command -v soffice >/dev/null 2>&1; then
    echo "skipped: LibreOffice (soffice) is not installed"
    exit 77
fi
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
printf '7.5 8 9 8.5\n8 8.5 7 9 8\n6 9.5 8.5 8\n9\n' >t2.txt
printf '=SUM(1;2)\nKiss, "Anna"\n-Béla\n@x\n' >names.txt

# The cells of the spreadsheet's first table, a row a line: "n:" and the value of a number,
# "s:" and the text of a text cell, nothing for an empty one, separated by tabs.
cells() {
    tr -d '\n' <"$1" | sed 's#<table:table-row[ >]#\n&#g; s#</table:table>.*##' | awk '
        NR > 1 {
            n = split($0, parts, "<table:table-cell")
            line = ""
            for (i = 2; i <= n; i++) {
                c = parts[i]; cell = ""
                if (c ~ /office:value-type="float"/) {
                    v = c; sub(/.*office:value="/, "", v); sub(/".*/, "", v); cell = "n:" v
                } else if (c ~ /office:value-type="string"/) {
                    t = c; sub(/^[^>]*>[^<]*<text:p>/, "", t); sub(/<\/text:p>.*/, "", t)
                    gsub(/<[^>]*>/, "", t)
                    gsub(/&apos;/, "\047", t); gsub(/&quot;/, "\"", t); gsub(/&lt;/, "<", t)
                    gsub(/&gt;/, ">", t); gsub(/&amp;/, "\\&", t); cell = "s:" t
                }
                times = 1
                if (c ~ /number-columns-repeated="/) {
                    r = c; sub(/.*number-columns-repeated="/, "", r); sub(/".*/, "", r); times = r
                }
                if (cell == "" && i == n) break
                for (k = 0; k < times && k < 20; k++) line = line (line == "" && i == 2 && k == 0 ? "" : "\t") cell
            }
            sub(/\t+$/, "", line)
            print line
        }'
}

fail=0
# $1: the locale, $2: LibreOffice's CSV import options (separator, quote, UTF-8, first line,
# column formats, language).
import() {
    (unset LANG LC_MESSAGES LANGUAGE; LC_ALL=$1 "$sheet" --csv --names names.txt) >"$work/$1.csv" || {
        echo "$1: the sheet failed"
        fail=1
        return
    }
    soffice -env:UserInstallation="file://$work/profile" --headless --infilter="$2" \
        --convert-to fods --outdir "$work/out" "$work/$1.csv" >/dev/null 2>&1
    if ! cells "$work/out/$1.fods" >"$work/$1.cells" || ! cmp -s "$work/$1.expected" "$work/$1.cells"; then
        echo "$1: the spreadsheet's cells differ (expected, then actual):"
        diff "$work/$1.expected" "$work/$1.cells"
        fail=1
    fi
}

tab=$(printf '\t')
sed "s/|/$tab/g" >"$work/hu_HU.UTF-8.expected" <<'CELLS'
s:Helyezés|s:Sor|s:Sorszám|s:Név|s:Pontszám|s:Bírói pontok|s:Megjegyzés
n:1|n:1|n:0|s:'=SUM(1;2)|n:8.25|s:[7,5] 8 [9] 8,5
n:1|n:3|n:2|s:'-Béla|n:8.25|s:[6] [9,5] 8,5 8
n:3|n:2|n:1|s:Kiss, "Anna"|n:8.166667|s:8 8,5 [7] [9] 8
|n:4|n:3|s:'@x||n:9|s:nincs pontszám: 1 bírói pont, kevesebb, mint 3
CELLS
import hu_HU.UTF-8 "CSV:59,34,76,1,,1038"
sed "s/|/$tab/g" >"$work/C.UTF-8.expected" <<'CELLS'
s:Place|s:Line|s:No.|s:Name|s:Score|s:Marks|s:Note
n:1|n:1|n:0|s:'=SUM(1;2)|n:8.25|s:[7.5] 8 [9] 8.5
n:1|n:3|n:2|s:'-Béla|n:8.25|s:[6] [9.5] 8.5 8
n:3|n:2|n:1|s:Kiss, "Anna"|n:8.166667|s:8 8.5 [7] [9] 8
|n:4|n:3|s:'@x||n:9|s:no score: 1 mark, fewer than 3
CELLS
import C.UTF-8 "CSV:44,34,76,1,,1033"
exit $fail
