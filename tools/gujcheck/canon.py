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
     the small nukta, the contextual "preformalt" half forms and the alternate pha.
  3. The empty dummy mark the source inserts after some i-sign clusters is dropped.
Nothing else is equated: a different consonant, ligature, vowel sign or mark stays a difference.
"""

import re

from fontTools.ttLib import TTFont

_VARIANTS = {
    "anusvaraleftgujr": "anusvaragujr",
    "candrabinduleftgujr": "candrabindugujr",
    "rephleftgujr": "rephgujr",
    "rephanusvaraleftgujr": "rephanusvaragujr",
    "uvowelsignlowgujr": "uvowelsigngujr",
    "uvowelsignnarrowgujr": "uvowelsigngujr",
    "uvowelsignnarrowlowgujr": "uvowelsigngujr",
    "uuvowelsignlowgujr": "uuvowelsigngujr",
    "rvocalicvowelsignlowgujr": "rvocalicvowelsigngujr",
    "viramalowgujr": "viramagujr",
    "nuktasmallgujr": "nuktagujr",
    "phaaltgujr": "phagujr",
    "pharaaltgujr": "pharagujr",
}
_WIDTH = re.compile(r"^(i{1,2}vowelsign(?:anusvara|reph|rephanusvara)?)(?:[1-6]|default)gujr$")
_DROPPED = {"dummymarkgujr"}


class Canon:
    def __init__(self, source_path):
        self._glyf = TTFont(source_path)["glyf"]
        self._cache = {}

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
            for part in self._flat(name) if name in self._glyf else [name]:
                if part in _DROPPED:
                    continue
                part = _WIDTH.sub(r"\1gujr", part)
                part = _VARIANTS.get(part, part)
                part = re.sub(r"stemgujr$", "gujr", part)
                part = re.sub(r"preformaltgujr$", "prehalfgujr", part)
                out.append(part)
            self._cache[name] = out
        return self._cache[name]

    def canonical(self, names):
        out = []
        for n in names:
            out += self.glyph(n)
        return out
