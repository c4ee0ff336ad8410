"""Writes a tiny TrueType font for the editor's tests: every code U+0020-U+00FF has a glyph (a box
whose width grows with the code, so layouts differ by code), the blank is empty.

usage: make_test_font.py OUT.ttf FAMILY
"""
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen


def box(width):
    pen = TTGlyphPen(None)
    pen.moveTo((50, 0))
    pen.lineTo((50, 700))
    pen.lineTo((width - 50, 700))
    pen.lineTo((width - 50, 0))
    pen.closePath()
    return pen.glyph()


def main():
    out, family = sys.argv[1], sys.argv[2]
    codes = list(range(0x20, 0x100))
    names = [".notdef"] + ["g%02X" % c for c in codes]
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap({c: "g%02X" % c for c in codes})
    glyphs = {".notdef": box(500)}
    metrics = {".notdef": (500, 50)}
    for c in codes:
        width = 300 + (c % 8) * 50
        name = "g%02X" % c
        if c == 0x20:
            pen = TTGlyphPen(None)
            glyphs[name] = pen.glyph()
            metrics[name] = (width, 0)
        else:
            glyphs[name] = box(width)
            metrics[name] = (width, 50)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": family, "styleName": "Regular"})
    fb.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
    fb.setupPost()
    fb.setupHead(unitsPerEm=1000, created=0, modified=0)
    fb.save(out)


if __name__ == "__main__":
    main()
