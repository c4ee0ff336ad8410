#!/bin/sh
# Makes docs/screenshot.png: the editor at 1100x560 with romanised Gujarati typed into the input
# pane and, beside it, the Gujarati after Refresh (F5); and docs/LANGUAGE.png the same way for
# each other language with a tools/screenshot/sample-LANGUAGE.txt.
#
# usage: tools/screenshot/make-screenshot.sh [BUILD_DIR]    (default: build)
#
# Runs on a portable copy of the application folder, so neither the build's own folder nor the
# user's folders get a log, history or document written into them. Needs no display: the editor runs on Qt's offscreen platform.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)

cmake --build "$build" --target tavilkora tavilkora-screenshot app_data
app="$build/app"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$app" "$work/app"
# A portable copy keeps its log and history beside it, out of the user's folders.
touch "$work/app/portable"
# The help pages are not shown in the picture; a copy that lacks some still starts.
for name in gujg.txt gujc.bmp gujv.bmp gujs.bmp guje.txt; do
    if [ ! -e "$work/app/$name" ]; then
        echo "make-screenshot: $name is not in $app yet; using an empty stand-in" >&2
        : > "$work/app/$name"
    fi
done

mkdir -p "$root/docs"
cd "$work"
QT_QPA_PLATFORM=offscreen "$build/tools/screenshot/tavilkora-screenshot" \
    "$work/app" "$here/sample.txt" "$root/docs/screenshot.png" 1100x560
echo "wrote $root/docs/screenshot.png"
for sample in "$here"/sample-*.txt; do
    language=$(basename "$sample" .txt)
    language=${language#sample-}
    # The selector names each script as its table's description does ("Hindi (ITRANS)").
    script=$(printf '%s' "$language" | sed 's/./\U&/')
    QT_QPA_PLATFORM=offscreen "$build/tools/screenshot/tavilkora-screenshot" --script "$script" \
        "$work/app" "$sample" "$root/docs/$language.png" 1100x560
    echo "wrote $root/docs/$language.png"
done
