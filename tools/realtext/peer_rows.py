#!/usr/bin/env python3
"""The ITRANS rows of sanscript's own test suite through the script tables.

sanscript (npm's @indic-transliteration/sanscript, installed with `npm ci` in bench/peers) carries
its test suite; peer_rows.mjs runs it with a stand-in runner and writes every ITRANS row it
asserts for Gujarati, Devanagari and Bengali. Each script's rows go through tavilkora-convert
--unicode in one run per table (Devanagari through the Hindi and the Marathi table) and are
compared with the suite's text in NFC. Prints the rows that agree per table and every row that
differs with its cause.

    peer_rows.py --build build [--node-modules bench/peers/node_modules] [--min 95]
                 [--floor TABLE=PERCENT ...]

The suite's Vedic accent rows (\\' \\_ \\` after a syllable) are counted apart: the accents are
marks of Vedic recitation, which no table here writes and no display font here draws.

Exit status: 0 when every table reaches --min percent (or its own --floor), 1 when one does
not, 77 when node or the package is missing, 2 on bad input.
"""

import argparse
import os
import shutil
import subprocess
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

TABLES = [
    # (table, sanscript's name of the script)
    ("gujarati1.fi", "gujarati"),
    ("hindi.fi", "devanagari"),
    ("marathi.fi", "devanagari"),
    ("bengali.fi", "bengali"),
]
ACCENT_GROUP = "Accent"

# Why a row differs, by the row's ITRANS: what the table does instead and why. Rows of the
# vocalic l and the long vocalic r are named by their letters below.
KNOWN = {
    "th": "final consonant: a consonant at a word's end keeps its a in every table (th.h is "
          "the virama)",
    ".": "full stop: . is the full stop in real text; the danda is | (ITRANS's older . for it)",
    "..": "full stop: two full stops stay two; the double danda is ||",
    "~": "tilde: ~ is the anusvara of the older scheme; the avagraha is .a",
    "k{}Shetra": "joiner: {} draws the half form the ZWJ asks for, and the decoder writes no ZWJ",
    "Ja": "J: folds to j, as capitals do in the older scheme (the table's nukta ja is z; the "
          "Bengali table reads J as ITRANS does)",
    "||": "double danda: the Gujarati font has no glyph for it; || writes two dandas",
    "tattatvam.h": "hasanta: the Bengali .h is the visible hasanta, read back with its ZWNJ",
    "YRRI": "long vocalic r: no glyph for its sign in the font",
    "RLLi": "vocalic l: no glyph for its sign in the font (and no nukta ra)",
}
VOCALIC = {"\u0960", "\u0961", "\u090C", "\u0962", "\u0963", "\u0944",
           "\u09E0", "\u09E1", "\u098C", "\u09E2", "\u09E3", "\u09C4"}


def node_ready(node_modules):
    node = shutil.which("node")
    if not node:
        return None, "node is not installed"
    if not os.path.isdir(os.path.join(node_modules, "@indic-transliteration", "sanscript",
                                      "test")):
        return None, "sanscript and its tests are not installed in %s (npm ci in bench/peers)" % (
            node_modules)
    return node, ""


def peer_rows(node, node_modules, script):
    """The suite's rows for a script: (group, ITRANS, expected)."""
    env = dict(os.environ, NODE_PATH=node_modules)
    done = subprocess.run([node, os.path.join(HERE, "peer_rows.mjs"), script],
                          capture_output=True, env=env, check=False)
    if done.returncode != 0:
        sys.exit("peer_rows.mjs failed: " + done.stderr.decode("utf-8", "replace"))
    rows = []
    for line in done.stdout.decode("utf-8").split("\n"):
        if line:
            group, itrans, expected = line.split("\t")
            rows.append((group, itrans, unicodedata.normalize("NFC", expected)))
    return rows


def convert(build, table, lines, work):
    path = os.path.join(work, "peer-rows-%s.txt" % os.path.splitext(table)[0])
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        # An empty first line: the converter keeps a first line that is no settings line as
        # text, and the rows' lines stay where they are.
        f.write("\n")
        f.write("".join(line + "\n" for line in lines))
    converter = os.path.join(build, "app", "tavilkora-convert")
    done = subprocess.run([converter, "--table", os.path.join(ROOT, "data", table), "--unicode",
                           "-", path], capture_output=True, check=False)
    if done.returncode not in (0, 1):
        sys.exit("tavilkora-convert failed: " + done.stderr.decode("utf-8", "replace"))
    out = done.stdout.decode("utf-8").split("\n")[1:]
    out += [""] * (len(lines) - len(out))
    return [unicodedata.normalize("NFC", s.strip()) for s in out[: len(lines)]]


def cause(group, itrans, expected, got):
    if group == ACCENT_GROUP:
        return "Vedic accent: no table writes the recitation accents"
    if itrans in KNOWN:
        return KNOWN[itrans]
    if set(expected) & VOCALIC:
        return "vocalic l or long vocalic r: the table has no key or the font no glyph for it"
    if "syncope" in group:
        return "syncope option: the library drops the a here only when asked to"
    return "differs: want %s, got %s" % (expected, got)


def check(table, rows, build, work, show):
    got = convert(build, table, [itrans for _, itrans, _ in rows], work)
    counted = [(r, g) for r, g in zip(rows, got) if r[0] != ACCENT_GROUP]
    accents = [(r, g) for r, g in zip(rows, got) if r[0] == ACCENT_GROUP]
    same = sum(1 for (_, _, want), g in counted if want == g)
    share = 100.0 * same / max(len(counted), 1)
    print("%s: %d of %d rows agree (%.1f%%); Vedic accent rows apart: %d of %d" % (
        table, same, len(counted), share, sum(1 for (_, _, w), g in accents if w == g),
        len(accents)))
    for (group, itrans, want), g in counted + (accents if show else []):
        if want != g:
            print("  %-14s -> %-14s want %-14s  %s" % (itrans, g, want,
                                                       cause(group, itrans, want, g)))
    return share


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--node-modules", default=os.path.join(ROOT, "bench", "peers", "node_modules"))
    ap.add_argument("--min", type=float, default=95.0, help="the share each table must reach")
    ap.add_argument("--floor", action="append", default=[], metavar="TABLE=PERCENT",
                    help="the share one table must reach, instead of --min")
    ap.add_argument("--accents", action="store_true", help="list the accent rows that differ")
    args = ap.parse_args(argv)
    floors = {}
    for item in args.floor:
        table, _, share = item.partition("=")
        try:
            floors[table] = float(share)
        except ValueError:
            print("bad --floor %s (TABLE=PERCENT)" % item, file=sys.stderr)
            return 2

    node, why = node_ready(args.node_modules)
    if not node:
        print("skipped: " + why)
        return 77
    if not os.path.exists(os.path.join(args.build, "app", "tavilkora-convert")):
        print("no converter in %s/app" % args.build, file=sys.stderr)
        return 2
    work = os.path.join(args.build, "realtext")
    os.makedirs(work, exist_ok=True)
    rows_of = {}
    low = []
    for table, script in TABLES:
        if script not in rows_of:
            rows_of[script] = peer_rows(node, args.node_modules, script)
        bar = floors.get(table, args.min)
        if check(table, rows_of[script], args.build, work, args.accents) < bar:
            low.append("%s (%.1f%%)" % (table, bar))
    if low:
        print("below the bar: " + ", ".join(low))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
