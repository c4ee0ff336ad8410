"""What the font tools share: the fonts we build (each with its pinned source font and mapping
file), reading and writing mapping files, and shaping."""

import json
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
NOTO = "/usr/share/fonts/truetype/noto/"


class FontProfile:
    """One 8-bit font we build: its family name, the script it writes, the source font (pinned
    to a release: glyph names and offsets in the mapping belong to it, another one may rename or
    move glyphs, so every tool refuses a different version), its mapping file, the consonants a
    half form is shaped before, and empty marks the source inserts that are dropped. In a script
    whose half forms look like the whole letter (Bengali), none may be drawn before a consonant:
    the reader would see two plain letters; the glyph checks say so."""

    def __init__(self, family, script, source_name, source_version, source_copyright, mapping,
                 notice, followers, dropped, halves_read_as_letters=False):
        self.family = family
        self.halves_read_as_letters = halves_read_as_letters
        self.source_copyright = source_copyright
        self.notice_file = os.path.join(HERE, notice)
        self.script = script
        self.source_name = source_name
        self.source_font = NOTO + source_name.replace(" ", "") + "-Regular.ttf"
        self.source_version = source_version
        self.source_description = "%s Regular %s (Debian fonts-noto-core)" % (source_name,
                                                                               source_version)
        self.mapping_file = os.path.join(HERE, mapping)
        self.followers = followers
        self.dropped = frozenset(dropped)
        # The source names its glyphs with the script's suffix (kagujr, kadeva).
        self.glyph_suffix = next(iter(dropped)).replace("dummymark", "")


PROFILES = {
    "Gopika": FontProfile("Gopika", "Gujarati", "Noto Sans Gujarati", "Version 2.001",
                          "Copyright 2019 Google Inc. All Rights Reserved.",
                          "gopika-map.tsv", "NOTICE.txt", "કખગઘચછજઝટઠડઢણતથદધનપફબભમયરલળવશષસહ",
                          {"dummymarkgujr"}),
    "Tanvika": FontProfile("Tanvika", "Devanagari", "Noto Sans Devanagari", "Version 2.001",
                           "Copyright 2015 Google Inc. All Rights Reserved.",
                           "tanvika-map.tsv", "tanvika-NOTICE.txt", "कखगघचजझञणतथधनपफबभमयलळवशषसह",
                           {"dummymarkdeva"}),
    # Bengali half forms are shaped before the consonants that take no ligature, phala or
    # subscript form after them (not ya, ra or ba).
    "Barnika": FontProfile("Barnika", "Bengali", "Noto Sans Bengali", "Version 2.001",
                           "Copyright 2017 Google Inc. All Rights Reserved.",
                           "barnika-map.tsv", "barnika-NOTICE.txt", "কখগঘচছজঝটঠডঢণতথদধনপফভমলশষসহ",
                           {"dummymarkbeng"}, halves_read_as_letters=True),
}
DEFAULT_PROFILE = PROFILES["Gopika"]


def profile(family):
    """The profile of a font by family name; raises SourceError for an unknown one."""
    if family not in PROFILES:
        raise SourceError("no font \"%s\" (known: %s)" % (family, ", ".join(sorted(PROFILES))))
    return PROFILES[family]


# The Gujarati font's names, which the Gujarati tools and tests use.
SOURCE_FONT = DEFAULT_PROFILE.source_font
SOURCE_VERSION = DEFAULT_PROFILE.source_version
SOURCE_DESCRIPTION = DEFAULT_PROFILE.source_description
MAPPING_FILE = DEFAULT_PROFILE.mapping_file
MAPPING_COLUMNS = ["code", "name", "method", "text", "glyphs", "advance", "role", "unicode"]
# What a code can be for the decoder that reads the codes back as Unicode (src/decode).
ROLES = ("letter", "conjunct", "half", "prebase", "sign", "reph", "nukta", "rakar", "digit",
         "punctuation", "space")
# In the unicode column, the dotted circle stands for the cluster a sign belongs to.
CLUSTER = "\u25cc"

# Bytes that carry no glyph: controls, the soft hyphen, bytes Windows-1252 leaves undefined, the
# no-break space, and the three characters an HTML page treats specially. The blank 0x20 stays a
# blank.
KEEP_FREE = frozenset([0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D, 0xA0, 0xAD, 0x26, 0x3C, 0x3E])


class SourceError(Exception):
    pass


def check_source_version(ttfont, font=DEFAULT_PROFILE):
    """Raises SourceError unless `ttfont` is the release the mapping was made from."""
    version = ttfont["name"].getDebugName(5) or ""
    if not version.startswith(font.source_version + ";") and version != font.source_version:
        raise SourceError(
            "the source font is \"%s\", but the mapping was made from %s %s; "
            "re-derive the mapping (derive_map.py) and check the result before building" %
            (version.split(";")[0], font.source_name, font.source_version))


class Row:
    """One code of the font: its byte, our glyph name, how its outline is obtained from the
    source, the Unicode text it stands for, the source glyphs (name@dx,dy) and its advance."""

    def __init__(self, code, name, method, text, glyphs=(), advance=0, role="", unicode=""):
        self.code = code
        self.role = role
        self.unicode = unicode
        self.name = name
        self.method = method
        self.text = text
        self.glyphs = list(glyphs)
        self.advance = advance

    def glyph_names(self):
        return [g[0] for g in self.glyphs]


def parse_glyphs(field):
    out = []
    for item in field.split():
        name, _, pos = item.partition("@")
        dx, _, dy = pos.partition(",")
        out.append((name, int(dx or 0), int(dy or 0)))
    return out


def format_glyphs(glyphs):
    return " ".join("%s@%d,%d" % g for g in glyphs)


def read_manifest_rows(path):
    """The rows of a built font's manifest by code: each a dict of its columns. Comment and blank
    lines are skipped; the first other line names the columns."""
    rows = {}
    with open(path, encoding="utf-8") as f:
        header = None
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cells = line.rstrip("\n").split("\t")
            if header is None:
                header = cells
                continue
            row = dict(zip(header, cells))
            rows[int(row["code"])] = row
    return rows


def read_mapping(path=MAPPING_FILE):
    """Reads the mapping file: tab-separated, '#' starts a comment line, the first other line
    names the columns."""
    rows = []
    header = None
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if header is None:
                header = cells
                if header != MAPPING_COLUMNS:
                    raise SourceError("%s:%d: columns must be %s" %
                                      (path, lineno, "\t".join(MAPPING_COLUMNS)))
                continue
            cells += [""] * (len(MAPPING_COLUMNS) - len(cells))
            try:
                code = int(cells[0])
                advance = int(cells[5] or 0)
            except ValueError:
                raise SourceError("%s:%d: code and advance must be numbers" % (path, lineno))
            rows.append(Row(code, cells[1], cells[2], cells[3], parse_glyphs(cells[4]), advance,
                            cells[6], cells[7]))
    return rows


def write_mapping(rows, path=MAPPING_FILE, preamble=""):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(preamble)
        f.write("\t".join(MAPPING_COLUMNS) + "\n")
        for r in rows:
            f.write("\t".join([str(r.code), r.name, r.method, r.text, format_glyphs(r.glyphs),
                               str(r.advance), r.role, r.unicode]) + "\n")


def shape_lines(texts, font=SOURCE_FONT, hb_shape="hb-shape"):
    """Shapes each text with HarfBuzz in one call; returns, per text, a list of glyph dicts
    (g, dx, dy, ax, ay) as hb-shape prints them."""
    if not texts:
        return []
    for t in texts:
        if "\n" in t:
            raise ValueError("a text to shape must not contain a line break")
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as tmp:
        tmp.write("\n".join(texts) + "\n")
        name = tmp.name
    try:
        out = subprocess.run([hb_shape, "--output-format=json", "--text-file=" + name, font],
                             check=True, capture_output=True, text=True).stdout
    finally:
        os.unlink(name)
    lines = [l for l in out.split("\n") if l.strip()]
    if len(lines) != len(texts):
        raise SourceError("hb-shape gave %d results for %d texts" % (len(lines), len(texts)))
    return [json.loads(l) for l in lines]
