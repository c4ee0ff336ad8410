#!/usr/bin/python3
"""Tests of the romaniser the word checks use (tools/gujcheck/romanise.py), for each script."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "gujcheck"))

from romanise import (BENGALI, DEVANAGARI, GUJARATI, Unromanisable, romanise,  # noqa: E402
                      romanise_itrans)

# word, the scheme's main spelling, the ITRANS spelling
DEVANAGARI_CASES = [
    ("हिन्दी", "hindii", "hindii"),
    # A visarga that no letter follows is H (a colon there is the colon); before n the
    # anusvara is ~^ (~n is nya).
    ("नमः", "namaH", "namaH"),
    ("नमः,", "namaH,", "namaH,"),
    ("संन्यास", "sa~^nyaasa", "saMnyaasa"),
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


BENGALI_CASES = [
    ("বাংলা", "baa~laa", "baaMlaa"),
    ("সংন্যাস", "sa~^nyaasa", "saMnyaasa"),
    ("অংশঃ", "a~shaH", "aMshaH"),
    ("চাঁদ", "chaa~~da", "chaa.Nda"),
    ("উৎসব", "u.tasaba", "u.tasaba"),
    ("নিয়ে", "niYe", "niYe"),
    ("পড়া", "pa.Daa", "pa.Daa"),
    ("ব্যক্তি", "byakti", "byakti"),
    ("কার্য", "kaarya", "kaarya"),
    ("স্বামী", "sbaamii", "sbaamii"),
    ("শিক্ষা", "shixaa", "shikShaa"),
    ("জ্ঞান", "GYaana", "j~naana"),
    ("গঙ্গা", "gaNGgaa", "gaN^gaa"),
    ("ছবি", "chhabi", "Chabi"),
    ("দুঃখ", "du:kha", "duHkha"),
    ("১৯৭১", "1971", "1971"),
    ("॥", "&||;", "&||;"),
]


class BengaliWords(unittest.TestCase):
    def test_words_are_spelt_with_the_table_keys(self):
        for word, main, itrans in BENGALI_CASES:
            with self.subTest(word=word):
                self.assertEqual(romanise(word, BENGALI), main)
                self.assertEqual(romanise_itrans(word, BENGALI), itrans)

    def test_the_non_joiner_after_a_virama_meant_to_be_seen_is_the_typed_virama(self):
        self.assertEqual(romanise("আক্\u200cড়া", BENGALI), "aak_.Daa")
        self.assertEqual(romanise_itrans("আক্\u200cড়া", BENGALI), "aak.h.Daa")
        self.assertEqual(romanise("বাক্\u200c", BENGALI), "baak_")
        # Anywhere else it is no text the scheme types.
        with self.assertRaises(Unromanisable):
            romanise("ক\u200cখ", BENGALI)

    def test_itrans_nya_after_a_vowel_is_not_read_as_the_anusvara(self):
        self.assertEqual(romanise_itrans("অঞ্জন", BENGALI), "aJNjana")
        self.assertEqual(romanise_itrans("ঞ", BENGALI), "~na")
        # The Devanagari spelling stays as it was.
        self.assertEqual(romanise_itrans("अञ्जन", DEVANAGARI), "a~njana")

    def test_text_the_scheme_cannot_type_is_refused(self):
        for word in ("ি", "্ক", "ৰ", "ॐ", "ઘર"):
            with self.subTest(word=word):
                with self.assertRaises(Unromanisable):
                    romanise(word, BENGALI)


class GujaratiStaysTheDefault(unittest.TestCase):
    def test_gujarati_words_without_a_scheme(self):
        self.assertEqual(romanise("ગુજરાતી"), "gujaraatii")
        self.assertEqual(romanise("દુઃખ", GUJARATI), "du:kha")
        self.assertEqual(romanise_itrans("ક્ષમા"), "kShamaa")
        with self.assertRaises(Unromanisable):
            romanise("हिन्दी")


if __name__ == "__main__":
    unittest.main(verbosity=2)
