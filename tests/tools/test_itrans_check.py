#!/usr/bin/python3
"""Tests of the real-text ITRANS check (tools/realtext/itrans_check.py): what it hands to the
romaniser and how it names the cause of a word that comes back differently."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "realtext"))

from itrans_check import LANGUAGES, cause, precompose, segments, word_pairs  # noqa: E402

DEVANAGARI_BLOCK = LANGUAGES["hi"][2]

# name, word wanted, word got, its ITRANS, the cause named
CAUSES = [
    ("table colon", "साथ:", "साथः", "sAtha:", "colon at a word's end read as the visarga"),
    ("final virama", "युनिट्स्", "युनिट्स", "yuniTs", "a final virama given its a"),
    ("final virama before a comma", "युनिट्स्,", "युनिट्स,", "yuniTs,",
     "a final virama given its a"),
    ("nga after a vowel", "प्रसङ्ग", "प्रसंणग", "prasa~Nga",
     "~N or ~n after a vowel read as the anusvara"),
    ("double danda", "राम॥", "राम।।", "rAma||", "|| not the double danda"),
    ("joiner", "र्‍हो", "र्हो", "r{}ho", "decoder: a ZWJ or ZWNJ, which it never writes"),
    ("vowel letter after a consonant", "थइ", "थै", "thai",
     "sanscript: a vowel letter after a consonant reads as one vowel with its a"),
    ("ya after a vowel letter", "অ্যাপ", "অযাপ", "ayApa",
     "sanscript: no virama between a vowel letter and a consonant (ayA)"),
    ("eyelash ra", "करणाऱ्या", "करणाया", "karaNARyA",
     "sanscript: the eyelash ra written R (the tables' key is .r)"),
    ("sign alone", "ा", "आ", "A", "text: a sign with no letter before it"),
    ("two signs", "लेेले", "लीले", "leele", "text: a sign with no letter before it"),
    ("colon for the visarga", "पुन:स्थापना", "पुनःस्थापना", "puna:sthApanA",
     "text: an ASCII colon for the visarga inside a word"),
    ("two dandas", "।।", "॥", "||", "sanscript: two dandas written || (the double danda's key)"),
    ("vowel letter after a vowel", "अइझ", "ऐझ", "aijha",
     "sanscript: a vowel letter after a vowel reads as one vowel with it"),
    ("full stop before a letter", "(.ड", "(ड़", "(.Da",
     "sanscript: a full stop before a letter reads as a key (.D .h .n .a ...)"),
    ("sa and ha", "स्हा", "शा", "shA", "sanscript: a consonant and ha written as one aspirate (no {})"),
    ("punctuation moved", "छे.'", "छे'.", "Che'.", "sanscript: punctuation moved (.' written '.)"),
    ("no Windows-1252", "M\u2081", "M", "##M\u2081##",
     "converter: a character outside Windows-1252 (between ##) is lost"),
    ("unknown", "कमल", "कमर", "kamala", "मल -> मर"),
]


class Causes(unittest.TestCase):
    def test_each_difference_gets_its_cause(self):
        for name, wanted, got, itrans, expected in CAUSES:
            with self.subTest(name):
                self.assertEqual(cause(wanted, got, itrans), expected)


class Segments(unittest.TestCase):
    def test_text_of_no_script_passes_apart(self):
        self.assertEqual(segments("GNOME में 2 फ़ाइलें", DEVANAGARI_BLOCK),
                         [(False, "GNOME"), (True, " में "), (False, "2"), (True, " फ़ाइलें")])

    def test_punctuation_and_dandas_stay_with_the_script(self):
        self.assertEqual(segments("हाँ: (नहीं)।", DEVANAGARI_BLOCK), [(True, "हाँ: (नहीं)।")])

    def test_nukta_letters_are_given_precomposed(self):
        self.assertEqual(precompose("फ\u093cाइल"), "\u095eाइल")


class WordPairs(unittest.TestCase):
    def test_words_that_differ_are_paired_with_their_itrans(self):
        same, diffs = word_pairs("एक दो", "एक तो", "eka do")
        self.assertEqual(same, 1)
        self.assertEqual(diffs, [("दो", "तो", "do")])

    def test_a_sentence_of_other_length_is_aligned(self):
        same, diffs = word_pairs("एक दो तीन", "एक दोतीन", "eka do tIna")
        self.assertEqual(same, 1)
        self.assertEqual(diffs, [("दो तीन", "दोतीन", "")])


if __name__ == "__main__":
    unittest.main()
