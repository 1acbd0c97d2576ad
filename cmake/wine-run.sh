#!/bin/sh
# Runs a Windows program under Wine, as the Windows build's emulator (cmake/mingw-w64.cmake), in
# the prefix that WINEPREFIX names. Two things made a program end now and then without output
# on a busy machine, and both are kept from happening here.
#
# Wine's server for the prefix is started here, to stay up until it is stopped, or five minutes
# after its last program. Debian's wineserver starts with none of that (-p0): it goes away as
# each program ends, and a program started in that moment (the next one of a test) connects to a
# server that is leaving ("recvmsg: Connection reset by peer").
#
# Wine needs the address 0x7ffe0000 free in each program, which Debian's Wine, having no
# preloader to reserve it, leaves to chance: where Linux lays out the program at random, its heap
# lies there once in some thousand starts ("failed to map the shared user data"). So Wine runs
# with that layout the same every time (setarch -R).
#
# The server's first program makes the prefix, if it is new, and starts Wine's own programs
# (services.exe and others), which stay as long as the server and keep that program's standard
# error open, holding up whoever reads it. So the first program is one of this script's, with
# no output, under a lock that the other programs wait for (and that the server and Wine's
# programs are not given, as they would hold it for good).
#
# Usage: wine-run.sh WINESERVER WINE64 PROGRAM [ARGUMENT...]
#        wine-run.sh WINESERVER WINE64 --stop    ends the server and the prefix's programs
set -u
server=$1
wine64=$2
shift 2
if [ "${1:-}" = --stop ]; then
    "$server" -k 2>/dev/null
    exec "$server" -w
fi
arch=$(uname -m)
(
    flock 9 || exit 1
    # Where the server runs already, this fails: that server is one started here.
    if "$server" -p300 </dev/null >/dev/null 2>&1 9>&-; then
        setarch "$arch" -R "$wine64" cmd /c exit </dev/null >/dev/null 2>&1 9>&- || {
            echo "wine-run.sh: Wine's first program in $WINEPREFIX failed" >&2
            exit 1
        }
    fi
) 9>"${WINEPREFIX:?}.lock" || exit 1
exec setarch "$arch" -R "$wine64" "$@"
