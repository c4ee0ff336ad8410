#!/bin/sh
# The converter starts without any GUI toolkit: none of the libraries it loads is Qt's.
# Usage: links_no_qt.sh PROGRAM
libraries=$(ldd "$1") || { echo "ldd cannot read $1" >&2; exit 1; }
qt=$(printf '%s\n' "$libraries" | grep -i 'libqt') || true
if [ -n "$qt" ]; then
    echo "$1 loads Qt:" >&2
    printf '%s\n' "$qt" >&2
    exit 1
fi
# The check means something only if ldd lists the libraries the converter does load.
printf '%s\n' "$libraries" | grep -q 'libcairo' || { echo "ldd lists no cairo for $1" >&2; exit 1; }
