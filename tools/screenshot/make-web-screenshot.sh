#!/bin/sh
# Makes docs/unicode-web-page.png: the Unicode web page that tavilkora-convert --unicode-html
# (and the editor's File > Export > Unicode Web Page) writes, as headless Chromium shows it.
#
# usage: tools/screenshot/make-web-screenshot.sh [BUILD_DIR]    (default: build)
#
# Needs chromium and fonts-noto-core (apt-get install chromium fonts-noto-core).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)

cmake --build "$build" --target tavilkora-convert gopika_font app_data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/app/tavilkora-convert" --justify --unicode-html "$work/page.html" "$here/web-sample.txt"
mkdir -p "$root/docs"
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=900,200 \
    --user-data-dir="$work/profile" --screenshot="$root/docs/unicode-web-page.png" \
    "file://$work/page.html" >/dev/null 2>&1
echo "wrote $root/docs/unicode-web-page.png"
