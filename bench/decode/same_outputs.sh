#!/usr/bin/env bash
# Whether two builds of tavilkora-convert write the same bytes: a change made for speed must not
# change what the outputs say. Each document is converted by both with --html, --unicode and
# --unicode-html, through every script table of the application folder, and the outputs are
# compared byte for byte; the first difference of each is shown.
#
#   bench/decode/same_outputs.sh BEFORE AFTER [DOCUMENT...]
#
# BEFORE and AFTER are converters in one application folder (copy the old build's program
# beside the new one, as tavilkora-convert-before, so that both read the same tables and fonts).
# Besides the documents given, it converts samples/sample.txt, bench/data/gujarati-prose.txt
# and a document it writes with what the runs treat each in their own way: text between "##"
# marks (closed, left open, inside a word), tags, letters no key writes, escapes, every line
# end (CR LF, LF, CR, two CRs), lines that start with blanks, blank lines, and a line of
# 200 KB without a line end. Exits with 1 when any output differs.
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: same_outputs.sh BEFORE AFTER [DOCUMENT...]" >&2
    exit 2
fi
before="$1"
after="$2"
shift 2
root="$(cd "$(dirname "$0")/../.." && pwd)"
app="$(cd "$(dirname "$after")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 - "$work/constructs.txt" <<'EOF'
import random, sys
random.seed(7)
words = ["namaste", "gujaraatii", "kirti", "karma", "shrii", "saMskRRiti", "bE~ka", "hu~",
         "kShamaa", "GYaana", "rupiyaa", "2026", "chhe.", "taariikha:", "jagat.h", "sa.Dak",
         "kOleja", "a~sha", "chaa.Nda", "duHkha", "pra", "vyakti", "niYe", "u.tsaba", "baaLa",
         "q", "kq", "G", "S", "x", "&amp;", "&lt;", "&||;", "||", "<b>", "</b>", "<p>", "<br>",
         "##Tavilkora##", "##a@b.in##", "aa##English##chhe", "##open", "close##", "#", "##",
         "a&b", "<i>x</i>", "\"q\"", "k{}ha", "ka^i", "ka.i", "OM", "\x93q\x94", "\xe9t\xe9"]
ends = ["\r\n", "\n", "\r", "\r\r", "\n\n", "\r\n\r\n"]
out = []
for line in range(4000):
    n = random.randint(0, 14)
    text = " ".join(random.choice(words) for _ in range(n))
    if random.random() < 0.15:
        text = "  " + text
    if random.random() < 0.05:
        text += "   "
    out.append(text + random.choice(ends))
# A line without a line end, longer than any the targets hold whole.
out.append(" ".join(random.choice(words[:20]) for _ in range(30000)))
with open(sys.argv[1], "wb") as f:
    f.write("".join(out).encode("latin-1"))  # one byte a character, as typed
EOF

documents=("$root/samples/sample.txt" "$root/bench/data/gujarati-prose.txt" \
           "$work/constructs.txt" "$@")
differ=0
compared=0
for doc in "${documents[@]}"; do
    for table in "$app"/*.fi; do
        for mode in html unicode unicode-html; do
            set +e
            "$before" --table "$table" --"$mode" "$work/before" "$doc" 2>"$work/before.err"
            b=$?
            "$after" --table "$table" --"$mode" "$work/after" "$doc" 2>"$work/after.err"
            a=$?
            set -e
            name="$(basename "$doc") $(basename "$table") --$mode"
            compared=$((compared + 1))
            if [ "$a" != "$b" ]; then
                echo "$name: exit status $b before, $a after"
                differ=1
            elif ! cmp -s "$work/before.err" "$work/after.err"; then
                echo "$name: the messages differ"
                diff "$work/before.err" "$work/after.err" | head -5
                differ=1
            elif [ "$b" -lt 2 ] && ! cmp "$work/before" "$work/after"; then
                echo "$name: the outputs differ"
                differ=1
            fi
            rm -f "$work/before" "$work/after"
        done
    done
done
if [ "$differ" = 0 ]; then
    echo "same_outputs.sh: $compared outputs the same, byte for byte"
fi
exit "$differ"
