#!/usr/bin/python3
"""Tests of the real-text ITRANS check (tools/realtext/itrans_check.py): what it hands to the
romaniser and how it names the cause of a word that comes back differently."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "realtext"))

from itrans_check import (LANGUAGES, cause, dandas_as_stops, precompose, segments,  # noqa: E402
                          tally, word_pairs)

DEVANAGARI_BLOCK = LANGUAGES["hi"][2]

# name, word wanted, word got, its ITRANS, the cause named
CAUSES = [
    ("table colon", "साथ:", "साथः", "sAtha:", "colon at a word's end read as the visarga"),
    ("final virama", "युनिट्स्", "युनिट्स", "yuniTs", "a final virama given its a"),
    ("final virama before a comma", "युनिट्स्,", "युनिट्स,", "yuniTs,",
     "a final virama given its a"),
    ("final virama after a vowel letter", "फाइल्स्", "फाइल्स", "phAils",
     "a final virama given its a"),
    ("nga after a vowel", "प्रसङ्ग", "प्रसंणग", "prasa~Nga",
     "~N or ~n after a vowel read as the anusvara"),
    ("double danda", "राम॥", "राम।।", "rAma||", "|| not the double danda"),
    ("joiner", "र्‍हो", "र्हो", "r{}ho",
     "the eyelash ra (र्‍) typed r{}: the tables draw the reph (their keys are .r and R)"),
    ("joiner left in the ITRANS", "পঙ্\u200cক্তি", "পঙ্ক্তি", "pa~N\u200ckti",
     "sanscript: a ZWJ or ZWNJ left as itself in the ITRANS (the keys are {} and _)"),
    ("joiner the codes cannot tell", "पत्\u200dनी", "पत्नी", "pat{}nI",
     "decoder: a ZWJ or ZWNJ that the codes cannot tell (the font draws the consonants so "
     "without it)"),
    ("joiner the text does not write", "क्ष", "क्\u200dष", "kshha",
     "decoder: a ZWJ or ZWNJ the text does not write (a ligature's consonants drawn apart)"),
    ("joiner beside no virama", "स\u200dहर", "सहर", "sa{}hara",
     "text: a ZWJ or ZWNJ beside no virama (स‍ह, अ‍ॅ)"),
    ("joiner and another difference", "इन्\u200dहें", "इनें", "in{}heM", "न्\u200dहे -> ने"),
    ("vowel letter after a consonant", "थइ", "थै", "thai",
     "sanscript: a vowel letter after a consonant reads as one vowel with its a"),
    ("ya after a vowel letter", "অ্যাপ", "অযাপ", "ayApa",
     "sanscript: no virama between a vowel letter and a consonant (ayA)"),
    ("eyelash ra", "करणाऱ्या", "करणाया", "karaNARyA",
     "sanscript: the eyelash ra written R (the tables' key is .r)"),
    ("sign alone", "ा", "आ", "A", "text: a sign with no letter before it"),
    ("two signs", "लेेले", "लीले", "leele", "text: a sign with no letter before it"),
    ("sign on a vowel letter", "आॅफ", "ऑफ", "A.cpha",
     "text: a vowel sign on a vowel letter (आॅ for ऑ)"),
    ("mark after a virama", "व्ं", "वं", "vM", "text: a sign or mark after a virama"),
    ("short o", "रॊय", "रय", "roya", "text: a short e or o sign, which the language does not write"),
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


class Tallies(unittest.TestCase):
    """A run of four sentences: one right, one the tables' own final consonant, one a fault of
    the text, one a real miss; and one that sanscript reads back otherwise."""

    KEPT = ["एक दो.", "युनिट्स् हैं", "पुन:स्थापना", "कमल", "कइ"]
    ITRANS = ["eka do.", "yuniTs hai.N", "puna:sthApanA", "kamala", "kai"]
    GOT = ["एक दो.", "युनिट्स हैं", "पुनःस्थापना", "कमर", "कै"]
    # sanscript reads the full stop as the danda, and kai as one vowel.
    BACK = ["एक दो।", "युनिट्स् हैं", "पुन:स्थापना", "कमल", "कै"]

    def run_tally(self, skip=()):
        back = [dandas_as_stops(b) for b in self.BACK]
        return tally(self.KEPT, self.ITRANS, self.GOT, back, set(skip))

    def test_sentences_sanscript_reads_otherwise_are_apart(self):
        t = self.run_tally()
        self.assertEqual((t.total, t.exact), (5, 1))
        self.assertEqual((t.faithful, t.faithful_exact), (4, 1))

    def test_faults_and_the_tables_own_readings_are_counted_apart(self):
        t = self.run_tally()
        self.assertEqual(t.faithful_not_ours, 1)  # the ASCII colon of the text
        self.assertEqual(t.faithful_own, 2)  # and the final consonant's a
        self.assertEqual(t.faithful_causes["a final virama given its a"], 1)
        self.assertEqual(t.faithful_causes["मल -> मर"], 1)

    def test_skipped_sentences_count_nowhere(self):
        t = self.run_tally(skip=[3])
        self.assertEqual((t.total, t.faithful, t.faithful_own), (4, 3, 2))
        self.assertNotIn("मल -> मर", t.causes)

    def test_words_are_counted_in_every_sentence(self):
        t = self.run_tally()
        self.assertEqual((t.words, t.words_same), (7, 3))


if __name__ == "__main__":
    unittest.main()
