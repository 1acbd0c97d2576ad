#!/bin/sh
# The results sheet's first place holds exactly the scorer's winners, and its scores are the
# scorer's, on the mark file of every end-to-end case and on generated contests full of ties; a
# spreadsheet's export, and a mark file that the sheet reads otherwise than the scorer (UTF-16,
# decimal commas), is compared through the marks-only file that the checker's --fix writes from
# it. Under an emulator, files over a megabyte are left to the native suite.
#
# Usage: eredmeny_winners_test.sh E2E_DIR PONTOZAS PONTOZAS-EREDMENY PONTOZAS-ELLENOR [EMULATOR...]
set -u
e2e=$(cd "$1" && pwd) || exit 1
pontozas=$2
eredmeny=$3
ellenor=$4
shift 4
work=$(mktemp -d) || exit 1
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
unset LC_ALL LC_MESSAGES LANG LANGUAGE

# run OUT COMMAND...: runs COMMAND (the emulator, if any, a program and its arguments) on the
# t2.txt in $work/run, into $work/OUT and $work/OUT.err, and $work/OUT.lf without carriage
# returns; $status is its exit status.
run() {
    out=$1
    shift
    (cd "$work/run" && "$@") >"$work/$out" 2>"$work/$out.err"
    status=$?
    tr -d '\r' <"$work/$out" >"$work/$out.lf"
}

# Says that program $1 gave no $2, with its exit status and the standard error in $work/$3.err.
no_output() {
    echo "$name: $1 gave no $2 (status $status); its standard error:"
    cat "$work/$3.err"
}

# Compares the two programs on the t2.txt in $work/run, through the emulator given as
# arguments; $name names the file in messages. An export is compared through its marks-only
# file, where the checker writes one (not for marks it cannot read for sure, nor under WASI,
# whose runner keeps what a program writes).
compare() {
    run sheet "$@" "$eredmeny" --csv
    if grep -q "a spreadsheet's export\|the scorer reads it otherwise" "$work/sheet.err"; then
        rm -f "$work/run/marks.txt"
        run fix "$@" "$ellenor" --fix marks.txt
        [ -f "$work/run/marks.txt" ] || return 0
        mv "$work/run/marks.txt" "$work/run/t2.txt"
        exports=$((exports + 1))
    fi
    run scorer "$@" "$pontozas"
    # The scorer names its winners, or says that it cannot read the file.
    if ! grep -q '^A nyertesek:$' "$work/scorer.lf" &&
        ! tr -d '\r' <"$work/scorer.err" | grep -qx 'Hibas fajlnev!'; then
        no_output "the scorer" "score table" scorer
        return 1
    fi
    run sheet "$@" "$eredmeny" --csv
    if [ "$status" -eq 2 ]; then
        # A file that cannot be read: the scorer names no winner either.
        if grep -q '^A nyertesek:$' "$work/scorer.lf"; then
            echo "$name: the scorer read the file, the sheet did not"
            return 1
        fi
        return 0
    fi
    if [ "$status" -gt 1 ] || ! grep -q 'Place,Line,No.,Score,Marks,Note$' "$work/sheet.lf"; then
        no_output "the sheet" "CSV table" sheet
        return 1
    fi
    run table "$@" "$eredmeny"
    if [ "$status" -gt 1 ] || ! grep -Eq '^ *Place +Line +No\. +Score +Marks$' "$work/table.lf"; then
        no_output "the sheet" "table" table
        return 1
    fi
    # The scorer's winners and scores, then the sheet's first place and the scores of its table,
    # by number. The table writes a score as the scorer does, unless another score would be
    # written alike: then with more digits, which round to the scorer's six.
    awk -F '\t' '/^A nyertesek:$/ { w = 1; next }
        w { for (i = 1; i <= NF; i++) print "winner", $i; next }
        { sub(/:$/, "", $1); print "score", NR - 1, $1 }' "$work/scorer.lf" | sort >"$work/a"
    {
        awk -F , 'NR > 1 && $1 == "1" { print "winner", $3 }' "$work/sheet.lf"
        awk 'NR > 2 {
                if ($3 == "–") { print "score", $2, "nan"; next }
                digits = $4; sub(/e.*/, "", digits); gsub(/[^0-9]/, "", digits); sub(/^0+/, "", digits)
                print "score", $3, (length(digits) > 6 ? sprintf("%.6g", $4) : $4)
            }' "$work/table.lf"
    } | sort >"$work/b"
    if ! cmp -s "$work/a" "$work/b"; then
        echo "$name: the scorer (<) and the sheet (>) differ:"
        diff "$work/a" "$work/b" | head -n 10
        return 1
    fi
}

fail=0
checked=0
exports=0
for case in "$e2e"/*/*/; do
    name=${case#"$e2e"/}
    [ -e "$case/memory-limit" ] && continue
    rm -rf "$work/run" "$work/expected" && mkdir "$work/run" "$work/expected" || exit 1
    if [ -e "$case/t2.txt" ] || [ -L "$case/t2.txt" ]; then
        cp -RP "$case/t2.txt" "$work/run/t2.txt" || exit 1
    fi
    if [ -e "$case/prepare" ]; then
        (cd "$work/run" && EXPECTED="$work/expected" sh "$case/prepare") || continue
    fi
    # Under an emulator the files of megabytes, which the native suite compares, would take
    # minutes each.
    if [ "$#" -gt 0 ] && [ -f "$work/run/t2.txt" ] &&
        [ "$(wc -c <"$work/run/t2.txt")" -gt 1000000 ]; then
        continue
    fi
    compare "$@" || fail=1
    checked=$((checked + 1))
done

# Generated contests: 1 to 40 competitors of 0 to 7 marks in halves from 5 to 10, so that many
# share a score, from a fixed sequence.
for seed in $(seq 1 60); do
    name="generated contest $seed"
    rm -rf "$work/run" && mkdir "$work/run" || exit 1
    awk -v seed="$seed" 'function r(n) { seed = (seed * 1103515245 + 12345) % 2147483648; return int(seed / 65536) % n }
        BEGIN { rows = 1 + r(40)
            for (i = 0; i < rows; i++) {
                line = ""; marks = r(8)
                for (j = 0; j < marks; j++) line = line (j ? " " : "") (10 + r(11)) / 2
                print (line == "" ? "-" : line)
            } }' >"$work/run/t2.txt"
    compare "$@" || fail=1
    checked=$((checked + 1))
done
echo "$checked mark files compared, $exports of them through an export's marks-only file"
exit $fail
