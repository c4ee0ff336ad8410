#!/usr/bin/python3
"""Tests of the built Gopika font and its generator.

    test_gopika_font.py FONTDIR [unittest arguments, e.g. a class name]

FONTDIR is the fonts/ folder of a build's application folder.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.join(HERE, "..", "..", "tools", "font")
sys.path.insert(0, TOOLS)

from fontTools.ttLib import TTFont  # noqa: E402

import fontsource  # noqa: E402

FONTDIR = None


def built(name):
    return os.path.join(FONTDIR, name)


def run_builder(outdir, *extra):
    return subprocess.run([sys.executable, "-B", os.path.join(TOOLS, "build_font.py"), outdir,
                           *extra], capture_output=True, text=True)


class FontNaming(unittest.TestCase):
    def setUp(self):
        self.font = TTFont(built("Gopika.ttf"))

    def test_family_is_gopika_and_regular(self):
        name = self.font["name"]
        self.assertEqual(name.getDebugName(1), "Gopika")
        self.assertEqual(name.getDebugName(2), "Regular")
        self.assertEqual(name.getDebugName(4), "Gopika")
        self.assertEqual(name.getDebugName(6), "Gopika-Regular")

    def test_source_trademark_is_not_in_our_names(self):
        name = self.font["name"]
        for nid in (1, 2, 3, 4, 6, 16, 17):
            self.assertNotIn("Noto", name.getDebugName(nid) or "")

    def test_copyright_and_licence_of_the_source_are_kept(self):
        name = self.font["name"]
        self.assertIn("Copyright 2019 Google Inc.", name.getDebugName(0))
        self.assertIn("Open Font License", name.getDebugName(13))

    def test_licence_and_notice_are_shipped_beside_the_font(self):
        with open(built("OFL.txt"), encoding="utf-8") as f:
            ofl = f.read()
        self.assertIn("SIL OPEN FONT LICENSE Version 1.1", ofl)
        self.assertIn("PERMISSION & CONDITIONS", ofl)
        with open(built("Gopika-NOTICE.txt"), encoding="utf-8") as f:
            notice = f.read()
        self.assertIn("Copyright 2019 Google Inc.", notice)
        self.assertIn("Version 2.001", notice)


class FontTables(unittest.TestCase):
    def setUp(self):
        self.font = TTFont(built("Gopika.ttf"))

    def test_no_layout_kerning_or_hinting_tables(self):
        for tag in ("GSUB", "GPOS", "GDEF", "kern", "morx", "fpgm", "prep", "cvt "):
            self.assertNotIn(tag, self.font, tag)

    def test_no_glyph_carries_instructions(self):
        glyf = self.font["glyf"]
        for g in self.font.getGlyphOrder():
            glyph = glyf[g]
            program = getattr(glyph, "program", None)
            self.assertFalse(program is not None and program.getBytecode(), g)

    def test_latin1_code_page_is_declared(self):
        self.assertTrue(self.font["OS/2"].ulCodePageRange1 & 1)


class CharacterMap(unittest.TestCase):
    def setUp(self):
        self.font = TTFont(built("Gopika.ttf"))
        self.cmap = self.font.getBestCmap()

    def test_every_byte_but_the_free_ones_has_a_glyph(self):
        for code in range(0x20, 0x100):
            if code in fontsource.KEEP_FREE:
                self.assertNotIn(code, self.cmap, "byte 0x%02X must stay free" % code)
            else:
                self.assertIn(code, self.cmap, "byte 0x%02X has no glyph" % code)
                self.assertNotEqual(self.cmap[code], ".notdef")

    def test_windows_1252_code_points_reach_the_same_glyphs(self):
        for byte in range(0x80, 0xA0):
            try:
                cp = ord(bytes([byte]).decode("cp1252"))
            except UnicodeDecodeError:
                continue
            if byte in fontsource.KEEP_FREE:
                continue
            self.assertEqual(self.cmap.get(cp), self.cmap[byte], "byte 0x%02X" % byte)

    def test_blank_is_an_empty_glyph_as_wide_as_the_source_blank(self):
        glyph = self.cmap[0x20]
        self.assertEqual(self.font["glyf"][glyph].numberOfContours, 0)
        source = TTFont(fontsource.SOURCE_FONT)
        self.assertEqual(self.font["hmtx"][glyph][0], source["hmtx"]["space"][0])

    def test_every_byte_that_stands_for_text_is_drawn(self):
        glyf = self.font["glyf"]
        for row in fontsource.read_mapping():
            if row.code == 0x20:
                continue
            glyph = glyf[self.cmap[row.code]]
            self.assertNotEqual(glyph.numberOfContours, 0, "code %d (%s)" % (row.code, row.name))


class ManifestAndOutlines(unittest.TestCase):
    """The manifest says what each code is drawn from; the outlines must agree with it."""

    def setUp(self):
        self.font = TTFont(built("Gopika.ttf"))
        self.cmap = self.font.getBestCmap()
        self.source = TTFont(fontsource.SOURCE_FONT)
        self.manifest = {}
        with open(built("Gopika.manifest.tsv"), encoding="utf-8") as f:
            header = None
            for line in f:
                if line.startswith("#"):
                    continue
                cells = line.rstrip("\n").split("\t")
                if header is None:
                    header = cells
                    continue
                row = dict(zip(header, cells))
                self.manifest[int(row["code"])] = row

    def test_manifest_lists_every_code_of_the_mapping(self):
        rows = [r for r in fontsource.read_mapping() if r.method != "box"]
        self.assertEqual(sorted(self.manifest), sorted(r.code for r in rows))
        for r in rows:
            self.assertEqual(self.manifest[r.code]["text"], r.text)
            self.assertEqual(self.manifest[r.code]["name"], r.name)

    def test_advances_are_the_manifest_advances(self):
        hmtx = self.font["hmtx"]
        for code, row in self.manifest.items():
            self.assertEqual(hmtx[self.cmap[code]][0], int(row["advance"]), row["name"])

    def bounds(self, font, glyph):
        g = font["glyf"][glyph]
        g.recalcBounds(font["glyf"])
        return g.xMin, g.yMin, g.xMax, g.yMax

    def test_single_glyph_codes_are_the_source_outline_moved_by_its_offset(self):
        checked = 0
        for code, row in self.manifest.items():
            glyphs = fontsource.parse_glyphs(row["glyphs"])
            if len(glyphs) != 1:
                continue
            name, dx, dy = glyphs[0]
            sx0, sy0, sx1, sy1 = self.bounds(self.source, name)
            ox0, oy0, ox1, oy1 = self.bounds(self.font, self.cmap[code])
            self.assertEqual((ox0, oy0, ox1, oy1), (sx0 + dx, sy0 + dy, sx1 + dx, sy1 + dy),
                             "%s from %s" % (row["name"], name))
            checked += 1
        self.assertGreater(checked, 150)

    def test_a_mark_keeps_the_offset_harfbuzz_gives_after_a_round_consonant(self):
        left = [c for c, r in self.manifest.items() if r["name"] == "anusvara.left"][0]
        plain = [c for c, r in self.manifest.items() if r["name"] == "anusvara"][0]
        lx0, _, lx1, _ = self.bounds(self.font, self.cmap[left])
        px0, _, px1, _ = self.bounds(self.font, self.cmap[plain])
        self.assertEqual((lx0, lx1), (px0 - 122, px1 - 122))


class Generator(unittest.TestCase):
    def test_two_builds_give_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
            self.assertEqual(run_builder(a).returncode, 0)
            self.assertEqual(run_builder(b).returncode, 0)
            for name in ("Gopika.ttf", "Gopika.manifest.tsv"):
                with open(os.path.join(a, name), "rb") as fa, open(os.path.join(b, name), "rb") as fb:
                    self.assertEqual(fa.read(), fb.read(), name)
            with open(os.path.join(a, "Gopika.ttf"), "rb") as fa, open(built("Gopika.ttf"), "rb") as fb:
                self.assertEqual(fa.read(), fb.read(), "the build's font is not what the mapping gives")

    def test_another_source_release_is_refused(self):
        with tempfile.TemporaryDirectory() as tmp:
            other = TTFont(fontsource.SOURCE_FONT)
            for rec in other["name"].names:
                if rec.nameID == 5:
                    rec.string = "Version 2.002; ttfautohint"
            path = os.path.join(tmp, "other.ttf")
            other.save(path)
            res = run_builder(os.path.join(tmp, "out"), "--source", path)
            self.assertEqual(res.returncode, 1)
            self.assertIn("Version 2.002", res.stderr)
            self.assertIn("Version 2.001", res.stderr)
            self.assertFalse(os.path.exists(os.path.join(tmp, "out", "Gopika.ttf")))

    def test_mapping_agrees_with_harfbuzz(self):
        res = subprocess.run([sys.executable, "-B", os.path.join(TOOLS, "derive_map.py"), "--check"],
                             capture_output=True, text=True)
        self.assertEqual(res.returncode, 0, res.stdout + res.stderr)

    def test_mapping_keeps_the_free_codes_free_and_codes_unique(self):
        rows = fontsource.read_mapping()
        codes = [r.code for r in rows]
        self.assertEqual(len(codes), len(set(codes)))
        self.assertFalse(set(codes) & fontsource.KEEP_FREE)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    FONTDIR = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
