"""Reduces source-font glyph sequences to a form in which two renderings that differ only by the
position of a glyph compare equal.

Both sides of the check go through canonical(): the glyphs HarfBuzz gives for the Unicode word,
and the source glyphs that our codes are drawn from. Three steps, in order:
  1. A composite glyph of the source (egujr = a + e-sign, kanuktagujr = ka + nukta, the half form
     of a round consonant = the consonant + virama, ...) is replaced by its components, so a
     ligature the source builds from parts equals those parts written one after another.
  2. Positional variants become their base glyph: the i-sign widths and the ii-sign widths (also
     with anusvara and reph), the "left" anusvara, candrabindu and reph, the "low" and "narrow"
     u, uu and vocalic-r signs and virama, the "stem" consonants the source puts before a u-sign,
     the small nukta, the contextual "preformalt" half forms and the alternate pha; in Bengali
     also the word-initial e and ai signs, the tall, long and ra-phala u and uu signs and the
     alternate candrabindu. A composite that holds a virama or u-sign before a nukta gives
     them in the order they are written, nukta first. A Bengali half glyph is its letter and
     the virama: it looks like the plain letter, and our font shows the virama instead (the
     check of clusters drawn as two plain letters, plain_letters.py, keeps the half glyphs out).
  3. The empty dummy mark the source inserts after some i-sign clusters is dropped.
Nothing else is equated: a different consonant, ligature, vowel sign or mark stays a difference.
"""

import re

from fontTools.ttLib import TTFont

# Positional variants and their base glyphs, by name without the script suffix (gujr, deva).
_VARIANT_STEMS = {
    "anusvaraleft": "anusvara",
    "candrabinduleft": "candrabindu",
    "rephleft": "reph",
    "rephanusvaraleft": "rephanusvara",
    "uvowelsignlow": "uvowelsign",
    "uvowelsignnarrow": "uvowelsign",
    "uvowelsignnarrowlow": "uvowelsign",
    "uuvowelsignlow": "uuvowelsign",
    "rvocalicvowelsignlow": "rvocalicvowelsign",
    "viramalow": "virama",
    "nuktasmall": "nukta",
    "phaalt": "pha",
    "pharaalt": "phara",
    # Bengali: the e and ai signs at the start of a word, the short and alternate i and ii
    # signs, the tall, long, lower and ra-phala positions of u, uu, vocalic r and virama, and the
    # alternate candrabindu and au length mark.
    "evowelsignini": "evowelsign",
    "aivowelsignini": "aivowelsign",
    "ivowelsignshort": "ivowelsign",
    "iivowelsignalt": "iivowelsign",
    "iivowelsignshort": "iivowelsign",
    "iivowelsigncandrabindualt": "iivowelsigncandrabind",
    "iivowelsigncandrabindushort": "iivowelsigncandrabind",
    "iivowelcandrabindurephalt": "iivowelsigncandrabindureph",
    "iivowelcandrabindurephshort": "iivowelsigncandrabindureph",
    "uvowelsigntall": "uvowelsign",
    "uvowelsignlong": "uvowelsign",
    "uvowelsignlower": "uvowelsign",
    "uvowelsignvattu": "uvowelsign",
    "uinterpolatevattu": "uvowelsign",
    "uinterpolatelower": "uvowelsign",
    "uuvowelsigntall": "uuvowelsign",
    "uuvowelsignlong": "uuvowelsign",
    "uuvowelsignlower": "uuvowelsign",
    "uuvowelsignvattu": "uuvowelsign",
    "uuinterpolatevattu": "uuvowelsign",
    "uuinterpolate": "uuvowelsign",
    "rvocalicvowelsignlower": "rvocalicvowelsign",
    "rvocalicvowelsignvattu": "rvocalicvowelsign",
    "rvocalicinterpolatevattu": "rvocalicvowelsign",
    "rvocalicinterpolatelower": "rvocalicvowelsign",
    "viramavattu": "virama",
    "viramalower": "virama",
    "viramainterpolatevattu": "virama",
    "viramainterpolatelower": "virama",
    "candrabindualt": "candrabindu",
    "rephcandrabindualt": "rephcandrabindu",
    "aulengthmarkshort": "aulengthmark",
}
# Bengali half glyphs whose letter is named otherwise (the nukta letters).
_BENGALI_HALF_LETTERS = {"ddanuktahalfbeng": "rrabeng", "ddhanuktahalfbeng": "rhabeng",
                         "yanuktahalfbeng": "yyabeng"}
# The i-sign widths (Gujarati 1-6 and default, Devanagari 00-11, Bengali 1-4, also with the
# candrabindu) and ii-sign widths.
_WIDTH_STEM = r"^(i{1,2}vowelsign(?:anusvara|reph|rephanusvara|candrabind)?)(?:\d{1,2}|default)"


class Canon:
    def __init__(self, source_path, suffix="gujr"):
        self._glyf = TTFont(source_path)["glyf"]
        self._cache = {}
        self._suffix = suffix
        self._variants = {a + suffix: b + suffix for a, b in _VARIANT_STEMS.items()}
        self._width = re.compile(_WIDTH_STEM + suffix + "$")
        self._dropped = {"dummymark" + suffix}

    def _flat(self, name):
        glyph = self._glyf[name]
        if glyph.isComposite():
            out = []
            for comp in glyph.components:
                out += self._flat(comp.glyphName)
            return out
        return [name]

    def glyph(self, name):
        """The canonical names one source glyph stands for (possibly none)."""
        if name not in self._cache:
            out = []
            nukta = "nukta" + self._suffix
            after_nukta = {m + self._suffix for m in ("virama", "uvowelsign", "uuvowelsign")}
            for part in self._flat(name) if name in self._glyf else [name]:
                if part in self._dropped:
                    continue
                sfx = self._suffix
                part = self._width.sub(r"\1" + sfx, part)
                part = self._variants.get(part, part)
                part = re.sub(r"stem%s$" % sfx, sfx, part)
                part = re.sub(r"preformalt%s$" % sfx, "prehalf" + sfx, part)
                # A Bengali "half" glyph is its letter with the headline cut short, which reads
                # as the plain letter; our font shows the virama there instead. Both write the
                # letter and its virama.
                if sfx == "beng" and part.endswith("half" + sfx):
                    out += self.glyph(_BENGALI_HALF_LETTERS.get(part, part[:-len("halfbeng")] +
                                                                "beng")) + ["virama" + sfx]
                    continue
                # A composite may hold its virama or u-sign before its nukta (Bengali rra +
                # virama, rra + u); the nukta goes first, beside its consonant, as written.
                if part == nukta:
                    at = len(out)
                    while at > 0 and out[at - 1] in after_nukta:
                        at -= 1
                    out.insert(at, part)
                    continue
                out.append(part)
            self._cache[name] = out
        return self._cache[name]

    def canonical(self, names):
        out = []
        for n in names:
            out += self.glyph(n)
        return out
