#!/usr/bin/python3
"""Tests of the romaniser the word checks use (tools/gujcheck/romanise.py), for both scripts."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "gujcheck"))

from romanise import DEVANAGARI, GUJARATI, Unromanisable, romanise, romanise_itrans  # noqa: E402

# word, the scheme's main spelling, the ITRANS spelling
DEVANAGARI_CASES = [
    ("हिन्दी", "hindii", "hindii"),
    ("राष्ट्रीय", "raaShTriiya", "raaShTriiya"),
    ("कर्म", "karma", "karma"),
    ("पढ़ाई", "pa.Dhaa^ii", "pa.Dhaaii"),
    ("लड़का", "la.Dakaa", "la.Dakaa"),
    ("ज़रूर", "zaruura", "zaruura"),
    ("ख़ुद", "Kuda", "Kuda"),
    ("ग़लत", "Galata", "Galata"),
    ("फ़ोन", "fona", "fona"),
    ("क़लम", "qalama", "qalama"),
    ("अँगरेज़ी", "a~~garezii", "a.Ngarezii"),
    ("सिंह", "si~ha", "siMha"),
    ("दुःख", "du:kha", "duHkha"),
    ("ॐ", "&om;", "OM"),
    ("एक", "eka", "eka"),
    ("ऐसा", "aisaa", "aisaa"),
    ("ऑफ़िस", "Ofisa", "A.cfisa"),
    ("ज्ञान", "GYaana", "j~naana"),
    ("क्षमा", "xamaa", "kShamaa"),
    ("ळ", "La", "La"),
    ("करणाऱ्या", "karaNaa.ryaa", "karaNaa.ryaa"),
    ("ऍक्शन", "Ekshana", "Ekshana"),
    ("ॲप", "a.cpa", "a.cpa"),
    ("२०२४", "2024", "2024"),
    ("।", "|", "|"),
    ("॥", "&||;", "&||;"),
]


class DevanagariWords(unittest.TestCase):
    def test_words_are_spelt_with_the_table_keys(self):
        for word, main, itrans in DEVANAGARI_CASES:
            with self.subTest(word=word):
                self.assertEqual(romanise(word, DEVANAGARI), main)
                self.assertEqual(romanise_itrans(word, DEVANAGARI), itrans)

    def test_a_consonant_that_would_run_into_the_next_key_is_kept_apart(self):
        # ड़ has no half form: before h it would read as ढ़ (.Dh), so _ keeps them apart.
        self.assertEqual(romanise("ड़्ह", DEVANAGARI), ".D_ha")
        self.assertEqual(romanise_itrans("ड़्ह", DEVANAGARI), ".D{}ha")

    def test_text_the_scheme_cannot_type_is_refused(self):
        for word in ("ि", "्क", "कॆ", "क\u200dख", "ઘર"):
            with self.subTest(word=word):
                with self.assertRaises(Unromanisable):
                    romanise(word, DEVANAGARI)


class GujaratiStaysTheDefault(unittest.TestCase):
    def test_gujarati_words_without_a_scheme(self):
        self.assertEqual(romanise("ગુજરાતી"), "gujaraatii")
        self.assertEqual(romanise("દુઃખ", GUJARATI), "du:kha")
        self.assertEqual(romanise_itrans("ક્ષમા"), "kShamaa")
        with self.assertRaises(Unromanisable):
            romanise("हिन्दी")


if __name__ == "__main__":
    unittest.main(verbosity=2)
