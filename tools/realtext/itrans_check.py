#!/usr/bin/env python3
"""How well the script tables read standard ITRANS as real text uses it.

Real sentences of a language (the translated message catalogues that Debian installs, from
catalogue_sentences.py, and optionally a sample of Wikipedia sentences) are romanised to standard
ITRANS by sanscript, a library nobody here wrote, converted back by tavilkora-convert in one run
per language, and compared with the original in NFC. Prints the exact sentences and words per
language, then every word that differs with its cause.

    itrans_check.py --build build [--language gu,hi,mr,bn] [--wiki FILE.gz --sample 3000]
                    [--node-modules bench/peers/node_modules] [--summary]

Text the tables are not for passes between ## marks, as a user would type it: Latin letters,
ASCII digits and characters of no script. Sentences holding < > # or & are left out (markup,
escapes and ## would mean something else). The sentences stay in the build folder: they are the
packages' and Wikipedia's texts, never ours to commit.

Exit status: 0 when it ran, 77 when node or the sanscript package is missing, 2 on bad input.
"""

import argparse
import collections
import difflib
import gzip
import os
import random
import re
import shutil
import subprocess
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

LANGUAGES = {
    # code: (table, sanscript's name of the script, Unicode block)
    "gu": ("gujarati1.fi", "gujarati", (0x0A80, 0x0AFF)),
    "hi": ("hindi.fi", "devanagari", (0x0900, 0x097F)),
    "mr": ("marathi.fi", "devanagari", (0x0900, 0x097F)),
    "bn": ("bengali.fi", "bengali", (0x0980, 0x09FF)),
}
# Characters that ITRANS text carries as themselves and the tables write (the dandas are
# romanised as | and ||).
PLAIN = set(" ,;?!'\"()-/%[].:|") | {"\u0964", "\u0965", "\u200c", "\u200d"}
SKIPPED = set("<>#&")
ZW = {"\u200c", "\u200d"}


def in_script(c, block):
    return block[0] <= ord(c) <= block[1]


def segments(sentence, block):
    """The sentence as runs: (True, text) to romanise, (False, text) to pass between ##."""
    runs = []
    for c in sentence:
        mine = in_script(c, block) or c in PLAIN
        if runs and runs[-1][0] == mine:
            runs[-1][1].append(c)
        else:
            runs.append((mine, [c]))
    return [(mine, "".join(text)) for mine, text in runs]


def node_ready(node_modules):
    node = shutil.which("node")
    if not node:
        return None, "node is not installed"
    if not os.path.isdir(os.path.join(node_modules, "@indic-transliteration", "sanscript")):
        return None, "sanscript is not installed in %s (npm ci in bench/peers)" % node_modules
    return node, ""


def romanise_runs(node, node_modules, script, runs, back=False):
    """ITRANS of each run, in one node process (back: each ITRANS run read into the script)."""
    env = dict(os.environ, NODE_PATH=node_modules)
    # A run never holds a line end; sanscript reads line by line.
    text = "".join(r.replace("\n", " ") + "\n" for r in runs)
    done = subprocess.run([node, os.path.join(HERE, "sanscript_itrans.mjs"), script]
                          + (["--back"] if back else []),
                          input=text.encode("utf-8"), capture_output=True, env=env, check=False)
    if done.returncode != 0:
        sys.exit("sanscript failed: " + done.stderr.decode("utf-8", "replace"))
    out = done.stdout.decode("utf-8").split("\n")
    return out[: len(runs)]


# sanscript knows the nukta letters only in their precomposed forms, which NFC never writes.
PRECOMPOSED = {unicodedata.normalize("NFD", chr(c)): chr(c)
               for c in list(range(0x0958, 0x0960)) + [0x09DC, 0x09DD, 0x09DF, 0x0A5E]}


def precompose(text):
    for pair, letter in PRECOMPOSED.items():
        text = text.replace(pair, letter)
    return text


def itrans_lines(node, node_modules, script, sentences, block):
    split = [segments(precompose(s), block) for s in sentences]
    mine = [text for runs in split for is_mine, text in runs if is_mine]
    romanised = iter(romanise_runs(node, node_modules, script, mine))
    lines = []
    for runs in split:
        parts = []
        for is_mine, text in runs:
            parts.append(next(romanised) if is_mine else "##" + text + "##")
        lines.append("".join(parts))
    return lines


def read_back(node, node_modules, script, lines):
    """sanscript's own reading of each ITRANS line; text between ## stays as it is, as in the
    converter. sanscript reads a full stop as the danda, which no writer of these languages
    means: the full stop is given back."""
    return [dandas_as_stops(nfc(line))
            for line in romanise_runs(node, node_modules, script, lines, back=True)]


def dandas_as_stops(text):
    return text.replace("\u0964", ".")


def convert(build, table, lines, work):
    path = os.path.join(work, "itrans.txt")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        # The converter keeps a first line that is no settings line as text; an empty one
        # keeps the sentences' lines where they are.
        f.write("\n")
        f.write("".join(line + "\n" for line in lines))
    converter = os.path.join(build, "app", "tavilkora-convert")
    done = subprocess.run([converter, "--table", table, "--unicode", "-", path],
                          capture_output=True, check=False)
    if done.returncode not in (0, 1):
        sys.exit("tavilkora-convert failed: " + done.stderr.decode("utf-8", "replace"))
    out = done.stdout.decode("utf-8").split("\n")
    # The empty first line, then a line for each sentence.
    while out and out[0] == "":
        out = out[1:]
        break
    return out[: len(lines)]


def nfc(s):
    return unicodedata.normalize("NFC", s)


TRAILING = ",.;:!?)\"'\u0964\u0965"
NUKTAS = {"\u093C", "\u09BC", "\u0ABC"}
VIRAMAS = {"\u094D", "\u09CD", "\u0ACD"}
VISARGAS = {"\u0903", "\u0983", "\u0A83"}
ANUSVARAS = {"\u0902", "\u0982", "\u0A82"}
# The short e and o signs of Devanagari, for the Dravidian languages: no table here writes them.
SHORT_E_O = {"\u0946", "\u094A"}


# Causes that lie in the romanised text, not in the tables.
NOT_THE_TABLES = ("sanscript:", "text:", "decoder:", "converter:")
SCRIPTS = {"DEVANAGARI", "BENGALI", "GUJARATI"}


def is_cp1252(c):
    try:
        c.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


def kind(c):
    """letter, vowel (an independent vowel), sign (a vowel sign), mark, virama, or other."""
    if c in VIRAMAS:
        return "virama"
    if c in NUKTAS:
        return "letter"  # part of the letter before it
    name = unicodedata.name(c, "")
    if " LETTER " in name:
        return "vowel" if name.split(" LETTER ")[1] in INDEPENDENT_NAMES else "letter"
    if "VOWEL SIGN" in name:
        return "sign"
    if unicodedata.category(c) in ("Mn", "Mc"):
        return "mark"
    return "other"


INDEPENDENT_NAMES = {"A", "AA", "I", "II", "U", "UU", "E", "AI", "O", "AU", "VOCALIC R",
                     "CANDRA E", "CANDRA O", "SHORT E", "SHORT O", "CANDRA A"}


def joiner_cause(expected, got, itrans):
    """Why a word with a ZWJ or ZWNJ on either side came out differently; None when it is
    something else."""
    if not any(c in ZW for c in expected + got):
        return None
    if any(c in ZW for c in itrans):
        # ITRANS has no key for the ZWNJ, and sanscript's Bengali none for the ZWJ: it leaves
        # them in the ITRANS, where the converter's Windows-1252 input has no room for them.
        return "sanscript: a ZWJ or ZWNJ left as itself in the ITRANS (the keys are {} and _)"
    if "r{}" in itrans and "\u0930\u094d\u200d" in expected:
        return "the eyelash ra (र्‍) typed r{}: the tables draw the reph (their keys are .r and R)"
    if any(c in ZW and (i == 0 or expected[i - 1] not in VIRAMAS) and
           expected[i + 1:i + 2] not in VIRAMAS for i, c in enumerate(expected)):
        return "text: a ZWJ or ZWNJ beside no virama (स‍ह, अ‍ॅ)"
    if strip_joiners(expected) != strip_joiners(got):
        return None
    if any(c in ZW for c in got) and not any(c in ZW for c in expected):
        return ("decoder: a ZWJ or ZWNJ the text does not write (a ligature's consonants drawn "
                "apart)")
    return ("decoder: a ZWJ or ZWNJ that the codes cannot tell (the font draws the consonants "
            "so without it)")


def strip_joiners(text):
    return "".join(c for c in text if c not in ZW)


def cause(expected, got, itrans):
    """Why one word came out differently: a named cause where one is known, else the first
    stretch that differs."""
    kinds = [kind(c) for c in expected]
    bare_e, bare_g = expected.rstrip(TRAILING), got.rstrip(TRAILING)
    if bare_e and bare_e[-1] in VIRAMAS and bare_e[:-1] == bare_g:
        return "a final virama given its a"
    if any(not is_cp1252(c) and c not in PLAIN and unicodedata.name(c, "").split(" ")[0]
           not in SCRIPTS for c in expected):
        return "converter: a character outside Windows-1252 (between ##) is lost"
    if sorted(expected) == sorted(got) and [c for c in expected if c.isalpha() or kind(c) != "other"] \
            == [c for c in got if c.isalpha() or kind(c) != "other"]:
        return "sanscript: punctuation moved (.' written '.)"
    why = joiner_cause(expected, got, itrans)
    if why:
        return why
    if kinds and kinds[0] in ("sign", "virama", "mark") or any(
            a == b == "sign" for a, b in zip(kinds, kinds[1:])):
        return "text: a sign with no letter before it"
    if any(a == "vowel" and b == "sign" for a, b in zip(kinds, kinds[1:])):
        return "text: a vowel sign on a vowel letter (आॅ for ऑ)"
    if any(a == "virama" and b in ("sign", "mark") for a, b in zip(kinds, kinds[1:])):
        return "text: a sign or mark after a virama"
    if any(c in SHORT_E_O for c in expected):
        return "text: a short e or o sign, which the language does not write"
    if any(a == "letter" and b == "vowel" for a, b in zip(kinds, kinds[1:])):
        return "sanscript: a vowel letter after a consonant reads as one vowel with its a"
    if any(a in ("sign", "vowel") and b == "vowel" for a, b in zip(kinds, kinds[1:])):
        return "sanscript: a vowel letter after a vowel reads as one vowel with it"
    if re.search(r"\.(D|h|n|N|m|a|c)", itrans) and re.search(r"\.[^\s.]", expected):
        return "sanscript: a full stop before a letter reads as a key (.D .h .n .a ...)"
    if any(a == "virama" and b == "vowel" for a, b in zip(kinds, kinds[1:])):
        return "sanscript: a vowel letter after a virama reads as a vowel sign"
    if "\u0964\u0964" in expected and "\u0965" in got:
        return "sanscript: two dandas written || (the double danda's key)"
    if re.search("[kgcjTDtdpbs]h", itrans) and re.search("[\u094D\u09CD\u0ACD][\u0939\u09B9\u0AB9]",
                                                       expected):
        return "sanscript: a consonant and ha written as one aspirate (no {})"
    if "|" in expected and "|" not in got:
        return "text: an ASCII bar for the danda"
    for i in range(len(expected) - 2):
        if kinds[i] == "vowel" and kinds[i + 1] == "virama":
            return "sanscript: no virama between a vowel letter and a consonant (ayA)"
    if "\u0931" in expected:
        return "sanscript: the eyelash ra written R (the tables' key is .r)"
    if re.search(":[^\\s]", expected) and ":" in expected and ":" not in got:
        return "text: an ASCII colon for the visarga inside a word"
    if itrans.endswith(":") and got and got[-1] in VISARGAS:
        return "colon at a word's end read as the visarga"
    if ("~N" in itrans or "~n" in itrans) and any(c in ANUSVARAS for c in got):
        return "~N or ~n after a vowel read as the anusvara"
    bare_e, bare_g = expected.rstrip(TRAILING), got.rstrip(TRAILING)
    if bare_e and bare_e[-1] in VIRAMAS and bare_g and bare_g[-1] not in VIRAMAS:
        return "a final virama given its a"
    if "||" in itrans and "\u0965" in expected and "\u0965" not in got:
        return "|| not the double danda"
    matcher = difflib.SequenceMatcher(None, expected, got, autojunk=False)
    for op, a0, a1, b0, b1 in matcher.get_opcodes():
        if op != "equal":
            return "%s -> %s" % (expected[max(0, a0 - 1):a1 + 1] or "-",
                                 got[max(0, b0 - 1):b1 + 1] or "-")
    return "other"


def word_pairs(expected, got, itrans):
    """Pairs (expected word, got word, ITRANS word) of a sentence, and the number that agree."""
    e, g, r = expected.split(), got.split(), itrans.split()
    if len(e) == len(g):
        rs = r if len(r) == len(e) else [""] * len(e)
        pairs = list(zip(e, g, rs))
        return sum(1 for a, b, _ in pairs if a == b), [p for p in pairs if p[0] != p[1]]
    matcher = difflib.SequenceMatcher(None, e, g, autojunk=False)
    same = sum(block.size for block in matcher.get_matching_blocks())
    diffs = []
    for op, a0, a1, b0, b1 in matcher.get_opcodes():
        if op != "equal":
            diffs.append((" ".join(e[a0:a1]), " ".join(g[b0:b1]), ""))
    return same, diffs


def read_sentences(path):
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip()]


def wiki_sample(path, count, seed):
    with gzip.open(path, "rt", encoding="utf-8") as f:
        lines = [line.strip() for line in f if line.strip()]
    random.Random(seed).shuffle(lines)
    return lines[:count]


# Differences that are the tables' own readings, kept on purpose (tools/gujcheck/SCHEME.md):
# a consonant at a word's end keeps its a.
TABLES_OWN = ("a final virama given its a",)


class Tally:
    """The figures of one language's run."""

    def __init__(self):
        self.total = self.exact = self.words = self.words_same = self.not_ours = 0
        # Sentences whose ITRANS sanscript reads back into them, those exact, those that differ
        # only where the text, decoder or converter is at fault, and only by the tables' own
        # readings or such faults.
        self.faithful = self.faithful_exact = self.faithful_not_ours = self.faithful_own = 0
        self.causes = collections.Counter()
        self.faithful_causes = collections.Counter()
        self.listed = []


def tally(kept, itrans, got, back, skip=()):
    """Counts a run: the sentences, their ITRANS, the converter's text and sanscript's reading
    of the ITRANS; sentences numbered in skip are left out."""
    t = Tally()
    for n, (expected, romanised, result) in enumerate(zip(kept, itrans, got)):
        if n in skip:
            continue
        # A sentence whose ITRANS sanscript itself reads back into the sentence is one that
        # the ITRANS spells unambiguously: a reader of standard ITRANS can get it right.
        faithful = back[n] == dandas_as_stops(expected)
        t.total += 1
        t.exact += result == expected
        t.faithful += faithful
        t.faithful_exact += faithful and result == expected
        same, diffs = word_pairs(expected, result, romanised)
        t.words += len(expected.split())
        t.words_same += same
        whys = []
        for e, g, r in diffs:
            why = cause(e, g, r)
            whys.append(why)
            t.causes[why] += 1
            if faithful:
                t.faithful_causes[why] += 1
            t.listed.append((why, e, g, r, faithful))
        if result != expected and whys:
            not_ours = all(w.startswith(NOT_THE_TABLES) for w in whys)
            t.not_ours += not_ours
            if faithful:
                t.faithful_not_ours += not_ours
                t.faithful_own += all(w.startswith(NOT_THE_TABLES) or w in TABLES_OWN
                                      for w in whys)
    return t


def percent(part, whole):
    return 100.0 * part / max(whole, 1)


def check(language, sentences, args, node, work):
    table_name, script, block = LANGUAGES[language]
    table = os.path.join(ROOT, "data", table_name)
    kept = [nfc(s) for s in sentences if not (set(s) & SKIPPED)]
    left_out = len(sentences) - len(kept)
    itrans = itrans_lines(node, args.node_modules, script, kept, block)
    got = [nfc(s) for s in convert(args.build, table, itrans, work)]
    got += [""] * (len(kept) - len(got))
    back = read_back(node, args.node_modules, script, itrans)
    # Letters sanscript has no ITRANS for (the candra vowels, khanda ta, ...) stay in the
    # script: those sentences test the romaniser, not the tables.
    unromanised = [i for i, r in enumerate(itrans) if any(in_script(c, block) for c in r)]
    left_in_script = collections.Counter(
        c for i in unromanised for c in set(itrans[i]) if in_script(c, block))
    t = tally(kept, itrans, got, back, set(unromanised))
    print("%s (%s): %d of %d sentences exact (%.2f%%), %d of %d words (%.2f%%)%s" % (
        language, table_name, t.exact, t.total, percent(t.exact, t.total), t.words_same, t.words,
        percent(t.words_same, t.words),
        "; %d left out for < > # &" % left_out if left_out else ""))
    print("  %d more differ only where sanscript's ITRANS, the text, the decoder or the converter "
          "is at fault: "
          "%.2f%% of the sentences the tables could get right" % (
              t.not_ours, percent(t.exact, t.total - t.not_ours)))
    print("  %d of %d sentences whose ITRANS sanscript reads back into the sentence exact "
          "(%.2f%%); %.2f%% without the %d that differ only where the text, the decoder or the "
          "converter is at fault; %.2f%% without the %d that differ only by those and the "
          "tables' own readings (a final consonant keeps its a)" % (
              t.faithful_exact, t.faithful, percent(t.faithful_exact, t.faithful),
              percent(t.faithful_exact, t.faithful - t.faithful_not_ours), t.faithful_not_ours,
              percent(t.faithful_exact, t.faithful - t.faithful_own), t.faithful_own))
    for why, n in t.faithful_causes.most_common():
        print("  %5d  in those: %s" % (n, why))
    if unromanised:
        print("  %d sentences left out: sanscript leaves %s in the script" % (
            len(unromanised), " ".join("%s (%d)" % (c, n) for c, n in left_in_script.most_common())))
    for why, n in t.causes.most_common():
        print("  %5d  %s" % (n, why))
    if not args.summary:
        for why, e, g, r, read_back_right in sorted(t.listed):
            print("    %s | want %s | got %s | ITRANS %s%s" % (
                why, e, g, r, "" if read_back_right else " | sanscript reads it otherwise"))
    return t.exact, t.total


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--language", default="gu,hi,mr,bn")
    ap.add_argument("--sentences", help="sentence file (default BUILD/realtext/LANG.txt, made "
                    "by catalogue_sentences.py when missing); {lang} stands for the code")
    ap.add_argument("--wiki", help="gzipped sentence file to sample instead; {lang} stands for "
                    "the code")
    ap.add_argument("--sample", type=int, default=3000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--node-modules", default=os.path.join(ROOT, "bench", "peers", "node_modules"))
    ap.add_argument("--summary", action="store_true", help="causes only, not every word")
    args = ap.parse_args(argv)

    node, why = node_ready(args.node_modules)
    if not node:
        print("skipped: " + why)
        return 77
    work = os.path.join(args.build, "realtext")
    os.makedirs(work, exist_ok=True)
    for language in args.language.split(","):
        if language not in LANGUAGES:
            print("unknown language %s (gu, hi, mr, bn)" % language, file=sys.stderr)
            return 2
        if args.wiki:
            sentences = wiki_sample(args.wiki.format(lang=language), args.sample, args.seed)
        else:
            path = (args.sentences or os.path.join(work, "{lang}.txt")).format(lang=language)
            if not os.path.exists(path):
                subprocess.run([sys.executable, os.path.join(HERE, "catalogue_sentences.py"),
                                "--language", language, "--out", path], check=True)
            sentences = read_sentences(path)
        check(language, sentences, args, node, work)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
