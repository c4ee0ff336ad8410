"""Turns Unicode Gujarati, Devanagari or Bengali words into the romanised scheme of
data/gujarati1.fi (the Devanagari tables data/hindi.fi and data/marathi.fi and the Bengali
table data/bengali.fi take the same keys, with the differences SCHEME.md lists).

romanise(word) returns the romanised text, or raises Unromanisable when the word holds
characters the scheme cannot type or a sign with no letter to sit on. The spelling is the
scheme's main one (aa, ii, uu, chh, Sh ...); SCHEME.md lists every key.

romanise_itrans(word) spells the word as an ITRANS user types it instead: M for the anusvara,
H for the visarga, Ch, ~N, ~n, j~n, kSh, a.c and A.c for the candra vowels, .h for a virama
that ends a word, {} between consonants that would read as one letter, a.i and a.u for hiatus.

Both take the script's letters as `scheme`: GUJARATI (the default), DEVANAGARI or BENGALI.
"""

import unicodedata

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


def _join(cluster, sc):
    """The keys of a cluster typed one after another, with "_" where two would run together."""
    out = cluster[0]
    for n in range(1, len(cluster)):
        prev = cluster[n - 1]
        joined = prev + "".join(cluster[n:])
        runs_together = any(len(k) > len(prev) and joined.startswith(k) for k in sc.keys)
        out += ("_" if runs_together and prev in sc.no_half_form else "") + cluster[n]
    return out


class Unromanisable(ValueError):
    pass


ZWNJ = "\u200c"


def _after_shown_virama(word, i, sc):
    """Where romanising goes on after a virama typed to be seen: past the ZERO WIDTH NON-JOINER
    that Bengali words write there, which the typed virama already stands for."""
    if getattr(sc, "zwnj_after_virama", False) and i < len(word) and word[i] == ZWNJ:
        return i + 1
    return i


def _consonant(word, i, sc):
    """The romanised consonant at word[i] (with a nukta or as a two-letter cluster) and the
    index after it."""
    for text, key in sc.clusters.items():
        if word.startswith(text, i):
            return key, i + len(text)
    c = word[i]
    if i + 1 < len(word) and word[i + 1] == sc.nukta:
        if c not in sc.nukta_consonants:
            raise Unromanisable("no key for %s with nukta" % c)
        return sc.nukta_consonants[c], i + 2
    return sc.consonants[c], i + 1


def open_or_cons(out, sc):
    """Whether the romanised text so far ends inside a syllable (a consonant or vowel key)."""
    last = out[-1]
    return last not in sc.others.values() and last != "_"


def romanise(word, scheme=None):
    sc = scheme or GUJARATI
    # Word lists may hold precomposed nukta letters (U+0958-U+095F); NFC splits them.
    word = unicodedata.normalize("NFC", word)
    out = []
    i = 0
    n = len(word)
    # Whether the text written so far ends in a vowel that a following vowel letter would join
    # (ka + i would read as kai), so that "^" must close it first.
    open_vowel = False
    while i < n:
        c = word[i]
        if c in sc.consonants:
            cluster = []
            while True:
                key, i = _consonant(word, i, sc)
                cluster.append(key)
                if i + 1 < n and word[i] == sc.virama and word[i + 1] in sc.consonants:
                    i += 1
                    continue
                break
            joined = _join(cluster, sc)
            if out and out[-1].endswith("~") and joined[0] in "nN":
                out.append("^")  # ~n and ~N are the letters nya and nga
            out.append(joined)
            if i < n and word[i] in sc.signs:
                out.append(sc.signs[word[i]])
                i += 1
            elif i < n and word[i] == sc.virama:
                out.append("_")
                i += 1
                i = _after_shown_virama(word, i, sc)
                open_vowel = False
                continue
            else:
                out.append("a")
            open_vowel = True
        elif c in sc.independent:
            key = sc.independent[c]
            if open_vowel and not key.startswith("&"):
                out.append("^")
            out.append(key)
            i += 1
            open_vowel = not key.startswith("&")
        elif c in sc.marks:
            if not out:
                raise Unromanisable("%s with no letter before it" % c)
            if sc.marks[c].startswith("~") and out[-1].endswith("~"):
                out.append("^")  # two anusvaras typed together would read as candrabindu
            mark = sc.marks[c]
            if mark == ":" and all(d in sc.others for d in word[i + 1:]):
                mark = "H"  # a colon that no letter follows is punctuation
            out.append(mark)
            i += 1
            open_vowel = sc.marks[c] != ":"
        elif c in sc.others:
            key = sc.others[c]
            # An escape typed inside a syllable is written before it; "^" first closes the
            # syllable so that the escape's glyphs follow it.
            if key.startswith("&") and out and not out[-1].startswith("&") and open_or_cons(out, sc):
                out.append("^")
            out.append(key)
            i += 1
            open_vowel = False
        elif c in sc.signs or c in (sc.virama, sc.nukta):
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


def _itrans_join(cluster, sc):
    out = cluster[0]
    for n in range(1, len(cluster)):
        prev = cluster[n - 1]
        joined = prev + "".join(cluster[n:])
        if any(len(k) > len(prev) and joined.startswith(k) for k in sc.itrans_keys):
            out += "{}"
        out += cluster[n]
    return out


def _itrans_consonant(word, i, sc):
    for text, key in sc.itrans_clusters.items():
        if word.startswith(text, i):
            return key, i + len(text)
    c = word[i]
    if i + 1 < len(word) and word[i + 1] == sc.nukta:
        if c not in sc.nukta_consonants:
            raise Unromanisable("no key for %s with nukta" % c)
        return sc.nukta_consonants[c], i + 2
    return sc.itrans_consonants[c], i + 1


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


def romanise_itrans(word, scheme=None):
    sc = scheme or GUJARATI
    word = unicodedata.normalize("NFC", word)
    out = []
    i = 0
    n = len(word)
    # The vowel key the text ends in, while a following vowel could join it.
    open_vowel = ""
    while i < n:
        c = word[i]
        if c in sc.consonants:
            cluster = []
            while True:
                key, i = _itrans_consonant(word, i, sc)
                cluster.append(key)
                if i + 1 < n and word[i] == sc.virama and word[i + 1] in sc.consonants:
                    i += 1
                    continue
                break
            # After a vowel, ~ is the anusvara (maa~nu); ITRANS's other spelling of nga, N^,
            # is the one that reads as nga there.
            if out and out[-1] not in sc.itrans_others.values() and cluster[0] == "~N":
                cluster[0] = "N^"
            # The same for nya, whose other ITRANS spelling is JN (read as jN).
            if (out and out[-1] not in sc.itrans_others.values() and cluster[0] == "~n" and
                    getattr(sc, "itrans_nya_after_vowel", "~n") != "~n"):
                cluster[0] = sc.itrans_nya_after_vowel
            out.append(_itrans_join(cluster, sc))
            if i < n and word[i] in sc.signs:
                open_vowel = sc.itrans_signs[word[i]]
                i += 1
            elif i < n and word[i] == sc.virama:
                out.append(".h")
                i += 1
                i = _after_shown_virama(word, i, sc)
                open_vowel = ""
                continue
            else:
                open_vowel = "a"
            out.append(open_vowel)
        elif c in sc.independent:
            key = sc.itrans_independent[c]
            out.append(_hiatus(open_vowel, key) if open_vowel else key)
            i += 1
            open_vowel = key
        elif c in sc.marks:
            if not out:
                raise Unromanisable("%s with no letter before it" % c)
            out.append(sc.itrans_marks[c])
            i += 1
            open_vowel = ""
        elif c in sc.others:
            out.append(sc.itrans_others[c])
            i += 1
            open_vowel = ""
        elif c in sc.signs or c in (sc.virama, sc.nukta):
            raise Unromanisable("sign %s with no consonant before it" % c)
        else:
            raise Unromanisable("character U+%04X has no key" % ord(c))
    return "".join(out)


class Scheme:
    """The letters of one script and the keys that type them."""

    def __init__(self, **tables):
        for name, value in tables.items():
            setattr(self, name, value)


def _tables():
    return {name.lower(): value for name, value in globals().items()
            if name in ("CONSONANTS", "NUKTA_CONSONANTS", "CLUSTERS", "INDEPENDENT", "SIGNS",
                        "VIRAMA", "NUKTA", "MARKS", "OTHERS", "NO_HALF_FORM", "KEYS",
                        "ITRANS_CONSONANTS", "ITRANS_CLUSTERS", "ITRANS_INDEPENDENT",
                        "ITRANS_SIGNS", "ITRANS_MARKS", "ITRANS_OTHERS", "ITRANS_KEYS")}


GUJARATI = Scheme(**_tables())


def _to_devanagari(value):
    """Gujarati text moved to the same letters of the Devanagari block, which has them at the
    same places 0x180 lower; keys and other characters stay."""
    if isinstance(value, str):
        return "".join(chr(ord(c) - 0x180) if 0x0A80 <= ord(c) <= 0x0AFF else c for c in value)
    if isinstance(value, dict):
        return {_to_devanagari(k): _to_devanagari(v) for k, v in value.items()}
    return set(value)


def _devanagari():
    t = {name: _to_devanagari(value) for name, value in _tables().items()}
    # Gujarati's zha has no counterpart in Hindi or Marathi text.
    for name in ("consonants", "itrans_consonants"):
        t[name].pop("\u0979", None)
    # The nukta letters of Hindi, typed as ITRANS types them.
    t["nukta_consonants"] = {"क": "q", "ख": "K", "ग": "G", "ज": "z", "ड": ".D", "ढ": ".Dh",
                             "फ": "f"}
    # The eyelash ra of Marathi, written ऱ् (ra with nukta, NFC's ऱ) before the next consonant.
    for name in ("consonants", "itrans_consonants"):
        t[name]["\u0931"] = ".r"
    # Devanagari's candra e is e with the candra sign (E); its candra a, which Gujarati lacks, is
    # a with the candra sign (a.c).
    t["independent"]["\u090D"] = "E"
    t["itrans_independent"]["\u090D"] = "E"
    for name in ("independent", "itrans_independent"):
        t[name]["\u0972"] = "a.c"
    # Hindi and Marathi have no vocalic l and no long vocalic r: the Devanagari font gives
    # their codes to frequent ligatures, and the tables have no keys for them.
    for name in ("independent", "itrans_independent", "signs", "itrans_signs", "others",
                 "itrans_others"):
        for c in ("\u0960", "\u0944", "\u090C", "\u0961"):
            t[name].pop(c, None)
    # The double danda has an escape of its own.
    for name in ("others", "itrans_others"):
        t[name]["\u0965"] = "&||;"
    extra = {"K", "G", ".D", ".Dh", ".r"}
    t["keys"] |= extra
    t["itrans_keys"] |= extra
    # ड़ and ढ़ have no half form either.
    t["no_half_form"] |= {".D", ".Dh"}
    return Scheme(**t)


DEVANAGARI = _devanagari()


def _to_bengali(value):
    """Gujarati text moved to the same letters of the Bengali block, 0x100 lower."""
    if isinstance(value, str):
        return "".join(chr(ord(c) - 0x100) if 0x0A80 <= ord(c) <= 0x0AFF else c for c in value)
    if isinstance(value, dict):
        return {_to_bengali(k): _to_bengali(v) for k, v in value.items()}
    return set(value)


def _bengali():
    t = {name: _to_bengali(value) for name, value in _tables().items()}
    # Gujarati's lla, va and zha fall on no Bengali letter: Bengali writes b and v alike as ba.
    for name in ("consonants", "itrans_consonants"):
        for c in ("\u09B3", "\u09B5", "\u09F9"):
            t[name].pop(c, None)
    # Khanda ta, a consonant that never carries a vowel, typed .t as ITRANS Bengali does.
    for name in ("consonants", "itrans_consonants"):
        t[name]["\u09CE"] = ".t"
    # The nukta letters: rra and rha as in the Devanagari tables, yya Y as in ITRANS Bengali.
    t["nukta_consonants"] = {"\u09A1": ".D", "\u09A2": ".Dh", "\u09AF": "Y"}
    # No candra vowels, vocalic l, long vocalic r or om in Bengali text.
    for name in ("independent", "itrans_independent", "signs", "itrans_signs", "others",
                 "itrans_others"):
        for c in ("\u098D", "\u0991", "\u09C5", "\u09C9", "\u098C", "\u09E1", "\u09E0",
                  "\u09C4", "\u09D0"):
            t[name].pop(c, None)
    for name in ("others", "itrans_others"):
        t[name]["\u0965"] = "&||;"
    extra = {".D", ".Dh", "Y", ".t"}
    t["keys"] |= extra
    t["itrans_keys"] |= extra
    t["no_half_form"] = BENGALI_NO_HALF_FORM
    t["zwnj_after_virama"] = True
    t["itrans_nya_after_vowel"] = "JN"
    return Scheme(**t)


# Bengali consonants that the Bengali font draws with a visible virama inside a cluster: the
# source font has no half form for them.
BENGALI_NO_HALF_FORM = {"kh", "gh", "chh", "j", "jh", "jN", "Th", "Dh", "N", "t", "th", "dh",
                        "ph", "bh", "y", "r", "h", "x", "GY", ".Dh", "Y", ".t"}
BENGALI = _bengali()
SCHEMES = {"gujarati": GUJARATI, "devanagari": DEVANAGARI, "bengali": BENGALI}
