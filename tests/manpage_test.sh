#!/bin/sh
# Renders the manual page; any warning from man or groff fails. Skips where man is absent.
#
# Usage: manpage_test.sh PAGE
set -u
if ! command -v man >/dev/null 2>&1; then
    echo "skipped: man is not installed"
    exit 77
fi
warnings=$(MANWIDTH=80 man --warnings -l "$1" 2>&1 >/dev/null)
status=$?
if [ "$status" -ne 0 ] || [ -n "$warnings" ]; then
    echo "man --warnings -l $1 exited with $status:"
    echo "$warnings"
    exit 1
fi
