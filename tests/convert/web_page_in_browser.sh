#!/bin/sh
# The Unicode web page as a browser reads it: headless Chromium's document holds the Gujarati
# words, the language and the character set the converter wrote.
#
# usage: web_page_in_browser.sh CONVERTER SAMPLE.txt    (exit 77 when chromium is missing)
set -eu
command -v chromium >/dev/null 2>&1 || { echo "no chromium: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" --unicode-html "$work/page.html" "$2"
timeout 120 chromium --headless --no-sandbox --disable-gpu --user-data-dir="$work/profile" \
    --dump-dom "file://$work/page.html" > "$work/dom.html" 2>/dev/null
status=0
for part in '<html lang="gu">' '<meta charset="utf-8">' 'નમસ્તે! આ ગુજરાતી ભાષા છે.' \
            'આપણું સ્વાગત છે.'; do
    if ! grep -qF "$part" "$work/dom.html"; then
        echo "the browser's document lacks: $part"
        status=1
    fi
done
[ $status -eq 0 ] || cat "$work/dom.html"
exit $status
