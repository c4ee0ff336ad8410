#!/usr/bin/python3
"""Runs case files of a script table: romanised words and what they must become.

    run_cases.py --build BUILD FILE.tests...
    run_cases.py --table T.fi --codes gujcheck-codes --manifest Gopika.manifest.tsv FILE.tests...
    run_cases.py --language hindi --build BUILD FILE.tests...   (Tanvika: tanvika-map.tsv names)

A case line is one of
    romanised -> name name ...   the codes written, by their glyph names in the font's mapping
                                 ("-" for nothing at all)
    romanised => Unicode text    the same glyphs as HarfBuzz gives for the text on the source font,
                                 positional variants counted equal (as gujcheck.py compares)
Blank lines and lines starting with "#" are skipped. A case also fails when the engine shows a
message (vowel text no record matches) for it. Exit status 0 when every case passes.
"""

import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "font"))

import canon  # noqa: E402
import fontsource  # noqa: E402
import gujcheck  # noqa: E402


def read_cases(path):
    cases = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            for arrow in ("=>", "->"):
                if arrow in line:
                    word, _, want = line.partition(arrow)
                    cases.append((path, n, word.strip(), arrow, want.strip()))
                    break
            else:
                raise SystemExit("%s:%d: no -> or => in the line" % (path, n))
    return cases


def codes_of(codes_path, table, words):
    """Codes of each word and whether the engine showed a message for it."""
    codes, messages = gujcheck.convert(codes_path, table, words)
    flagged = [False] * len(words)
    if messages:
        for i, w in enumerate(words):
            res = subprocess.run([codes_path, table], input=(w + "\n").encode("latin-1"),
                                 capture_output=True, check=True)
            flagged[i] = bool(res.stderr.strip())
    return codes, flagged


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="")
    ap.add_argument("--language", choices=sorted(gujcheck.LANGUAGES), default="gujarati")
    ap.add_argument("--table")
    ap.add_argument("--codes")
    ap.add_argument("--manifest")
    ap.add_argument("files", nargs="+")
    args = ap.parse_args(argv[1:])
    lang = gujcheck.LANGUAGES[args.language]
    font = fontsource.profile(lang.font)
    table = args.table or os.path.join(args.build, "app", lang.table)
    codes_path = args.codes or os.path.join(args.build, "tools", "gujcheck", "gujcheck-codes")
    manifest = gujcheck.read_manifest(args.manifest or os.path.join(
        args.build, "app", "fonts", font.family + ".manifest.tsv"))
    names = {r.code: r.name for r in fontsource.read_mapping(font.mapping_file)
             if r.method != "box"}
    code_of_name = {n: c for c, n in names.items()}
    cn = canon.Canon(font.source_font, font.glyph_suffix)

    cases = []
    for f in args.files:
        cases += read_cases(f)
    words = [c[2] for c in cases]
    codes, flagged = codes_of(codes_path, table, words)
    unicode_cases = [c[4] for c in cases if c[3] == "=>"]
    shaped = iter(gujcheck.shape(unicode_cases, font.source_font))

    failures = 0
    for (path, n, word, arrow, want), got, msg in zip(cases, codes, flagged):
        where = "%s:%d: %s" % (os.path.basename(path), n, word)
        got_names = " ".join(names.get(c, "<%d>" % c) for c in got) or "-"
        if arrow == "->":
            unknown = [w for w in want.split() if w != "-" and w not in code_of_name]
            if unknown:
                print("%s: unknown glyph names %s" % (where, " ".join(unknown)))
                failures += 1
                continue
            ok = got_names == " ".join(want.split())
            detail = "wrote %s, want %s" % (got_names, want)
        else:
            expected = cn.canonical(next(shaped))
            ours = cn.canonical([g for c in got for g in manifest.get(c, ["<%d>" % c])])
            ok = ours == expected
            detail = "wrote %s (%s), want %s (%s)" % (got_names, " ".join(ours), want,
                                                    " ".join(expected))
        if msg:
            ok = False
            detail += "; the engine showed a message"
        if not ok:
            failures += 1
            print("FAIL %s: %s" % (where, detail))
    print("%d of %d cases pass" % (len(cases) - failures, len(cases)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
