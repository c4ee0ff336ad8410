#!/usr/bin/python3
"""Chooses the i-sign width for every cluster of real words, as the source font does, and
writes the choice into the script table as width lines.

    /usr/bin/python3 tools/font/sign_widths.py --build BUILD --language LANG [--check]

The i-sign is drawn before the consonants it spans, and the source font has a glyph of its own
width for each consonant or cluster (its substitutions choose it); our 8-bit fonts carry a few of
those widths as codes. For each cluster that real words (the language's word list, as the word
checks read it) put before the i-sign, the cluster and the i-sign are shaped with HarfBuzz on the
source font, and the code of ours whose glyph is that width (or, where the font has no code for
it, the nearest width) is taken. Clusters that want another width than the table's i-sign get
a line of the form

    7   width  SIGN>VARIANT  CLUSTER CLUSTER ...

(each cluster as the codes the table writes for it), between the two marker comments of the
table, which the loader reads. --check changes nothing: it says how many words with the i-sign
draw it in the source's own width, and fails below --min or when the table's width lines are not
the ones this would write. Exit status: 0 passed or written, 1 the table differs, 2
usage or setup error, 77 no word list installed.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "gujcheck"))

from fontTools.ttLib import TTFont  # noqa: E402

import fontsource  # noqa: E402
import gujcheck  # noqa: E402
from romanise import SCHEMES, Unromanisable, romanise  # noqa: E402
from wordlist import read_words  # noqa: E402

BEGIN = ("' i-sign widths: before a cluster of one of the code lists, the i-sign SIGN is "
         "written as its\n' VARIANT of that width (width SIGN>VARIANT). Written by "
         "tools/font/sign_widths.py.")
END = "' end of the i-sign widths"
LINE_WIDTH = 100

# Per script: the consonant letters, the nukta, the virama, the i-sign and the ra (a cluster
# that starts with ra + virama is a reph, drawn apart from the cluster).
SCRIPTS = {
    "Gujarati": ("\u0a95-\u0ab9", "\u0abc", "\u0acd", "\u0abf", "\u0ab0"),
    "Devanagari": ("\u0915-\u0939\u0958-\u095f", "\u093c", "\u094d", "\u093f", "\u0930"),
    "Bengali": ("\u0995-\u09b9\u09ce\u09dc\u09dd\u09df", "\u09bc", "\u09cd", "\u09bf",
                "\u09b0"),
}


# Devanagari's other signs whose width the lines choose: the i-sign with the anusvara (one glyph
# before the cluster, or, where the source draws the anusvara apart over a wide cluster's last
# letter, the plain i-sign and the anusvara after the cluster) and the ii-sign, drawn after it.
I_ANUSVARA = "\u093f\u0902"
II_SIGN = "\u0940"
ANUSVARA = "\u0902"
# The marks under the cluster that the source moves under the stem of a letter such as क (the
# anusvara and the reph over it are placed too).
MOVED_MARKS = ("\u0941", "\u0942", "\u0943")


def clusters_before_i(words, script, sign=None):
    """The distinct clusters that come before the i-sign (or `sign`) in the words, without a
    leading reph."""
    letters, nukta, virama, isign, ra = SCRIPTS[script]
    consonant = "[%s]%s?" % (letters, nukta)
    pattern = re.compile("((?:%s%s)*%s)%s" % (consonant, virama, consonant, sign or isign))
    found = set()
    for w in words:
        for m in pattern.finditer(w):
            c = m.group(1)
            while c.startswith(ra + virama) and len(c) > 2:
                c = c[2:]
            found.add(c)
    return sorted(found)


class Widths:
    """The codes of a built font for one sign in its widths (by default the i-sign) and the
    source glyph each is drawn from."""

    def __init__(self, manifest, source_path, isign, role="prebase", default="i.sign"):
        rows = fontsource.read_manifest_rows(manifest)
        self.codes = {}  # source glyph -> our code
        for code, r in rows.items():
            glyphs = fontsource.parse_glyphs(r["glyphs"])
            if r["role"] == role and r["unicode"] == fontsource.CLUSTER + isign and \
                    len(glyphs) == 1:
                self.codes.setdefault(glyphs[0][0], code)
        self.default = next(code for code, r in rows.items() if r["name"] == default)
        self.anusvara = next((code for code, r in rows.items() if r["name"] == "anusvara"), None)
        glyf = TTFont(source_path)["glyf"]
        self._glyf = glyf

    def extent(self, name):
        g = self._glyf[name]
        g.recalcBounds(self._glyf)
        return g.xMax - g.xMin

    def first_part(self, name):
        """The first component of a composite glyph (the i-sign of an i-sign with anusvara)."""
        g = self._glyf[name]
        return g.components[0].glyphName if g.isComposite() else name

    def code_for(self, glyph):
        """Our code of the source's i-sign glyph, or of the nearest width the font has."""
        if glyph in self.codes:
            return self.codes[glyph]
        want = self.extent(glyph)
        return min(self.codes.items(), key=lambda kv: (abs(self.extent(kv[0]) - want), kv[1]))[1]


def choose(clusters, lang, font, manifest, conv, table):
    """{variant: [cluster codes]} for the clusters whose i-sign is not the table's own, and how
    many clusters were weighed."""
    script = font.script
    isign = SCRIPTS[script][3]
    widths = Widths(manifest, font.source_font, isign)
    scheme = SCHEMES[lang.scheme]
    texts, romanised = [], []
    for c in clusters:
        try:
            romanised.append(romanise(c + isign, scheme))
            texts.append(c + isign)
        except Unromanisable:
            continue
    converted, _ = gujcheck.convert(conv, table, romanised)
    shaped = fontsource.shape_lines(texts, font.source_font)
    isign_name = re.compile(r"^ivowelsign(\d+|default)?%s$" % font.glyph_suffix)
    chosen = {}
    weighed = 0
    for codes, glyphs in zip(converted, shaped):
        # Only a syllable the table writes with its i-sign first: a special record that draws
        # the syllable whole or chooses the width itself is left as it is.
        if not codes or codes[0] not in widths.codes.values() or len(codes) < 2:
            continue
        names = [g["g"] for g in glyphs if isign_name.match(g["g"])]
        if len(names) != 1:
            continue
        weighed += 1
        variant = widths.code_for(names[0])
        if variant != widths.default:
            chosen.setdefault(variant, set()).add(tuple(codes[1:]))
    return widths.default, {v: sorted(cs) for v, cs in chosen.items()}, weighed


def wider_than_all(widths, glyph):
    """Whether the glyph is wider than the widest of ours by more than the step between our two
    widest (the source's next width is still drawn well enough joined)."""
    extents = sorted(widths.extent(g) for g in widths.codes)
    return widths.extent(glyph) > extents[-1] + (extents[-1] - extents[-2])


def romanised_texts(clusters, sign, scheme):
    texts, romanised = [], []
    for c in clusters:
        try:
            romanised.append(romanise(c + sign, scheme))
            texts.append(c + sign)
        except Unromanisable:
            continue
    return texts, romanised


def choose_i_anusvara(clusters, lang, font, manifest, conv, table):
    """{variant: [cluster codes]} for the i-sign with the anusvara: the code of the source's
    width where the font has it, or the plain i-sign of that width and the anusvara after the
    cluster where the source draws the anusvara apart."""
    isign = SCRIPTS[font.script][3]
    joined = Widths(manifest, font.source_font, I_ANUSVARA, default="i.anusvara")
    plain = Widths(manifest, font.source_font, isign)
    texts, romanised = romanised_texts(clusters, I_ANUSVARA, SCHEMES[lang.scheme])
    converted, _ = gujcheck.convert(conv, table, romanised)
    shaped = fontsource.shape_lines(texts, font.source_font)
    suffix = font.glyph_suffix
    joined_name = re.compile(r"^ivowelsignanusvara(\d+)?%s$" % suffix)
    plain_name = re.compile(r"^ivowelsign(\d+)?%s$" % suffix)
    chosen = {}
    for codes, glyphs in zip(converted, shaped):
        # The table's i-sign with the anusvara, or a width line's plain i-sign and anusvara.
        if len(codes) >= 2 and codes[0] in joined.codes.values():
            cluster = tuple(codes[1:])
        elif len(codes) >= 3 and codes[0] in plain.codes.values() and codes[-1] == plain.anusvara:
            cluster = tuple(codes[1:-1])
        else:
            continue
        names = [g["g"] for g in glyphs]
        apart = [n for n in names if plain_name.match(n)]
        found = [n for n in names if joined_name.match(n)]
        if found and wider_than_all(plain, plain.first_part(found[0])):
            # Wider than every i-sign of ours: the widest, and the anusvara over the cluster's
            # last letter, where the joined glyph of another width would leave it over the
            # cluster's middle (स्ट्रिं read स्ट्रि).
            variant = (plain.code_for(plain.first_part(found[0])), plain.anusvara)
        elif found:
            variant = (joined.code_for(found[0]),)
        elif len(apart) == 1 and names[-1] == "anusvara" + suffix and plain.anusvara:
            variant = (plain.code_for(apart[0]), plain.anusvara)
        else:
            continue
        if variant != (joined.default,):
            chosen.setdefault(variant, set()).add(cluster)
    return joined.default, {v: sorted(cs) for v, cs in chosen.items()}


def choose_ii(clusters, lang, font, manifest, conv, table):
    """{variant: [cluster codes]} for the ii-sign, drawn after its cluster."""
    widths = Widths(manifest, font.source_font, II_SIGN, role="sign", default="ii.sign")
    texts, romanised = romanised_texts(clusters, II_SIGN, SCHEMES[lang.scheme])
    converted, _ = gujcheck.convert(conv, table, romanised)
    shaped = fontsource.shape_lines(texts, font.source_font)
    name = re.compile(r"^iivowelsign(\d+)?%s$" % font.glyph_suffix)
    chosen = {}
    for codes, glyphs in zip(converted, shaped):
        if len(codes) < 2 or codes[-1] not in widths.codes.values():
            continue
        names = [g["g"] for g in glyphs if name.match(g["g"])]
        if len(names) != 1:
            continue
        variant = widths.code_for(names[0])
        if variant != widths.default:
            chosen.setdefault((variant,), set()).add(tuple(codes[:-1]))
    return widths.default, {v: sorted(cs) for v, cs in chosen.items()}


def choose_position(clusters, sign, lang, font, manifest, conv, table, reph=False):
    """{variant: [cluster codes]} for a mark drawn after its cluster whose codes differ only in
    where the mark sits (the u-sign under the stem of क, the anusvara and the reph over it): the
    code with the source's glyph at the offset nearest the source's. The reph (`reph`) is typed
    before its cluster and drawn after it."""
    rows = fontsource.read_manifest_rows(manifest)
    placed = {}  # our code -> (source glyph, dx)
    role, text = ("reph", sign + fontsource.CLUSTER) if reph else \
        ("sign", fontsource.CLUSTER + sign)
    for code, r in rows.items():
        glyphs = fontsource.parse_glyphs(r["glyphs"])
        if r["role"] == role and r["unicode"] == text and len(glyphs) == 1:
            placed[code] = (glyphs[0][0], glyphs[0][1])
    if len(placed) < 2:
        return None, {}
    default = min(c for c, (g, dx) in placed.items() if dx == 0)
    glyph = placed[default][0]
    if reph:
        texts, romanised = [], []
        for c in clusters:
            try:
                romanised.append(romanise(sign + c, SCHEMES[lang.scheme]))
                texts.append(sign + c)
            except Unromanisable:
                continue
    else:
        texts, romanised = romanised_texts(clusters, sign, SCHEMES[lang.scheme])
    converted, _ = gujcheck.convert(conv, table, romanised)
    shaped = fontsource.shape_lines(texts, font.source_font)
    chosen = {}
    for codes, glyphs in zip(converted, shaped):
        if len(codes) < 2 or codes[-1] not in placed:
            continue
        found = [g for g in glyphs if g["g"] == glyph]
        if len(found) != 1:
            continue
        dx = found[0].get("dx", 0)
        variant = min((c for c in placed if placed[c][0] == glyph),
                      key=lambda c: (abs(placed[c][1] - dx), c))
        if variant != default:
            chosen.setdefault((variant,), set()).add(tuple(codes[:-1]))
    return default, {v: sorted(cs) for v, cs in chosen.items()}


def word_figure(words, lang, font, manifest, conv, table):
    """How many of the words with the i-sign draw each of their i-signs in the source's width
    (the same glyph, not a neighbouring width), and how many were weighed."""
    isign = SCRIPTS[font.script][3]
    scheme = SCHEMES[lang.scheme]
    texts, romanised = [], []
    for w in words:
        if isign not in w:
            continue
        try:
            romanised.append(romanise(w, scheme))
            texts.append(w)
        except Unromanisable:
            continue
    converted, _ = gujcheck.convert(conv, table, romanised)
    glyphs_of = gujcheck.read_manifest(manifest)
    shaped = fontsource.shape_lines(texts, font.source_font)
    isign_name = re.compile(r"^ivowelsign(\d+|default)?%s$" % font.glyph_suffix)
    agree = weighed = 0
    for codes, glyphs in zip(converted, shaped):
        ours = [g for c in codes for g in glyphs_of.get(c, []) if isign_name.match(g)]
        theirs = [g["g"] for g in glyphs if isign_name.match(g["g"])]
        # Words whose i-signs the source draws with a syllable ligature (টি) are not weighed.
        if not theirs or len(ours) != len(theirs):
            continue
        weighed += 1
        agree += ours == theirs
    return agree, weighed


def width_lines(default, chosen):
    """The lines for one sign; a variant is a code or a tuple of codes (the sign's code, then
    what goes after the cluster)."""
    lines = []
    for variant in sorted(chosen, key=lambda v: v if isinstance(v, tuple) else (v,)):
        codes = variant if isinstance(variant, tuple) else (variant,)
        head = "7   width  %d>%s " % (default, "+".join(str(c) for c in codes))
        line = head
        for cluster in chosen[variant]:
            item = " " + "+".join(str(c) for c in cluster)
            if len(line) + len(item) > LINE_WIDTH and line != head:
                lines.append(line)
                line = head
            line += item
        lines.append(line)
    return lines


def replace_block(text, lines):
    """The table's text with the lines between the markers replaced; the block goes after the
    letter-handling lines when the table has none yet."""
    rows = text.split("\n")
    begin = BEGIN.split("\n")
    if begin[0] in rows:
        start = rows.index(begin[0])
        end = rows.index(END, start)
        return "\n".join(rows[:start] + begin + lines + rows[end:])
    last7 = max(i for i, r in enumerate(rows) if r.startswith("7 "))
    return "\n".join(rows[:last7 + 1] + begin + lines + [END] + rows[last7 + 1:])


def main(argv):
    ap = gujcheck.word_check_arguments()
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--source-table", help="the table file to write (default: data/LANG's)")
    ap.set_defaults(min=0.0)
    args = ap.parse_args(argv[1:])
    lang = gujcheck.LANGUAGES[args.language]
    files = gujcheck.locate_files("sign_widths", args)
    if isinstance(files, int):
        return files
    table, conv, manifest = files
    font = fontsource.profile(lang.font)
    source_table = args.source_table or os.path.join(HERE, "..", "..", "data", lang.table)

    clusters = clusters_before_i(read_words(args.dict), font.script)
    default, chosen, weighed = choose(clusters, lang, font, manifest, conv, table)
    lines = width_lines(default, chosen)
    if font.script == "Devanagari":
        words = read_words(args.dict)
        # Any cluster that takes the i-sign may take it with the anusvara.
        lines += width_lines(*choose_i_anusvara(clusters, lang, font, manifest, conv, table))
        lines += width_lines(*choose_ii(clusters_before_i(words, font.script, II_SIGN), lang,
                                        font, manifest, conv, table))
        for mark in MOVED_MARKS:
            mark_default, moved = choose_position(clusters_before_i(words, font.script, mark),
                                                  mark, lang, font, manifest, conv, table)
            if mark_default is not None:
                lines += width_lines(mark_default, moved)
        over = clusters_before_i(words, font.script, ANUSVARA)
        lines += width_lines(*choose_position(over, ANUSVARA, lang, font, manifest, conv, table))
        ra, virama = SCRIPTS[font.script][4], SCRIPTS[font.script][2]
        lines += width_lines(*choose_position(sorted(set(over) | set(clusters)), ra + virama, lang,
                                              font, manifest, conv, table, reph=True))
    with open(source_table, encoding="latin-1") as f:
        text = f.read()
    new_text = replace_block(text, lines)
    print("sign_widths: %d clusters before the i-sign, %d of them wider or narrower than the "
          "table's i-sign (%d lines)" % (weighed, sum(len(c) for c in chosen.values()),
                                         len(lines)))
    if args.check:
        words = read_words(args.dict)
        agree, weighed = word_figure(words, lang, font, manifest, conv, table)
        pct = 100.0 * agree / weighed if weighed else 100.0
        print("sign_widths: %d of %d words with the i-sign draw it in the source's width "
              "(%.2f%%)" % (agree, weighed, pct))
        if pct < args.min:
            print("sign_widths: FAILED: below the bar of %.2f%%" % args.min)
            return 1
        if new_text != text:
            print("sign_widths: FAILED: the width lines of %s are not the ones HarfBuzz gives; "
                  "run sign_widths.py without --check" % os.path.basename(source_table))
            return 1
        return 0
    with open(source_table, "w", encoding="latin-1", newline="") as f:
        f.write(new_text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
