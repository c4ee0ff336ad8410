#!/usr/bin/python3
"""Symbolic check of the Gujarati table and the Gopika font over real words.

Full run over every word of Debian's hunspell-gu word list (about ten seconds):

    /usr/bin/python3 tools/gujcheck/gujcheck.py --build BUILD

where BUILD is a build folder (its app/ holds gujarati1.fi and fonts/Gopika.manifest.tsv, its
tools/gujcheck/ the engine front end gujcheck-codes). For each Unicode word: romanise it in our scheme
(romanise.py), convert it with the engine and the table, turn the codes back into the source
glyphs they are drawn from (the font's manifest), and compare with HarfBuzz's shaping of the
Unicode word on the source font, positional variants counted equal (canon.py). The run passes
when at least --min percent of the words agree and every word that differs is named, with the
reason, in known-differences.tsv.

Options: --sample N checks a fixed spread of N words instead (CTest runs this); --report FILE
writes every difference with both glyph sequences; --table, --codes, --manifest and --dict
override the files taken from --build and the system.
Exit status: 0 passed, 1 failed, 2 usage or setup error, 77 no word list installed.
"""

import argparse
import gzip
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "font"))

import canon  # noqa: E402
import plain_letters  # noqa: E402
from wordlist import read_words  # noqa: E402
import fontsource  # noqa: E402
from romanise import SCHEMES, Unromanisable, romanise  # noqa: E402

DEFAULT_DICT = "/usr/share/hunspell/gu_IN.dic"
KNOWN = os.path.join(HERE, "known-differences.tsv")


class Language:
    """What the word checks need for one language: its table (in the application folder), the
    font family, the word list (a hunspell .dic file, or "aspell:LANG" for an aspell master
    dictionary), the Debian package that has it, and the romanising scheme of its script."""

    def __init__(self, table, font, words, package, scheme):
        self.table = table
        self.font = font
        self.words = words
        self.package = package
        self.scheme = scheme


LANGUAGES = {
    "gujarati": Language("gujarati1.fi", "Gopika", DEFAULT_DICT, "hunspell-gu", "gujarati"),
    "hindi": Language("hindi.fi", "Tanvika", "/usr/share/hunspell/hi_IN.dic", "hunspell-hi",
                      "devanagari"),
    "marathi": Language("marathi.fi", "Tanvika", "aspell:mr", "aspell-mr", "devanagari"),
    "bengali": Language("bengali.fi", "Barnika", "/usr/share/hunspell/bn_IN.dic", "hunspell-bn",
                        "bengali"),
}


def word_list_exists(path):
    if path.startswith("aspell:"):
        res = subprocess.run(["aspell", "dump", "dicts"], capture_output=True, text=True) \
            if shutil.which("aspell") else None
        return bool(res) and path[len("aspell:"):] in res.stdout.split()
    return os.path.exists(path)


def sample(words, n):
    """Every k-th word, so that the same N words are taken on every run."""
    if n <= 0 or n >= len(words):
        return words
    step = len(words) / n
    return [words[int(i * step)] for i in range(n)]


def read_manifest(path):
    return {code: [g[0] for g in fontsource.parse_glyphs(row["glyphs"])]
            for code, row in fontsource.read_manifest_rows(path).items()}


def read_known(path):
    known = {}
    if not os.path.exists(path):
        return known
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            word, _, reason = line.rstrip("\n").partition("\t")
            known[word] = reason
    return known


KNOWN_HEADER = ("# Words of hunspell-gu's gu_IN.dic whose rendering through data/gujarati1.fi and the\n"
                "# Gopika font differs from HarfBuzz with the source font, and why. Written by\n"
                "# gujcheck.py --write-known from a full run; the reasons are worked out by its\n"
                "# reason() from the two glyph sequences.\n")


def write_known(path, reasons, header=KNOWN_HEADER):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(header)
        for w in sorted(reasons):
            f.write("%s\t%s\n" % (w, reasons[w]))


def convert(codes_path, table, romanised):
    """Codes of every romanised word, from one run of the engine; and its messages."""
    text = "\n".join(romanised) + "\n"
    res = subprocess.run([codes_path, table], input=text.encode("latin-1"),
                         capture_output=True, check=True)
    lines = res.stdout.decode("ascii").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if len(lines) != len(romanised):
        raise RuntimeError("the engine gave %d lines for %d words" % (len(lines), len(romanised)))
    return [[int(x) for x in l.split()] for l in lines], res.stderr.decode("latin-1")


# Source glyphs of a consonant and a vowel sign drawn as one: the special table writes them only
# for a syllable that starts with that consonant.
SYLLABLE_LIGATURES = {"jaaavowelgujr", "jaiivowelgujr", "nnauvowelgujr", "rauvowelgujr",
                      "rauuvowelgujr", "darvocalicvowelgujr", "harvocalicvowelgujr"}


def reason(word, problem, ours, expected, covered):
    """Why a word differs, in a few words, for the known-differences list."""
    if problem:
        if "no consonant" in problem or "no letter" in problem:
            return "misspelt entry: " + problem
        return "not Gujarati text: " + problem
    if "ર્ર" in word:
        return "ર્ર: the engine turns only the first r of a cluster into a reph"
    missing = sorted({g for g in expected if g not in covered})
    if missing:
        return "the font has no code for " + ", ".join(missing)
    lig = sorted(SYLLABLE_LIGATURES.intersection(expected) - set(ours))
    if lig:
        return ("%s after a half form or reph: the special table only matches a syllable that "
                "starts with its consonant" % ", ".join(lig))
    if sorted(ours) == sorted(expected):
        return "same glyphs in another order (sign or reph placed by the cluster, not the syllable)"
    a, b = ours, expected
    i = 0
    while i < min(len(a), len(b)) and a[i] == b[i]:
        i += 1
    return "writes %s where the source has %s" % (" ".join(a[i:i + 3]) or "nothing",
                                                 " ".join(b[i:i + 3]) or "nothing")


def shape(words, font=fontsource.SOURCE_FONT):
    shaped = fontsource.shape_lines(words, font)
    # A joiner (Bengali words write a ZERO WIDTH NON-JOINER after a virama meant to be seen)
    # comes back as an empty blank: it draws nothing, and our codes have nothing for it.
    return [[g["g"] for g in s if not (g["g"] == "space" and g["ax"] == 0)] for s in shaped]


def word_check_arguments():
    """The options every word check takes."""
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", help="build folder")
    ap.add_argument("--language", choices=sorted(LANGUAGES), default="gujarati",
                    help="the table, font, word list and romanising to check")
    ap.add_argument("--table")
    ap.add_argument("--codes", help="the gujcheck-codes program")
    ap.add_argument("--manifest")
    ap.add_argument("--dict", help="word list (default: the language's)")
    ap.add_argument("--known")
    ap.add_argument("--sample", type=int, default=0)
    ap.add_argument("--min", type=float, default=99.5)
    ap.add_argument("--report")
    ap.add_argument("--write-known", action="store_true",
                    help="rewrite the known list with every difference of this run")
    ap.add_argument("--text", help="check the words of this text file (.gz too) instead of the "
                    "word list: no known list and no bar, only that no cluster is drawn as two "
                    "plain letters (gujcheck.py only)")
    return ap


def locate_files(tool, args):
    """The table, the engine front end and the manifest, from --build or given one by one; or
    the exit status when one is missing (2) or no word list is installed (77)."""
    build = args.build or ""
    lang = LANGUAGES[args.language]
    args.dict = args.dict or lang.words
    table = args.table or os.path.join(build, "app", lang.table)
    conv = args.codes or os.path.join(build, "tools", "gujcheck", "gujcheck-codes")
    manifest = args.manifest or os.path.join(build, "app", "fonts", lang.font + ".manifest.tsv")
    for path in (table, conv, manifest):
        if not os.path.exists(path):
            print("%s: %s not found (give --build or the file itself)" % (tool, path),
                  file=sys.stderr)
            return 2
    if not word_list_exists(args.dict):
        print("%s: no word list at %s (apt-get install %s); skipped" % (tool, args.dict,
                                                                        lang.package))
        return 77
    return table, conv, manifest


# The letters and signs of each script's block, which a word of real text is made of.
SCRIPT_BLOCKS = {"Gujarati": (0x0A81, 0x0AFF), "Devanagari": (0x0900, 0x097F),
                 "Bengali": (0x0980, 0x09FF)}


def text_words(path, script):
    """The distinct words of a text file in the script's letters, in the order they come; the
    digits and dandas of the block and the joiners between its letters are kept, anything else
    separates words."""
    lo, hi = SCRIPT_BLOCKS[script]
    opener = gzip.open if path.endswith(".gz") else open
    seen = {}
    with opener(path, "rt", encoding="utf-8") as f:
        for line in f:
            word = ""
            for ch in line + " ":
                if lo <= ord(ch) <= hi or (word and ch in "\u200c\u200d"):
                    word += ch
                    continue
                word = word.rstrip("\u200c\u200d")
                if word and word not in seen:
                    seen[word] = True
                word = ""
    return list(seen)


def romanise_all(words, spell):
    """Each word romanised by `spell` ("" when it cannot be), and why those could not be."""
    romanised, problems = [], {}
    for w in words:
        try:
            romanised.append(spell(w))
        except Unromanisable as e:
            romanised.append("")
            problems[w] = str(e)
    return romanised, problems


def main(argv):
    ap = word_check_arguments()
    args = ap.parse_args(argv[1:])
    lang = LANGUAGES[args.language]
    args.known = args.known or (KNOWN if args.language == "gujarati" else
                                KNOWN.replace(".tsv", "-%s.tsv" % args.language))
    files = locate_files("gujcheck", args)
    if isinstance(files, int):
        return files
    table, conv, manifest = files
    font = fontsource.profile(lang.font)
    scheme = SCHEMES[lang.scheme]

    words = sample(text_words(args.text, font.script) if args.text else read_words(args.dict),
                   args.sample)
    known = read_known(args.known)
    codes_of = read_manifest(manifest)
    cn = canon.Canon(font.source_font, font.glyph_suffix)

    romanised, problems = romanise_all(words, lambda w: romanise(w, scheme))
    converted, messages = convert(conv, table, [r or "." for r in romanised])
    theirs = shape(words, font.source_font)

    covered = set()
    for names in codes_of.values():
        covered.update(cn.canonical(names))
    agree = 0
    reasons = {}
    unexplained = []
    stale = []
    report = []
    for w, r, codes, hb in zip(words, romanised, converted, theirs):
        expected = cn.canonical(hb)
        if w in problems:
            ours = None
            ok = False
        else:
            unknown = [c for c in codes if c not in codes_of]
            ours = cn.canonical([g for c in codes for g in codes_of.get(c, ["<%d>" % c])])
            ok = not unknown and ours == expected
        if ok:
            agree += 1
            if w in known:
                stale.append(w)
            continue
        reasons[w] = reason(w, problems.get(w), ours or [], expected, covered)
        report.append("%s\t%s\t%s\t%s" % (w, r or "(" + problems[w] + ")",
                                          " ".join(ours) if ours is not None else "-",
                                          " ".join(expected)))
        if w not in known:
            unexplained.append(report[-1])

    if args.write_known:
        write_known(args.known, reasons, KNOWN_HEADER.replace(
            "hunspell-gu's gu_IN.dic", "the %s word list" % lang.package).replace(
            "data/gujarati1.fi and the\n# Gopika font", "data/%s and the\n# %s font" %
            (lang.table, lang.font)))
        known = reasons
        unexplained = []
        stale = []
    # Whatever the source font does, no cluster may be drawn as two plain letters.
    finder = plain_letters.PlainLetters(fontsource.read_manifest_rows(manifest), font.script,
                                        font.halves_read_as_letters)
    plain = plain_letters.collect([w for w in words if w not in problems],
                                  [c for w, c in zip(words, converted) if w not in problems], finder)
    total = len(words)
    pct = 100.0 * agree / total if total else 100.0
    print("gujcheck: %d of %d words agree (%.3f%%), %d differ (%d named in %s)" %
          (agree, total, pct, total - agree, total - agree - len(unexplained),
           os.path.basename(args.known)))
    if messages:
        print("gujcheck: the engine reported %d unmatched vowel texts" %
              messages.count("not found"))
    for line in plain_letters.summary(plain):
        print("  drawn as two plain letters: " + line)
    if plain:
        print("gujcheck: FAILED: %d clusters are drawn as two plain letters" % len(plain))
    if args.text:
        return 1 if plain else 0
    status = finish("gujcheck", args, "word\tromanised\tours\tsource", report, stale,
                    "now agree", unexplained, pct)
    return 1 if plain else status


def finish(tool, args, report_header, report, stale, stale_state, unexplained, pct):
    """What every word check does at its end: the report file, the known-list notes, the
    unexplained differences, and the verdict as an exit status."""
    if args.report:
        with open(args.report, "w", encoding="utf-8") as f:
            f.write(report_header + "\n")
            f.write("\n".join(report) + ("\n" if report else ""))
    if stale:
        print("%s: %d words of the known list %s; remove them, e.g. %s" %
              (tool, len(stale), stale_state, ", ".join(stale[:5])))
    for line in unexplained[:20]:
        print("  differs: " + line)
    if len(unexplained) > 20:
        print("  ... and %d more" % (len(unexplained) - 20))
    if pct < args.min:
        print("%s: FAILED: below the bar of %.2f%%" % (tool, args.min))
    if unexplained:
        print("%s: FAILED: %d differences are not in the known list" % (tool, len(unexplained)))
    return 1 if pct < args.min or unexplained else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
