#!/usr/bin/python3
"""Checks that every example of a help set's examples page becomes the text it means.

    check_examples.py --guje data/guje.txt --unicode tests/tools/guje-unicode.txt \
        --table T.fi --codes gujcheck-codes --manifest Gopika.manifest.tsv

guje.txt (Windows-1252) gives each example as a "Type:" line of romanised text; guje-unicode.txt
(UTF-8) holds, line for line, the Unicode Gujarati each one stands for (--language bengali with
data/bene.txt and tests/tools/bene-unicode.txt checks the Bengali page the same way). Word by
word, the typed text goes through the engine and the table, and its glyphs are compared with
HarfBuzz's shaping of the Unicode word on the source font, by tools/gujcheck/run_cases.py; and
the codes, read back as Unicode by the decoder with the font's manifest, must give the Unicode
word itself.
Markup tags are left out on both sides. Exit status: 0 when every word agrees, 1 when one does not or the two files
do not pair up, 77 when the checker is not there.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
RUN_CASES = os.path.join(HERE, "..", "..", "tools", "gujcheck", "run_cases.py")


def words(line):
    return re.sub(r"<[^>]*>", " ", line).split()


def typed_lines(path):
    with open(path, encoding="cp1252", newline="") as f:
        text = f.read()
    return [line.split("Type:", 1)[1].strip() for line in text.split("\r\n") if "Type:" in line]


def unicode_lines(path):
    with open(path, encoding="utf-8") as f:
        return [l.rstrip("\n") for l in f if l.strip() and not l.startswith("#")]


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--guje", required=True)
    ap.add_argument("--unicode", required=True)
    ap.add_argument("--table", required=True)
    ap.add_argument("--codes", required=True)
    ap.add_argument("--manifest", required=True)
    ap.add_argument("--language", default="gujarati",
                    help="the language of the table (its source font and romanising)")
    args = ap.parse_args(argv[1:])
    if not os.path.exists(RUN_CASES):
        print("check_examples: no %s; skipped" % RUN_CASES)
        return 77

    typed = typed_lines(args.guje)
    meant = unicode_lines(args.unicode)
    if len(typed) != len(meant):
        print("check_examples: %s has %d examples but %s gives %d Unicode lines" %
              (args.guje, len(typed), args.unicode, len(meant)))
        return 1
    cases = []
    pairs = []
    for n, (t, u) in enumerate(zip(typed, meant), 1):
        tw, uw = words(t), words(u)
        if len(tw) != len(uw):
            print("check_examples: example %d has %d words typed but %d in Unicode: %s" %
                  (n, len(tw), len(uw), t))
            return 1
        cases += ["%s => %s" % pair for pair in zip(tw, uw)]
        pairs += list(zip(tw, uw))

    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "guje-examples.tests")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(cases) + "\n")
        res = subprocess.run([sys.executable, "-B", RUN_CASES, "--language", args.language,
                              "--table", args.table, "--codes", args.codes,
                              "--manifest", args.manifest, path])
    decoded = subprocess.run([args.codes, "--unicode", args.manifest, args.table],
                             input="\n".join(t for t, _ in pairs).encode("cp1252"),
                             capture_output=True, check=True).stdout.decode("utf-8").split("\n")
    wrong = [(t, u, d) for (t, u), d in zip(pairs, decoded) if d != unicodedata.normalize("NFC", u)]
    for t, u, d in wrong:
        print("check_examples: %s reads back as %s, not %s" % (t, d, u))
    return 0 if res.returncode == 0 and not wrong and len(decoded) > len(pairs) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
