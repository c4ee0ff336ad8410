#!/usr/bin/python3
"""Tests of one of our built fonts (Gopika, Tanvika, Barnika) and its generator.

    test_fonts.py FONTDIR FAMILY [unittest arguments, e.g. a class name]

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
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "gujcheck"))

from fontTools.ttLib import TTFont  # noqa: E402

import fontsource  # noqa: E402
import plain_letters  # noqa: E402

FONTDIR = None
FONT = fontsource.DEFAULT_PROFILE


def built(suffix):
    return os.path.join(FONTDIR, FONT.family + suffix)


def run_builder(outdir, *extra):
    return subprocess.run([sys.executable, "-B", os.path.join(TOOLS, "build_font.py"), outdir,
                           "--font", FONT.family, *extra], capture_output=True, text=True)


def read_mapping():
    return fontsource.read_mapping(FONT.mapping_file)


class FontNaming(unittest.TestCase):
    def setUp(self):
        self.font = TTFont(built(".ttf"))

    def test_family_is_ours_and_regular(self):
        name = self.font["name"]
        self.assertEqual(name.getDebugName(1), FONT.family)
        self.assertEqual(name.getDebugName(2), "Regular")
        self.assertEqual(name.getDebugName(4), FONT.family)
        self.assertEqual(name.getDebugName(6), FONT.family + "-Regular")

    def test_source_trademark_is_not_in_our_names(self):
        name = self.font["name"]
        for nid in (1, 2, 3, 4, 6, 16, 17):
            self.assertNotIn("Noto", name.getDebugName(nid) or "")

    def test_copyright_and_licence_of_the_source_are_kept(self):
        name = self.font["name"]
        self.assertIn(FONT.source_copyright, name.getDebugName(0))
        self.assertIn("Open Font License", name.getDebugName(13))

    def test_licence_and_notice_are_shipped_beside_the_font(self):
        with open(os.path.join(FONTDIR, "OFL.txt"), encoding="utf-8") as f:
            ofl = f.read()
        self.assertIn("SIL OPEN FONT LICENSE Version 1.1", ofl)
        self.assertIn("PERMISSION & CONDITIONS", ofl)
        with open(built("-NOTICE.txt"), encoding="utf-8") as f:
            notice = f.read()
        self.assertIn(FONT.source_copyright, notice)
        self.assertIn(FONT.source_name + " Regular, " + FONT.source_version, notice)


class FontTables(unittest.TestCase):
    def setUp(self):
        self.font = TTFont(built(".ttf"))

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
        self.font = TTFont(built(".ttf"))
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
        source = TTFont(FONT.source_font)
        self.assertEqual(self.font["hmtx"][glyph][0], source["hmtx"]["space"][0])

    def test_every_byte_that_stands_for_text_is_drawn(self):
        glyf = self.font["glyf"]
        for row in read_mapping():
            if row.code == 0x20:
                continue
            glyph = glyf[self.cmap[row.code]]
            self.assertNotEqual(glyph.numberOfContours, 0, "code %d (%s)" % (row.code, row.name))


class ManifestAndOutlines(unittest.TestCase):
    """The manifest says what each code is drawn from; the outlines must agree with it."""

    def setUp(self):
        self.font = TTFont(built(".ttf"))
        self.cmap = self.font.getBestCmap()
        self.source = TTFont(FONT.source_font)
        self.manifest = fontsource.read_manifest_rows(built(".manifest.tsv"))

    def test_manifest_lists_every_code_of_the_mapping(self):
        rows = [r for r in read_mapping() if r.method != "box"]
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
        # HarfBuzz moves the anusvara this far left over ka (Gujarati, Devanagari alike); Bengali's
        # anusvara stands beside the consonant, and its candrabindu moves instead.
        mark, shift = {"Gopika": ("anusvara", 122), "Tanvika": ("anusvara", 221),
                       "Barnika": ("candrabindu", 159)}[FONT.family]
        left = [c for c, r in self.manifest.items() if r["name"] == mark + ".left"][0]
        plain = [c for c, r in self.manifest.items() if r["name"] == mark][0]
        lx0, _, lx1, _ = self.bounds(self.font, self.cmap[left])
        px0, _, px1, _ = self.bounds(self.font, self.cmap[plain])
        self.assertEqual((lx0, lx1), (px0 - shift, px1 - shift))


class Generator(unittest.TestCase):
    def test_two_builds_give_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
            self.assertEqual(run_builder(a).returncode, 0)
            self.assertEqual(run_builder(b).returncode, 0)
            for name in (FONT.family + ".ttf", FONT.family + ".manifest.tsv"):
                with open(os.path.join(a, name), "rb") as fa, open(os.path.join(b, name), "rb") as fb:
                    self.assertEqual(fa.read(), fb.read(), name)
            with open(os.path.join(a, FONT.family + ".ttf"), "rb") as fa, \
                    open(built(".ttf"), "rb") as fb:
                self.assertEqual(fa.read(), fb.read(), "the build's font is not what the mapping gives")

    def test_another_source_release_is_refused(self):
        with tempfile.TemporaryDirectory() as tmp:
            other = TTFont(FONT.source_font)
            for rec in other["name"].names:
                if rec.nameID == 5:
                    rec.string = "Version 2.002; ttfautohint"
            path = os.path.join(tmp, "other.ttf")
            other.save(path)
            res = run_builder(os.path.join(tmp, "out"), "--source", path)
            self.assertEqual(res.returncode, 1)
            self.assertIn("Version 2.002", res.stderr)
            self.assertIn(FONT.source_version, res.stderr)
            self.assertFalse(os.path.exists(os.path.join(tmp, "out", FONT.family + ".ttf")))

    def test_mapping_agrees_with_harfbuzz(self):
        res = subprocess.run([sys.executable, "-B", os.path.join(TOOLS, "derive_map.py"), "--check",
                              "--font", FONT.family],
                             capture_output=True, text=True)
        self.assertEqual(res.returncode, 0, res.stdout + res.stderr)

    def test_mapping_keeps_the_free_codes_free_and_codes_unique(self):
        rows = read_mapping()
        codes = [r.code for r in rows]
        self.assertEqual(len(codes), len(set(codes)))
        self.assertFalse(set(codes) & fontsource.KEEP_FREE)


class ScriptCoverage(unittest.TestCase):
    """Texts of one script that must each have a code reading back as them."""

    SCRIPT = None  # the fonts this applies to

    def setUp(self):
        if FONT.script != self.SCRIPT:
            self.skipTest("not a %s font" % self.SCRIPT)
        self.readings = {}
        for r in read_mapping():
            self.readings.setdefault(r.unicode, []).append(r.code)

    def assertReadable(self, texts):
        missing = [t for t in texts if t not in self.readings]
        self.assertEqual(missing, [])


class DevanagariCoverage(ScriptCoverage):
    """What Hindi and Marathi text needs has a code that reads back as it (Tanvika only)."""

    SCRIPT = "Devanagari"

    def test_letters_signs_marks_and_digits(self):
        consonants = [chr(c) for c in range(0x0915, 0x093A) if c not in (0x0929, 0x0931, 0x0934)]
        self.assertReadable(consonants)
        # The vowels that are drawn as a and a sign (ओ औ ऑ ऍ) are left out, and so are the
        # vocalic l and long vocalic r, which Hindi and Marathi do not use.
        self.assertReadable([chr(c) for c in range(0x0905, 0x0915)
                             if c not in (0x090C, 0x090D, 0x090E, 0x0912, 0x0913, 0x0914, 0x0911)])
        self.assertReadable(["\u25cc" + chr(c) for c in (0x093E, 0x0940, 0x0941, 0x0942, 0x0943,
                                                         0x0945, 0x0947, 0x0948, 0x094D, 0x0902,
                                                         0x0901, 0x0903)])
        self.assertReadable([chr(0x0966 + d) for d in range(10)])
        self.assertReadable(["।", "॥", "ॐ", "ऽ"])

    def test_nukta_letters_half_forms_and_marathi_letters(self):
        self.assertReadable(["क़", "ख़", "ग़", "ज़", "ड़", "ढ़", "फ़"])
        self.assertReadable(["क्", "प्", "स्", "ळ्", "ळ", "ऱ्", "क्ष्", "ज्ञ्"])
        self.assertReadable(["र्\u25cc", "्र", "\u25cc" + "ि"])

    def test_frequent_ligatures_are_drawn_whole(self):
        self.assertReadable(["दु", "दू", "हु", "हू", "रु", "रू", "स्प", "च्च", "च्छ", "ट्र", "ड्र",
                             "ष्ट्र", "द्ध", "द्य", "त्त", "श्र", "क्ष", "ज्ञ"])


class BengaliCoverage(ScriptCoverage):
    """What Bengali text needs has a code that reads back as it (Barnika only)."""

    SCRIPT = "Bengali"

    def test_letters_signs_marks_and_digits(self):
        # Every consonant and vowel letter of the block but the vocalic l and long vocalic r,
        # which Bengali text does not use.
        self.assertReadable([chr(c) for c in range(0x0995, 0x09BA)
                             if c not in (0x09A9, 0x09B1, 0x09B3, 0x09B4, 0x09B5)])
        self.assertReadable([chr(c) for c in range(0x0985, 0x0995)
                             if c not in (0x098C, 0x098D, 0x098E, 0x0991, 0x0992)])
        self.assertReadable(["\u25cc" + chr(c) for c in (0x09BE, 0x09BF, 0x09C0, 0x09C1, 0x09C2,
                                                         0x09C3, 0x09C7, 0x09C8, 0x09D7, 0x09CD,
                                                         0x0982, 0x0981, 0x0983)])
        self.assertReadable([chr(0x09E6 + d) for d in range(10)])
        self.assertReadable(["।", "॥", "ঽ", "ৎ"])

    def test_nukta_letters_phalas_reph_and_half_forms(self):
        self.assertReadable(["ড়", "ঢ়", "য়", "়"])
        self.assertReadable(["্য", "্র", "্ব", "র্\u25cc", "র্\u25ccী", "\u25ccিঁ"])
        # No half forms: the source's "half" glyphs look like the whole letter, so a consonant
        # before another shows its virama, placed for the consonant (two positions).
        self.assertEqual([r.text for r in read_mapping() if r.role == "half"], [])
        self.assertEqual(len(self.readings["\u25cc\u09cd"]), 2)

    def test_frequent_ligatures_are_drawn_whole(self):
        # Clusters read as two letters when drawn from plain parts, and ra-phalas that need
        # the ligature's own placement.
        self.assertReadable(["ড্ড", "ক্স", "ক্ট", "ব্ধ", "ন্ড", "ন্ট", "ঞ্চ", "ক্ষ্ম", "দ্ম", "ত্রু", "হ্র",
                             "ফ্র"])
        self.assertReadable(["ক্ষ", "জ্ঞ", "চ্ছ", "ঙ্গ", "প্র", "ত্র", "ন্ত", "স্ত", "ক্ত", "ন্দ",
                             "দ্ধ", "ষ্ট", "স্থ", "ন্ত্র", "গু", "শু", "রু", "রূ", "হু", "হৃ", "টি"])


class PlainLetters(unittest.TestCase):
    """No code of the built font draws a consonant as its whole letter before another: the
    reader would see two letters where the word has a cluster."""

    # A small manifest: a letter, a half form drawn with the letter's own glyph, a true half
    # form, a conjunct, a sign and a digit.
    FIXTURE = {
        1: {"text": "ক", "role": "letter", "glyphs": "ka@0,0"},
        2: {"text": "ক্", "role": "half", "glyphs": "ka@0,0"},
        3: {"text": "স", "role": "letter", "glyphs": "sa@0,0"},
        4: {"text": "স্", "role": "half", "glyphs": "sahalf@0,0"},
        5: {"text": "ক্ষ", "role": "conjunct", "glyphs": "kassa@0,0"},
        6: {"text": "ক্", "role": "sign", "glyphs": "virama@0,0"},
        7: {"text": "১", "role": "digit", "glyphs": "one@0,0"},
    }

    def test_fixture_clusters(self):
        # (what, halves read as letters, codes, clusters drawn as two plain letters)
        cases = [
            ("half drawn with its letter's glyph", False, [2, 3], ["ক্স"]),
            ("... before a conjunct", False, [2, 5], ["ক্ক্ষ"]),
            ("a true half form", False, [4, 1], []),
            ("every half form where they read as letters", True, [4, 1], ["স্ক"]),
            ("the virama shown", True, [1, 6, 3], []),
            ("a half form at the end of the word", True, [1, 4], []),
            ("a half form before a digit", True, [4, 7], []),
        ]
        for what, halves, codes, want in cases:
            with self.subTest(what):
                finder = plain_letters.PlainLetters(self.FIXTURE, "Bengali", halves)
                self.assertEqual(finder.clusters(codes), want)

    def test_the_built_font_has_no_such_code(self):
        rows = fontsource.read_manifest_rows(built(".manifest.tsv"))
        finder = plain_letters.PlainLetters(rows, FONT.script, FONT.halves_read_as_letters)
        self.assertEqual(sorted(rows[c]["text"] for c in finder.plain), [])


if __name__ == "__main__":
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    FONTDIR = sys.argv[1]
    FONT = fontsource.profile(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
