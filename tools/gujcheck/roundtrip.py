#!/usr/bin/python3
"""Round trip of a dictionary through a script table, its font and the Unicode decoder.

Full run over every word of Debian's hunspell-gu word list:

    /usr/bin/python3 tools/gujcheck/roundtrip.py --build BUILD

and of Hindi (hunspell-hi) or Marathi (aspell-mr) through data/hindi.fi or data/marathi.fi and
the Tanvika font: add --language hindi or --language marathi.

For each Unicode word: romanise it in our scheme (romanise.py), convert it with the engine and
the table into the Gopika font's codes, and read the codes back as Unicode with the decoder and
the font's manifest (gujcheck-codes --unicode). The word must come back as itself (NFC). The run
passes when at least --min percent of the words do and every word that does not is named, with
the reason, in known-roundtrip.tsv.

With --itrans the words are romanised as ITRANS users type them (romanise_itrans) and the
differences are named in known-roundtrip-itrans.tsv. The other languages have known lists of
their own (known-roundtrip-hindi.tsv, known-roundtrip-itrans-hindi.tsv, and so on).

Options: --sample N checks a fixed spread of N words instead (CTest runs this); --report FILE
writes every difference; --write-known rewrites the known list with this run's differences;
--table, --codes, --manifest and --dict override the files taken from --build and the system.
Exit status: 0 passed, 1 failed, 2 usage or setup error, 77 no word list installed.
"""

import os
import subprocess
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from gujcheck import (LANGUAGES, finish, locate_files, read_known,  # noqa: E402
                      romanise_all, sample, word_check_arguments, write_known)
from romanise import SCHEMES, romanise, romanise_itrans  # noqa: E402
from wordlist import read_words  # noqa: E402

KNOWN = os.path.join(HERE, "known-roundtrip.tsv")
KNOWN_ITRANS = os.path.join(HERE, "known-roundtrip-itrans.tsv")
KNOWN_HEADER = ("# Words of hunspell-gu's gu_IN.dic that do not come back as themselves when romanised,\n"
                "# converted through data/gujarati1.fi into the Gopika font and read back as Unicode,\n"
                "# and why. Written by roundtrip.py --write-known from a full run; the reasons are\n"
                "# worked out by its reason() from the word and what came back.\n")
ZWJ, ZWNJ = "\u200d", "\u200c"


def decode_all(codes_path, manifest, table, romanised):
    text = "\n".join(romanised) + "\n"
    res = subprocess.run([codes_path, "--unicode", manifest, table],
                         input=text.encode("latin-1"), capture_output=True, check=True)
    lines = res.stdout.decode("utf-8").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if len(lines) != len(romanised):
        raise RuntimeError("the engine gave %d lines for %d words" % (len(lines), len(romanised)))
    return lines


# Characters that word lists hold but the tables give no key, and why.
NO_KEY = {
    "U+0944": "the long vocalic r sign, written by mistake for the vocalic r sign",
    "U+0960": "the long vocalic r, which the language does not use",
    "U+0946": "the short e sign of transliterated Dravidian words",
    "U+094A": "the short o sign of transliterated Dravidian words",
    "U+0962": "the vocalic l sign, which the language does not use",
}


def without_trailing_joiners(word):
    """The word without joiners at its end or before a blank or punctuation: they join nothing
    there and change nothing drawn. Both sides are compared so: Bengali words write a ZERO WIDTH
    NON-JOINER after a final virama, and the Bengali font's typed virama reads back with one."""
    out = []
    for i, c in enumerate(word):
        if c in (ZWJ, ZWNJ) and (i + 1 == len(word) or
                                 unicodedata.category(word[i + 1])[0] in "ZP"):
            continue
        out.append(c)
    return "".join(out)


def reason(word, problem, ours):
    """Why a word does not come back, in a few words, for the known list."""
    if problem:
        if "no consonant" in problem or "no letter" in problem:
            return "misspelt entry: " + problem
        if "with nukta" in problem:
            return "misspelt entry: " + problem.replace("no key for", "nukta under") + \
                ", a letter that takes none"
        for code, why in NO_KEY.items():
            if code in problem:
                return "no key: %s (%s)" % (why, code)
        return "not text of the script: " + problem
    for rr in ("ર્ર", "र्र"):
        if rr in word:
            return rr + ": the engine turns only the first r of a cluster into a reph"
    if ours.replace(ZWJ, "").replace(ZWNJ, "") == word:
        return "joiner kept where the font draws a visible virama or a lone half form"
    if word.replace(ZWNJ, "") == ours.replace(ZWNJ, ""):
        return ("non-joiner after a virama that the font shows anyway, the consonant having no "
                "half form, so the codes cannot tell it was typed")
    if sorted(ours) == sorted(word):
        return "same characters in another order"
    i = 0
    while i < min(len(ours), len(word)) and ours[i] == word[i]:
        i += 1
    return "gives %s where the word has %s" % (ours[i:i + 3] or "nothing", word[i:i + 3] or "nothing")


def main(argv):
    ap = word_check_arguments()
    ap.description = __doc__.split("\n")[0]
    ap.add_argument("--itrans", action="store_true", help="romanise in standard ITRANS")
    args = ap.parse_args(argv[1:])
    known_file = KNOWN_ITRANS if args.itrans else KNOWN
    header = KNOWN_HEADER.replace("when romanised,", "when romanised in ITRANS,") \
        if args.itrans else KNOWN_HEADER
    if args.language != "gujarati":
        lang = LANGUAGES[args.language]
        known_file = known_file.replace(".tsv", "-%s.tsv" % args.language)
        header = header.replace("hunspell-gu's gu_IN.dic", "the %s word list" % lang.package)
        header = header.replace("data/gujarati1.fi into the Gopika font",
                                "data/%s into the %s font" % (lang.table, lang.font))
    args.known = args.known or known_file
    scheme = SCHEMES[LANGUAGES[args.language].scheme]

    def spell(word):
        return (romanise_itrans if args.itrans else romanise)(word, scheme)
    files = locate_files("roundtrip", args)
    if isinstance(files, int):
        return files
    table, conv, manifest = files

    words = sample(read_words(args.dict), args.sample)
    known = read_known(args.known)
    romanised, problems = romanise_all(words, spell)
    decoded = decode_all(conv, manifest, table, [r or "." for r in romanised])

    back = 0
    reasons, unexplained, stale, report = {}, [], [], []
    for w, r, ours in zip(words, romanised, decoded):
        expected = without_trailing_joiners(unicodedata.normalize("NFC", w))
        ours = without_trailing_joiners(ours)
        if w not in problems and ours == expected:
            back += 1
            if w in known:
                stale.append(w)
            continue
        reasons[w] = reason(expected, problems.get(w), ours if w not in problems else "")
        report.append("%s\t%s\t%s\t%s" % (w, r or "(" + problems[w] + ")", ours, reasons[w]))
        if w not in known:
            unexplained.append(report[-1])

    if args.write_known:
        write_known(args.known, reasons, header)
        unexplained, stale = [], []
    total = len(words)
    pct = 100.0 * back / total if total else 100.0
    print(("roundtrip (ITRANS): " if args.itrans else "roundtrip: ") + "%d of %d words come back as themselves (%.3f%%), %d differ (%d named in %s)"
          % (back, total, pct, total - back, total - back - len(unexplained),
             os.path.basename(args.known)))
    return finish("roundtrip", args, "word\tromanised\tdecoded\treason", report, stale,
                  "now come back", unexplained, pct)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
