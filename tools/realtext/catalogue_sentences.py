#!/usr/bin/env python3
"""Real sentences in Gujarati, Hindi, Marathi or Bengali from the translated message catalogues
that Debian packages install (/usr/share/locale/LANG/LC_MESSAGES/*.mo), one a line, for the
real-text checks (romancheck --lines, the ITRANS sentence check).

Nobody here wrote these texts, and no generator tuned on them: they check that what the tables,
the romaniser and the fonts do generalises. They are the packages' translations under the
packages' licences, so the output goes into the build folder and is never committed.

    catalogue_sentences.py --language gu --out build/realtext/gu.txt [--debs DIR] [--min-words 2]

--debs DIR also reads the catalogues inside every .deb in DIR (`apt-get download PACKAGE` puts
them there without installing them). Messages are cleaned of what is not prose: keyboard
accelerators, format directives, markup, URLs and file names; a message keeps only if most of its
letters are of the language's script.
"""

import argparse
import gettext
import glob
import io
import os
import re
import subprocess
import sys
import tempfile

SCRIPT_BLOCKS = {
    "gu": (0x0A80, 0x0AFF),
    "hi": (0x0900, 0x097F),
    "mr": (0x0900, 0x097F),
    "bn": (0x0980, 0x09FF),
}

FORMAT = re.compile(r"%(\([A-Za-z_]+\))?[-+ #0]*(\d+|\*)?(\.\d+|\.\*)?[hlLqjzt]*[sdiuxXfFeEgGcpmo]|%\d+|"
                    r"\{[A-Za-z0-9_]*\}|\$\{?[A-Za-z_]+\}?")
MARKUP = re.compile(r"<[^<>]*>|&[a-z]+;|&#\d+;")
URL = re.compile(r"\b(?:https?|ftp)://\S+|\S+@\S+\.\S+|(?:/[\w.-]+)+/?|\b[\w-]+\.(?:txt|conf|desktop|xml|so)\b")
ACCELERATOR = re.compile(r"(?<=\w)_(?=\w)|(?<!\w)_(?=\w)|&(?=\w)|\(_?[A-Za-z]\)|\(&[A-Za-z]\)")
SPACES = re.compile(r"[ \t]+")


def messages_of(mo_path):
    try:
        with open(mo_path, "rb") as f:
            catalogue = gettext.GNUTranslations(io.BytesIO(f.read()))._catalog
    except Exception as error:  # a damaged catalogue is skipped, not fatal
        print(f"skipped {mo_path}: {error}", file=sys.stderr)
        return
    for key, text in catalogue.items():
        if key == "" or not isinstance(text, str):
            continue
        yield text


def clean(text):
    text = text.replace("\\n", "\n").replace("\\t", " ")
    text = MARKUP.sub(" ", text)
    text = URL.sub(" ", text)
    text = FORMAT.sub(" ", text)
    text = ACCELERATOR.sub("", text)
    return [SPACES.sub(" ", line).strip(" :-") for line in text.splitlines()]


def script_share(line, block):
    letters = [c for c in line if c.isalpha() or 0x0900 <= ord(c) <= 0x0DFF]
    if not letters:
        return 0.0
    ours = sum(1 for c in letters if block[0] <= ord(c) <= block[1])
    return ours / len(letters)


def catalogues(language, debs_folder, scratch):
    found = sorted(glob.glob(f"/usr/share/locale/{language}/LC_MESSAGES/*.mo"))
    if debs_folder:
        for deb in sorted(glob.glob(os.path.join(debs_folder, "*.deb"))):
            target = os.path.join(scratch, os.path.basename(deb))
            subprocess.run(["dpkg-deb", "-x", deb, target], check=True)
            found += sorted(glob.glob(f"{target}/usr/share/locale/{language}/LC_MESSAGES/*.mo"))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--language", required=True, choices=sorted(SCRIPT_BLOCKS))
    parser.add_argument("--out", required=True)
    parser.add_argument("--debs")
    parser.add_argument("--min-words", type=int, default=2)
    args = parser.parse_args()

    block = SCRIPT_BLOCKS[args.language]
    seen = set()
    sentences = []
    with tempfile.TemporaryDirectory() as scratch:
        files = catalogues(args.language, args.debs, scratch)
        for path in files:
            for message in messages_of(path):
                for line in clean(message):
                    if len(line.split()) < args.min_words or line in seen:
                        continue
                    if script_share(line, block) < 0.8:
                        continue
                    seen.add(line)
                    sentences.append(line)
    if not sentences:
        print(f"no {args.language} catalogues are installed", file=sys.stderr)
        return 77
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    with open(args.out, "w", encoding="utf-8") as out:
        for line in sentences:
            out.write(line + "\n")
    print(f"{args.language}: {len(sentences)} sentences from {len(files)} catalogues")
    return 0


if __name__ == "__main__":
    sys.exit(main())
