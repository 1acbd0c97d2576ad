#!/bin/sh
# Reads every mark file of the end-to-end cases through a pipe (/dev/stdin) and through a FIFO,
# as well as by name: the checker must give the same findings and exit status, and the scorer,
# reading a FIFO named t2.txt, the same output.
#
# Usage: stdin_test.sh E2E_DIR PONTOZAS PONTOZAS-ELLENOR
set -u
e2e=$(cd "$1" && pwd) || exit 1
pontozas=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
ellenor=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
unset LC_ALL LC_MESSAGES LANG LANGUAGE
failed=0
checked=0

# run NAME COMMAND...: the command's output with the file name NAME written as FILE, then its
# exit status.
run() {
    name=$1
    shift
    "$@" 2>&1 | sed "s|^$name:|FILE:|"
    echo "status $?"
}

for marks in "$e2e"/*/*/t2.txt; do
    [ -f "$marks" ] && [ ! -L "$marks" ] && [ -r "$marks" ] || continue
    checked=$((checked + 1))
    run marks.txt sh -c 'cp "$1" marks.txt && "$2" marks.txt; s=$?; rm -f marks.txt; exit $s' \
        sh "$marks" "$ellenor" >by-name
    run /dev/stdin sh -c 'cat "$1" | "$2" /dev/stdin' sh "$marks" "$ellenor" >by-pipe
    mkfifo fifo
    cat "$marks" >fifo &
    run fifo "$ellenor" fifo >by-fifo
    wait
    rm -f fifo
    for way in by-pipe by-fifo; do
        if ! cmp -s by-name "$way"; then
            echo "the checker reads $marks otherwise $way:"
            diff by-name "$way" | head -n 10
            failed=1
        fi
    done
    cp "$marks" t2.txt
    "$pontozas" >scorer-by-name 2>&1
    rm t2.txt
    mkfifo t2.txt
    cat "$marks" >t2.txt &
    "$pontozas" >scorer-by-fifo 2>&1
    wait
    rm t2.txt
    if ! cmp -s scorer-by-name scorer-by-fifo; then
        echo "the scorer reads $marks otherwise from a FIFO"
        failed=1
    fi
done
echo "$checked mark files read by name, through a pipe and through a FIFO"
[ "$checked" -gt 0 ] || failed=1
exit $failed
