"""Finds the clusters that a rendering draws as two plain letters: a consonant whose virama is
neither shown nor joined into a conjunct, so that the reader sees two separate letters (ড্ড
read as ডড) and a different word.

A code draws its consonant "plainly" before the next consonant when it is a half form that looks
like the whole letter: every half form of a font whose script reads them so (Bengali has no half
forms; the source's "half" glyphs are the letter with a shorter headline), and in any font a half
form drawn with the very glyphs of its letter. Such a code followed by a code that starts with a
consonant is a cluster drawn as two plain letters.
"""

import collections

VIRAMA = {"Gujarati": "\u0acd", "Devanagari": "\u094d", "Bengali": "\u09cd"}


def _is_consonant(ch):
    cp = ord(ch)
    # The consonant letters of the three blocks (nukta letters and khanda ta included).
    return any(lo <= cp <= hi for lo, hi in ((0x0915, 0x0939), (0x0958, 0x095F), (0x0979, 0x097F),
                                             (0x0995, 0x09B9), (0x09CE, 0x09CE), (0x09DC, 0x09DF),
                                             (0x0A95, 0x0AB9)))


class PlainLetters:
    """The codes of one font that draw a consonant plainly before the next consonant."""

    def __init__(self, rows, script, halves_read_as_letters):
        """rows: the manifest rows by code (dicts with glyphs, role, text); script: the font's
        script; halves_read_as_letters: whether every half form of the script looks like its
        letter."""
        self.rows = rows
        virama = VIRAMA[script]
        letter_glyphs = {r["text"]: r["glyphs"] for r in rows.values() if r["role"] == "letter"}
        self.plain = set()
        for code, r in rows.items():
            if r["role"] != "half" or not r["text"].endswith(virama):
                continue
            letter = r["text"][:-len(virama)]
            if halves_read_as_letters or letter_glyphs.get(letter) == r["glyphs"]:
                self.plain.add(code)

    def starts_with_consonant(self, code):
        r = self.rows.get(code)
        return r is not None and r["role"] in ("letter", "conjunct", "half") and \
            _is_consonant(r["text"][:1])

    def clusters(self, codes):
        """The clusters (Unicode text of the plain consonant and the next code) drawn as two
        plain letters in one word's codes."""
        out = []
        for a, b in zip(codes, codes[1:]):
            if a in self.plain and self.starts_with_consonant(b):
                out.append(self.rows[a]["text"] + self.rows[b]["text"])
        return out


def summary(found):
    """found: {cluster: [words]} -> one line per cluster, the most frequent first."""
    lines = []
    for cluster, words in sorted(found.items(), key=lambda kv: (-len(kv[1]), kv[0])):
        lines.append("%s in %d words (%s)" % (cluster, len(words), ", ".join(words[:3])))
    return lines


def collect(words, converted, finder):
    """{cluster: [words]} over every word and its codes."""
    found = collections.defaultdict(list)
    for w, codes in zip(words, converted):
        for c in finder.clusters(codes):
            found[c].append(w)
    return found
