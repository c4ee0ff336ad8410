#!/usr/bin/python3
"""Fills the glyphs and advance columns of a font's mapping file from HarfBuzz.

    /usr/bin/python3 tools/font/derive_map.py           # rewrite gopika-map.tsv in place
    /usr/bin/python3 tools/font/derive_map.py --check   # report rows that differ, change nothing
    /usr/bin/python3 tools/font/derive_map.py --font Tanvika [--check]   # tanvika-map.tsv

Each row's method says how its outline is found in the source font:
  text          the whole of the shaped text (a letter, a ligature, a syllable)
  text[i:j]     glyphs i to j-1 of the shaped text (Python slice), placed relative to the pen
                where glyph i starts; a mark is taken after a base this way, with the offset
                HarfBuzz gave it
  half          the text is a consonant and virama; it is shaped before every consonant, the
                half glyph must be the same each time, and its advance is the median (the source
                tightens half forms by context, which an 8-bit font cannot)
  glyph         the glyphs and advance columns are written by hand (glyphs HarfBuzz never
                gives alone, such as the rakar stroke)
  box           the box drawn for codes that stand for nothing
"""

import re
import statistics
import sys

import fontsource

SLICE = re.compile(r"^text\[(-?\d*):(-?\d*)\]$")


def place(glyphs, dropped):
    """Source glyphs of one shaping result at their pen positions, and the total advance."""
    out = []
    pen = 0
    for g in glyphs:
        if g["g"] not in dropped:
            out.append((g["g"], pen + g["dx"], g["dy"]))
        pen += g["ax"]
    return out, pen


def derive(rows, font=fontsource.DEFAULT_PROFILE):
    """Returns {row index: (glyphs, advance)} for every row whose method HarfBuzz decides."""
    dropped = font.dropped
    texts = []
    jobs = []
    for i, r in enumerate(rows):
        if r.method == "text" or SLICE.match(r.method):
            jobs.append((i, "one", len(texts)))
            texts.append(r.text)
        elif r.method == "half":
            jobs.append((i, "half", len(texts)))
            texts.extend(r.text + c for c in font.followers)
    shaped = fontsource.shape_lines(texts, font.source_font)
    result = {}
    for i, kind, start in jobs:
        r = rows[i]
        if kind == "one":
            glyphs = [g for g in shaped[start] if g["g"] not in dropped]
            m = SLICE.match(r.method)
            if m:
                lo = int(m.group(1)) if m.group(1) else None
                hi = int(m.group(2)) if m.group(2) else None
                glyphs = glyphs[lo:hi]
            if not glyphs:
                raise fontsource.SourceError("%s: %s of %s is empty" % (r.name, r.method, r.text))
            if any(g["g"] in ("uni25CC", ".notdef") for g in glyphs):
                raise fontsource.SourceError("%s: %s shapes with a dotted circle or a missing "
                                             "glyph" % (r.name, r.text))
            result[i] = place(glyphs, dropped)
        else:
            # Followers that ligate with the half form give no half glyph of their own; the
            # others must give one glyph for the whole half text.
            n = len(r.text)
            firsts = []
            for k in range(len(font.followers)):
                res = [g for g in shaped[start + k] if g["g"] not in dropped]
                head = [g for g in res if g["cl"] < n]
                if len(head) == 1 and len(head) < len(res):
                    firsts.append(head[0])
            names = sorted({g["g"] for g in firsts})
            # Contextual alternates of the half glyph (preformalt) are tightened variants; the
            # plain half glyph is the one kept.
            plain = [n for n in names if "preformalt" not in n]
            if len(plain) != 1:
                raise fontsource.SourceError("%s: the half form of %s is not one glyph: %s" %
                                             (r.name, r.text, ", ".join(names) or "none"))
            advances = [g["ax"] for g in firsts if g["g"] == plain[0]]
            result[i] = ([(plain[0], 0, 0)], int(statistics.median_low(advances)))
    return result


def main(argv):
    check = "--check" in argv[1:]
    family = argv[argv.index("--font") + 1] if "--font" in argv[1:-1] else "Gopika"
    font = fontsource.profile(family)
    from fontTools.ttLib import TTFont
    fontsource.check_source_version(TTFont(font.source_font), font)
    with open(font.mapping_file, encoding="utf-8") as f:
        preamble = ""
        for line in f:
            if not line.startswith("#"):
                break
            preamble += line
    rows = fontsource.read_mapping(font.mapping_file)
    derived = derive(rows, font)
    differ = 0
    for i, (glyphs, advance) in sorted(derived.items()):
        r = rows[i]
        if r.glyphs != glyphs or r.advance != advance:
            differ += 1
            print("%3d %-18s %s %d -> %s %d" % (r.code, r.name, fontsource.format_glyphs(r.glyphs),
                                                 r.advance, fontsource.format_glyphs(glyphs),
                                                 advance))
            r.glyphs, r.advance = glyphs, advance
    if check:
        if differ:
            print("%d rows differ from what HarfBuzz gives" % differ)
            return 1
        print("all %d derived rows agree with HarfBuzz" % len(derived))
        return 0
    fontsource.write_mapping(rows, font.mapping_file, preamble=preamble)
    print("%d rows updated" % differ)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except fontsource.SourceError as e:
        print("derive_map.py: %s" % e, file=sys.stderr)
        sys.exit(1)
