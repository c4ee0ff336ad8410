"""Turns Unicode Gujarati words into the romanised scheme of data/gujarati1.fi.

romanise(word) returns the romanised text, or raises Unromanisable when the word holds
characters the scheme cannot type or a sign with no letter to sit on. The spelling is the
scheme's main one (aa, ii, uu, chh, Sh ...); SCHEME.md lists every key.

romanise_itrans(word) spells the word as an ITRANS user types it instead: M for the anusvara,
H for the visarga, Ch, ~N, ~n, j~n, kSh, a.c and A.c for the candra vowels, .h for a virama
that ends a word, {} between consonants that would read as one letter, a.i and a.u for hiatus.
"""

CONSONANTS = {
    "ક": "k", "ખ": "kh", "ગ": "g", "ઘ": "gh", "ઙ": "NG",
    "ચ": "ch", "છ": "chh", "જ": "j", "ઝ": "jh", "ઞ": "jN",
    "ટ": "T", "ઠ": "Th", "ડ": "D", "ઢ": "Dh", "ણ": "N",
    "ત": "t", "થ": "th", "દ": "d", "ધ": "dh", "ન": "n",
    "પ": "p", "ફ": "ph", "બ": "b", "ભ": "bh", "મ": "m",
    "ય": "y", "ર": "r", "લ": "l", "ળ": "L", "વ": "v",
    "શ": "sh", "ષ": "Sh", "સ": "s", "હ": "h", "ૹ": "zh",
}
# Consonant plus nukta: the letters the scheme has keys for.
NUKTA_CONSONANTS = {"ક": "q", "જ": "z", "ફ": "f"}
# Two-letter clusters the scheme writes with a key of their own.
CLUSTERS = {"ક્ષ": "x", "જ્ઞ": "GY"}

INDEPENDENT = {
    "અ": "a", "આ": "aa", "ઇ": "i", "ઈ": "ii", "ઉ": "u", "ઊ": "uu", "ઋ": "RRi", "ૠ": "RRI",
    "એ": "e", "ઐ": "ai", "ઓ": "o", "ઔ": "au", "ઍ": "E", "ઑ": "O",
    "ઌ": "&LLi;", "ૡ": "&LLI;",
}
SIGNS = {
    "ા": "aa", "િ": "i", "ી": "ii", "ુ": "u", "ૂ": "uu", "ૃ": "RRi", "ૄ": "RRI",
    "ે": "e", "ૈ": "ai", "ો": "o", "ૌ": "au", "ૅ": "E", "ૉ": "O",
}
VIRAMA = "્"
NUKTA = "઼"
MARKS = {"ં": "~", "ઁ": "~~", "ઃ": ":"}
OTHERS = {
    "ઽ": "&avagraha;", "ૐ": "&om;", "।": "|", ":": "&colon;",
    ",": ",", ";": ";", "?": "?", "!": "!", "'": "'", "\"": "\"", "(": "(", ")": ")",
    "-": "-", "/": "/", "%": "%", "[": "[", "]": "]", ".": ".",
}
for _d in range(10):
    OTHERS[chr(0x0AE6 + _d)] = str(_d)


# Consonants the font writes with a visible virama inside a cluster. Where the next key would
# join with such a consonant's key into another letter (d + h reads as dh), "_" keeps them
# apart and writes the same virama form.
NO_HALF_FORM = {"T", "Th", "D", "Dh", "d", "NG", "chh", "r"}
KEYS = set(CONSONANTS.values()) | set(NUKTA_CONSONANTS.values()) | set(CLUSTERS.values()) | {
    "c", "shh", "kSh", "dny", "jN"}


def _join(cluster):
    """The keys of a cluster typed one after another, with "_" where two would run together."""
    out = cluster[0]
    for n in range(1, len(cluster)):
        prev = cluster[n - 1]
        joined = prev + "".join(cluster[n:])
        runs_together = any(len(k) > len(prev) and joined.startswith(k) for k in KEYS)
        out += ("_" if runs_together and prev in NO_HALF_FORM else "") + cluster[n]
    return out


class Unromanisable(ValueError):
    pass


def _consonant(word, i):
    """The romanised consonant at word[i] (with a nukta or as a two-letter cluster) and the
    index after it."""
    for text, key in CLUSTERS.items():
        if word.startswith(text, i):
            return key, i + len(text)
    c = word[i]
    if i + 1 < len(word) and word[i + 1] == NUKTA:
        if c not in NUKTA_CONSONANTS:
            raise Unromanisable("no key for %s with nukta" % c)
        return NUKTA_CONSONANTS[c], i + 2
    return CONSONANTS[c], i + 1


def open_or_cons(out):
    """Whether the romanised text so far ends inside a syllable (a consonant or vowel key)."""
    last = out[-1]
    return last not in OTHERS.values() and last != "_"


def romanise(word):
    out = []
    i = 0
    n = len(word)
    # Whether the text written so far ends in a vowel that a following vowel letter would join
    # (ka + i would read as kai), so that "^" must close it first.
    open_vowel = False
    while i < n:
        c = word[i]
        if c in CONSONANTS:
            cluster = []
            while True:
                key, i = _consonant(word, i)
                cluster.append(key)
                if i + 1 < n and word[i] == VIRAMA and word[i + 1] in CONSONANTS:
                    i += 1
                    continue
                break
            out.append(_join(cluster))
            if i < n and word[i] in SIGNS:
                out.append(SIGNS[word[i]])
                i += 1
            elif i < n and word[i] == VIRAMA:
                out.append("_")
                i += 1
                open_vowel = False
                continue
            else:
                out.append("a")
            open_vowel = True
        elif c in INDEPENDENT:
            key = INDEPENDENT[c]
            if open_vowel and not key.startswith("&"):
                out.append("^")
            out.append(key)
            i += 1
            open_vowel = not key.startswith("&")
        elif c in MARKS:
            if not out:
                raise Unromanisable("%s with no letter before it" % c)
            if MARKS[c].startswith("~") and out[-1].endswith("~"):
                out.append("^")  # two anusvaras typed together would read as candrabindu
            out.append(MARKS[c])
            i += 1
            open_vowel = c != "ઃ"
        elif c in OTHERS:
            key = OTHERS[c]
            # An escape typed inside a syllable is written before it; "^" first closes the
            # syllable so that the escape's glyphs follow it.
            if key.startswith("&") and out and not out[-1].startswith("&") and open_or_cons(out):
                out.append("^")
            out.append(key)
            i += 1
            open_vowel = False
        elif c in SIGNS or c in (VIRAMA, NUKTA):
            raise Unromanisable("sign %s with no consonant before it" % c)
        else:
            raise Unromanisable("character U+%04X has no key" % ord(c))
    return "".join(out)


# The ITRANS spellings, where they differ from the scheme's main ones.
ITRANS_CONSONANTS = dict(CONSONANTS, **{"છ": "Ch", "ઙ": "~N", "ઞ": "~n"})
ITRANS_CLUSTERS = {"ક્ષ": "kSh", "જ્ઞ": "j~n"}
ITRANS_INDEPENDENT = dict(INDEPENDENT, **{"ઍ": "a.c", "ઑ": "A.c", "ઌ": "LLi", "ૡ": "LLI"})
ITRANS_SIGNS = dict(SIGNS, **{"ૅ": "a.c", "ૉ": "A.c"})
ITRANS_MARKS = {"ં": "M", "ઁ": ".N", "ઃ": "H"}
ITRANS_OTHERS = dict(OTHERS, **{"ઽ": ".a", "ૐ": "OM"})
# Every consonant key an ITRANS user may type: where two keys of a cluster typed together start
# one of these, the user separates them with {}.
ITRANS_KEYS = (set(ITRANS_CONSONANTS.values()) | set(NUKTA_CONSONANTS.values()) |
               set(ITRANS_CLUSTERS.values()) | {"x", "GY", "dny", "shh", "Chh", "c", "NG", "N^"})
# Vowel keys that two vowels typed one after the other would run into.
ITRANS_VOWEL_KEYS = {"aa", "ii", "uu", "ai", "au", "ee", "oo", "a.i", "a.u", "a.c", "aa.c"}


def _itrans_join(cluster):
    out = cluster[0]
    for n in range(1, len(cluster)):
        prev = cluster[n - 1]
        joined = prev + "".join(cluster[n:])
        if any(len(k) > len(prev) and joined.startswith(k) for k in ITRANS_KEYS):
            out += "{}"
        out += cluster[n]
    return out


def _itrans_consonant(word, i):
    for text, key in ITRANS_CLUSTERS.items():
        if word.startswith(text, i):
            return key, i + len(text)
    c = word[i]
    if i + 1 < len(word) and word[i + 1] == NUKTA:
        if c not in NUKTA_CONSONANTS:
            raise Unromanisable("no key for %s with nukta" % c)
        return NUKTA_CONSONANTS[c], i + 2
    return ITRANS_CONSONANTS[c], i + 1


def _hiatus(prev_vowel, key):
    """How an independent vowel `key` is typed after the vowel `prev_vowel` so that the two stay
    apart: a + i is a.i, a + ii is I; where ITRANS has no spelling, ^ closes the first."""
    if not any((prev_vowel + key).startswith(k) and len(k) > len(prev_vowel)
               for k in ITRANS_VOWEL_KEYS):
        return key
    if prev_vowel.endswith("a") and not prev_vowel.endswith("aa"):
        if key == "i":
            return ".i"
        if key == "u":
            return ".u"
        if key == "ii":
            return "I"
        if key == "uu":
            return "U"
    return "^" + key


def romanise_itrans(word):
    out = []
    i = 0
    n = len(word)
    # The vowel key the text ends in, while a following vowel could join it.
    open_vowel = ""
    while i < n:
        c = word[i]
        if c in CONSONANTS:
            cluster = []
            while True:
                key, i = _itrans_consonant(word, i)
                cluster.append(key)
                if i + 1 < n and word[i] == VIRAMA and word[i + 1] in CONSONANTS:
                    i += 1
                    continue
                break
            # After a vowel, ~ is the anusvara (maa~nu); ITRANS's other spelling of nga, N^,
            # is the one that reads as nga there.
            if out and out[-1] not in ITRANS_OTHERS.values() and cluster[0] == "~N":
                cluster[0] = "N^"
            out.append(_itrans_join(cluster))
            if i < n and word[i] in SIGNS:
                open_vowel = ITRANS_SIGNS[word[i]]
                i += 1
            elif i < n and word[i] == VIRAMA:
                out.append(".h")
                i += 1
                open_vowel = ""
                continue
            else:
                open_vowel = "a"
            out.append(open_vowel)
        elif c in INDEPENDENT:
            key = ITRANS_INDEPENDENT[c]
            out.append(_hiatus(open_vowel, key) if open_vowel else key)
            i += 1
            open_vowel = key
        elif c in MARKS:
            if not out:
                raise Unromanisable("%s with no letter before it" % c)
            out.append(ITRANS_MARKS[c])
            i += 1
            open_vowel = ""
        elif c in OTHERS:
            out.append(ITRANS_OTHERS[c])
            i += 1
            open_vowel = ""
        elif c in SIGNS or c in (VIRAMA, NUKTA):
            raise Unromanisable("sign %s with no consonant before it" % c)
        else:
            raise Unromanisable("character U+%04X has no key" % ord(c))
    return "".join(out)
