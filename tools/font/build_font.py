#!/usr/bin/python3
"""Builds one of our 8-bit fonts, its manifest, licence and notice from its mapping file.

    /usr/bin/python3 tools/font/build_font.py OUTDIR [--font FAMILY] [--source FONT.ttf]

writes OUTDIR/FAMILY.ttf, OUTDIR/FAMILY.manifest.tsv, OUTDIR/OFL.txt and OUTDIR/FAMILY-NOTICE.txt;
FAMILY is Gopika (Gujarati, the default) or Tanvika (Devanagari), see fontsource.PROFILES.
Every outline is the source glyph (or several) decomposed and moved by the offset the mapping
gives, so positions that the source leaves to OpenType are baked in; the font itself has no
substitution, positioning, kerning or hinting. The same inputs give the same bytes.
"""

import os
import shutil
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

import fontsource

VERSION = "1.000"
# Fixed dates keep the build reproducible (seconds since 1904-01-01, as the head table counts).
TIMESTAMP = 3786825600  # 2024-01-01
LICENSE = ("This Font Software is licensed under the SIL Open Font License, Version 1.1. "
           "This license is available with a FAQ at: https://openfontlicense.org")
LICENSE_URL = "https://openfontlicense.org"
BOX_ADVANCE = 600


def draw_row(row, glyphset):
    pen = TTGlyphPen(None)
    for name, dx, dy in row.glyphs:
        if name not in glyphset:
            raise fontsource.SourceError("code %d (%s): the source has no glyph %s" %
                                         (row.code, row.name, name))
        rec = DecomposingRecordingPen(glyphset)
        glyphset[name].draw(rec)
        rec.replay(TransformPen(pen, (1, 0, 0, 1, dx, dy)))
    return pen.glyph()


def draw_box(advance):
    """A hollow rectangle: shown for codes that stand for nothing, so no other font fills in."""
    pen = TTGlyphPen(None)
    x0, x1, y0, y1, w = 80, advance - 80, 0, 700, 50
    for (a, b, c, d), clockwise in (((x0, y0, x1, y1), True), ((x0 + w, y0 + w, x1 - w, y1 - w), False)):
        pts = [(a, b), (a, d), (c, d), (c, b)] if clockwise else [(a, b), (c, b), (c, d), (a, d)]
        pen.moveTo(pts[0])
        for p in pts[1:]:
            pen.lineTo(p)
        pen.closePath()
    return pen.glyph()


def cp1252_codepoint(byte):
    """The character Windows-1252 gives to a byte, or None where it leaves the byte undefined."""
    try:
        return ord(bytes([byte]).decode("cp1252"))
    except UnicodeDecodeError:
        return None


def check_decoding(r):
    """Raises SourceError unless the row's decoding agrees with the text it is drawn from: the
    unicode column is the text itself, or, for a sign, the text around some cluster."""
    if r.method == "box":
        return
    if r.role not in fontsource.ROLES:
        raise fontsource.SourceError("code %d: role \"%s\" is none of %s" %
                                     (r.code, r.role, ", ".join(fontsource.ROLES)))
    if r.role in ("prebase", "sign", "reph"):
        lead, circle, tail = r.unicode.partition(fontsource.CLUSTER)
        # Only a reph has text before the cluster (a prebase sign may carry the reph with it).
        lead_allowed = r.role != "sign"
        agrees = (circle != "" and (lead != "" or r.role != "reph") and
                  (lead == "" or lead_allowed) and len(r.text) > len(lead) + len(tail) and
                  r.text.startswith(lead) and r.text.endswith(tail))
    else:
        agrees = r.unicode == r.text
    if not agrees:
        raise fontsource.SourceError("code %d (%s): the unicode column %s does not read back its "
                                     "text %s" % (r.code, r.name, r.unicode, r.text))


def build(rows, source, outdir, font=fontsource.DEFAULT_PROFILE):
    fontsource.check_source_version(source, font)
    family = font.family
    glyphset = source.getGlyphSet()

    seen = set()
    for r in rows:
        if r.code in seen:
            raise fontsource.SourceError("code %d appears twice in the mapping" % r.code)
        if not 0x20 <= r.code <= 0xFF:
            raise fontsource.SourceError("code %d is outside 32-255" % r.code)
        if r.code in fontsource.KEEP_FREE:
            raise fontsource.SourceError("code %d must stay free of glyphs" % r.code)
        check_decoding(r)
        seen.add(r.code)

    order = [".notdef"]
    glyphs = {".notdef": draw_box(BOX_ADVANCE)}
    metrics = {".notdef": BOX_ADVANCE}
    cmap = {}
    names = {}
    for r in sorted(rows, key=lambda r: r.code):
        if r.method == "box":
            gname = "box"
            if gname not in glyphs:
                glyphs[gname] = draw_box(BOX_ADVANCE)
                metrics[gname] = BOX_ADVANCE
                order.append(gname)
        else:
            gname = r.name
            if gname in names:
                raise fontsource.SourceError("glyph name %s is used by codes %d and %d" %
                                             (gname, names[gname], r.code))
            names[gname] = r.code
            glyphs[gname] = draw_row(r, glyphset)
            metrics[gname] = r.advance
            order.append(gname)
        cmap[r.code] = gname
        if 0x80 <= r.code <= 0x9F:
            cp = cp1252_codepoint(r.code)
            if cp is not None:
                cmap[cp] = gname

    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    glyf = fb.font["glyf"]
    hmtx = {}
    ymin, ymax = 0, 0
    for g in order:
        gl = glyf[g]
        gl.recalcBounds(glyf)
        has = gl.numberOfContours != 0
        hmtx[g] = (metrics[g], gl.xMin if has else 0)
        if has:
            ymin, ymax = min(ymin, gl.yMin), max(ymax, gl.yMax)
    fb.setupHorizontalMetrics(hmtx)
    fb.setupHorizontalHeader(ascent=ymax, descent=ymin)
    fb.setupNameTable({
        "copyright": "%s %s re-encoding by the Tavilkora developers." % (font.source_copyright,
                                                                         family),
        "familyName": family,
        "styleName": "Regular",
        "uniqueFontIdentifier": "%s Regular %s" % (family, VERSION),
        "fullName": family,
        "version": "Version " + VERSION,
        "psName": family + "-Regular",
        "description": "8-bit %s display font of the Tavilkora editor, made from %s by "
                       "tools/font/build_font.py" % (font.script, font.source_description),
        "licenseDescription": LICENSE,
        "licenseInfoURL": LICENSE_URL,
    }, mac=False)
    fb.setupOS2(sTypoAscender=ymax, sTypoDescender=ymin, sTypoLineGap=0,
                usWinAscent=ymax, usWinDescent=-ymin, fsType=0, achVendID="NONE",
                ulCodePageRange1=1, ulUnicodeRange1=1 | 2,
                usFirstCharIndex=0x20, usLastCharIndex=max(cmap))
    fb.setupPost(keepGlyphNames=True)
    fb.setupHead(unitsPerEm=1000, created=TIMESTAMP, modified=TIMESTAMP, fontRevision=1.0)
    fb.setupMaxp()
    fb.font.recalcTimestamp = False

    os.makedirs(outdir, exist_ok=True)
    fb.font.save(os.path.join(outdir, family + ".ttf"))
    write_manifest(rows, os.path.join(outdir, family + ".manifest.tsv"), font)
    shutil.copyfile(os.path.join(fontsource.HERE, "OFL.txt"), os.path.join(outdir, "OFL.txt"))
    shutil.copyfile(font.notice_file, os.path.join(outdir, family + "-NOTICE.txt"))


def write_manifest(rows, path, font=fontsource.DEFAULT_PROFILE):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("# %s %s: each code, the source glyphs it is drawn from (name@dx,dy), its "
                "advance, the Unicode text it stands for, and how a decoder reads it back "
                "(role, and unicode with \u25cc for the cluster).\n" % (font.family, VERSION))
        f.write("# Source: %s. Written by tools/font/build_font.py from "
                "tools/font/%s.\n" % (font.source_description,
                                      os.path.basename(font.mapping_file)))
        f.write("code\tname\tglyphs\tadvance\ttext\trole\tunicode\n")
        for r in sorted(rows, key=lambda r: r.code):
            if r.method == "box":
                continue
            f.write("%d\t%s\t%s\t%d\t%s\t%s\t%s\n" % (
                r.code, r.name, fontsource.format_glyphs(r.glyphs), r.advance, r.text, r.role,
                r.unicode))


def main(argv):
    args = argv[1:]
    options = {}
    while len(args) >= 3 and args[-2] in ("--source", "--font"):
        options[args[-2]] = args[-1]
        args = args[:-2]
    if len(args) != 1:
        print("usage: build_font.py OUTDIR [--font FAMILY] [--source FONT.ttf]", file=sys.stderr)
        return 2
    try:
        font = fontsource.profile(options.get("--font", fontsource.DEFAULT_PROFILE.family))
        rows = fontsource.read_mapping(font.mapping_file)
        build(rows, TTFont(options.get("--source", font.source_font)), args[0], font)
    except (fontsource.SourceError, OSError) as e:
        print("build_font.py: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
