"""The words of a dictionary: a hunspell .dic file or, as "aspell:LANG", an aspell dictionary.

Only the standard library, so that tools without fontTools can read word lists too.
"""

import subprocess


def read_words(path):
    if path.startswith("aspell:"):
        lines = subprocess.run(["aspell", "-d", path[len("aspell:"):], "dump", "master"],
                               capture_output=True, check=True,
                               text=True).stdout.split("\n")
        # aspell lists words in no fixed order; sorted, a sample is the same on every run.
        return sorted({l.strip() for l in lines if l.strip()})
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    words = []
    for i, line in enumerate(lines):
        line = line.strip()
        if not line or (i == 0 and line.isdigit()):
            continue
        words.append(line.split("/")[0])
    return words
