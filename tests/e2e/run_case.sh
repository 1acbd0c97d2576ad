#!/bin/sh
# Runs the program on one end-to-end case in a fresh temporary directory and compares its
# standard output, standard error and exit status with the expected ones, byte for byte.
#
# Usage: run_case.sh PLATFORM CASE_DIR COMMAND...
#
# COMMAND is the program, after the emulator that runs it in a cross build (Wine for Windows).
# PLATFORM is unix; windows, where the program's text output ends its lines with CR LF: the
# expected standard output and error are compared with every LF made CR LF; or wasi, for
# WebAssembly under node.
#
# A case folder holds:
#   t2.txt      the mark file, copied as it is (a file, a directory or a symbolic link)
#   args        optional: the program's arguments, one per line
#   files       optional: a folder whose files are copied beside t2.txt, such as a names file
#   stdout-to   optional: "full" runs with standard output on /dev/full, "closed" with it closed
#   prepare     optional: a sh script run in the working directory first, to make inputs at test
#               time; it may write expected files into $EXPECTED, and exits 77 to skip the case
#   stdout      the expected standard output (not for "full" or "closed")
#   stderr      the expected standard error
#   status      the expected exit status, as a decimal number and a line feed
#   skip-on-windows  optional: why the case means nothing on Windows, where it is skipped
#   skip-on-wasi     optional: why the case means nothing under WASI, where it is skipped
#   env         optional: NAME=VALUE lines set for the program; LC_ALL, LC_MESSAGES, LANG and
#               LANGUAGE are unset otherwise, so that messages are in English
#   memory-limit     optional: the program runs with its address space limited to that many
#               KiB (ulimit -v); skipped under an emulator or the sanitizers, whose own
#               reservations the limit would bound
#   file-size-limit  optional: the program runs with each file it writes limited to that many
#               blocks (ulimit -f, of 512 bytes in sh)
#   after       optional: a folder that the working directory must equal after the run, file
#               for file and byte for byte; prepare may add to $EXPECTED/after. Not under WASI,
#               whose runner keeps the program's writes in memory
set -u
platform=$1
case_dir=$(cd "$2" && pwd) || exit 1
shift 2
if [ "$platform" = windows ] && [ -e "$case_dir/skip-on-windows" ]; then
    echo "skipped on Windows: $(cat "$case_dir/skip-on-windows")"
    exit 77
fi
limit=
if [ -e "$case_dir/memory-limit" ]; then
    if [ "$#" -gt 1 ] || [ -n "${PONTOZAS_SANITIZED:-}" ]; then
        echo "skipped: a memory limit would bound the emulator or the sanitizers too"
        exit 77
    fi
    limit=$(cat "$case_dir/memory-limit")
fi
size_limit=
if [ -e "$case_dir/file-size-limit" ]; then size_limit=$(cat "$case_dir/file-size-limit"); fi
if [ "$platform" = wasi ] && [ -e "$case_dir/skip-on-wasi" ]; then
    echo "skipped under WASI: $(cat "$case_dir/skip-on-wasi")"
    exit 77
fi
work=$(mktemp -d) || exit 1
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/run" "$work/expected" || exit 1

for f in stdout stderr status after; do
    if [ -e "$case_dir/$f" ]; then cp -RP "$case_dir/$f" "$work/expected/$f" || exit 1; fi
done
if [ -e "$case_dir/t2.txt" ] || [ -L "$case_dir/t2.txt" ]; then
    cp -RP "$case_dir/t2.txt" "$work/run/t2.txt" || exit 1
fi
if [ -d "$case_dir/files" ]; then
    cp -RP "$case_dir/files/." "$work/run/" || exit 1
fi
if [ -e "$case_dir/prepare" ]; then
    (cd "$work/run" && EXPECTED="$work/expected" sh "$case_dir/prepare")
    rc=$?
    if [ "$rc" -eq 77 ]; then exit 77; fi
    if [ "$rc" -ne 0 ]; then echo "prepare failed with status $rc"; exit 1; fi
fi
if [ "$platform" = windows ]; then
    for f in stdout stderr; do
        if [ -e "$work/expected/$f" ]; then
            awk '{ printf "%s\r\n", $0 }' "$work/expected/$f" >"$work/crlf" &&
                mv "$work/crlf" "$work/expected/$f" || exit 1
        fi
    done
fi

# The case's arguments follow the command.
if [ -e "$case_dir/args" ]; then
    while IFS= read -r arg; do set -- "$@" "$arg"; done <"$case_dir/args"
fi
mode='file'
if [ -e "$case_dir/stdout-to" ]; then mode=$(cat "$case_dir/stdout-to"); fi

unset LC_ALL LC_MESSAGES LANG LANGUAGE
if [ -e "$case_dir/env" ]; then
    while IFS= read -r assignment; do export "${assignment?}"; done <"$case_dir/env"
fi
cd "$work/run" || exit 1
limited() {
    # ulimit -v, which POSIX leaves out, is in every sh that runs this.
    # shellcheck disable=SC3045
    if [ -n "$limit" ]; then ulimit -v "$limit"; fi
    if [ -n "$size_limit" ]; then ulimit -f "$size_limit"; fi
    exec "$@"
}
case $mode in
full) "$@" >/dev/full 2>"$work/stderr" ;;
closed) "$@" >&- 2>"$work/stderr" ;;
file) (limited "$@") >"$work/stdout" 2>"$work/stderr" ;;
*) echo "unknown stdout-to: $mode"; exit 1 ;;
esac
echo $? >"$work/status"

fail=0
expected="stderr status"
if [ "$mode" = file ]; then expected="stdout $expected"; fi
for f in $expected; do
    if [ ! -e "$work/expected/$f" ]; then
        echo "the case has no expected $f"
        fail=1
    elif ! cmp -s "$work/expected/$f" "$work/$f"; then
        echo "$f differs (expected, then actual):"
        diff "$work/expected/$f" "$work/$f" | head -n 20
        fail=1
    fi
done
if [ "$platform" != wasi ] && [ -d "$work/expected/after" ] &&
    ! diff -r "$work/expected/after" "$work/run" >"$work/after"; then
    echo "the working directory differs after the run (expected, then actual):"
    head -n 20 "$work/after"
    fail=1
fi
exit $fail
