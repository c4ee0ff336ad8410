#!/usr/bin/python3
"""Tests of the OCR comparison (tools/realtext/ocr_compare.py): which sentences it draws, how it
compares a reading and how it scores one."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "realtext"))

from ocr_compare import LANGUAGES, Score, clean, distance, drawable  # noqa: E402

DEVANAGARI = LANGUAGES["hi"][3]
GUJARATI = LANGUAGES["gu"][3]

# name, sentence, block, drawn
DRAWABLE = [
    ("letters and punctuation", "फ़ाइल नहीं मिली।", DEVANAGARI, True),
    ("a question and brackets", "क्या (सच) है?", DEVANAGARI, True),
    ("one word", "नमस्ते", DEVANAGARI, False),
    ("sixteen words", " ".join(["क"] * 16), DEVANAGARI, False),
    ("latin letters", "GNOME में फ़ाइल", DEVANAGARI, False),
    ("ascii digits", "2 फ़ाइलें मिलीं", DEVANAGARI, False),
    ("a joiner", "र्\u200dहो हो", DEVANAGARI, False),
    ("another script", "નમસ્તે भाई", DEVANAGARI, False),
    ("gujarati", "નમસ્તે ગુજરાત", GUJARATI, True),
    ("punctuation only", ", .", GUJARATI, False),
]


class Drawable(unittest.TestCase):
    def test_only_sentences_wholly_in_the_script_are_drawn(self):
        for name, sentence, block, drawn in DRAWABLE:
            with self.subTest(name):
                self.assertEqual(drawable(sentence, block), drawn)


class Clean(unittest.TestCase):
    def test_joiners_blanks_and_normal_forms_compare_alike(self):
        self.assertEqual(clean("  र्\u200dहो \n हो "), "र्हो हो")
        self.assertEqual(clean("फ\u093cाइल"), clean("\u095eाइल"))


class Scores(unittest.TestCase):
    def test_a_reading_counts_sentences_words_and_characters(self):
        s = Score()
        s.add("एक दो", "एक दो")
        s.add("एक दो तीन", "एक तो तीन")
        self.assertEqual((s.sentences, s.right), (2, 1))
        self.assertEqual((s.words, s.words_right), (5, 4))
        self.assertEqual((s.chars, s.char_errors), (len("एक दो") + len("एक दो तीन"), 1))

    def test_an_empty_reading_costs_at_most_the_sentence(self):
        s = Score()
        s.add("एक", "")
        s.add("एक", "एकएकएकएक")
        self.assertEqual(s.char_errors, 2 * len("एक"))

    def test_distance_counts_edits(self):
        self.assertEqual(distance("कमल", "कमल"), 0)
        self.assertEqual(distance("कमल", "कल"), 1)
        self.assertEqual(distance("", "कल"), 2)


if __name__ == "__main__":
    unittest.main()
