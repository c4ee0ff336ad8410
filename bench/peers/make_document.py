#!/usr/bin/env python3
"""Writes a romanised Gujarati document of real words for the converter's benchmarks.

The words are those of the Gujarati hunspell dictionary (Debian's hunspell-gu), each spelled as
an ITRANS user types it (tools/gujcheck/romanise.py); lines of about 70 characters in a fixed
pseudo-random order, CR LF line ends, a paragraph of eight lines starting with two blanks.
As in real text, a few words come often and most seldom: the word of rank r (in a fixed shuffle
of the dictionary) comes with a frequency proportional to 1/r. --uniform draws every word
alike instead, a text far less repetitive than any real one. The same options give the same
bytes on every run.

    make_document.py OUT MEGABYTES [--uniform] [--dict /usr/share/hunspell/gu_IN.dic]
"""

import argparse
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "gujcheck"))

from wordlist import read_words  # noqa: E402
from romanise import Unromanisable, romanise_itrans  # noqa: E402


def romanised_words(path):
    out = []
    for w in read_words(path):
        try:
            r = romanise_itrans(w)
        except Unromanisable:
            continue
        # Escapes and tags belong to this program alone; the peer comparison needs plain ITRANS.
        if r and not any(c in r for c in "&<>#^{}"):
            out.append(r)
    return out


def main(argv):
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("out")
    p.add_argument("megabytes", type=float)
    p.add_argument("--dict", default="/usr/share/hunspell/gu_IN.dic")
    p.add_argument("--uniform", action="store_true")
    args = p.parse_args(argv)
    if not os.path.exists(args.dict):
        sys.exit("make_document.py: %s is missing (apt-get install hunspell-gu)" % args.dict)
    words = romanised_words(args.dict)
    size = int(args.megabytes * 1000 * 1000)
    rng = random.Random(20010118)
    rng.shuffle(words)
    if args.uniform:
        weights = None
    else:
        weights = [0.0] * len(words)
        total_weight = 0.0
        for r in range(len(words)):
            total_weight += 1.0 / (r + 1)
            weights[r] = total_weight
    drawn = []
    pieces = []
    total = 0
    line = []
    line_length = 0
    lines = 0
    while total < size:
        if not drawn:
            drawn = rng.choices(words, cum_weights=weights, k=100000)
        w = drawn.pop()
        line.append(w)
        line_length += len(w) + 1
        if line_length > 70:
            lines += 1
            text = ("  " if lines % 8 == 1 else "") + " ".join(line) + "\r\n"
            pieces.append(text)
            total += len(text)
            line = []
            line_length = 0
    with open(args.out, "w", encoding="ascii", newline="") as f:
        f.write("".join(pieces))
    print("%s: %d bytes, %d lines, from %d words" % (args.out, total, lines, len(words)))


if __name__ == "__main__":
    main(sys.argv[1:])
