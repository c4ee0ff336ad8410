#!/usr/bin/env python3
"""Checks that every text of the sources is translated in every .ts file.

Usage: check_translations.py LUPDATE SOURCE_DIR TS_FILE...

Runs lupdate over SOURCE_DIR into a copy of each .ts file (the repository's files are not
touched) and lists each text that the copy holds without a finished translation: a text added
to the sources and not yet translated, or one whose translation was left unfinished. Exits 1
when any is listed.
"""
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def untranslated(ts_path):
    missing = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("obsolete", "vanished"):
                continue
            if kind == "unfinished" or not (translation.text or "").strip():
                missing.append(f"{name}: {message.findtext('source')!r}")
    return missing


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, sources, ts_files = argv[1], argv[2], argv[3:]
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for ts in ts_files:
            copy = Path(work) / Path(ts).name
            shutil.copyfile(ts, copy)
            subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", sources,
                            "-ts", str(copy)], check=True, stderr=subprocess.DEVNULL)
            missing = untranslated(copy)
            if missing:
                failed = True
                print(f"{Path(ts).name}: {len(missing)} texts not translated:")
                for line in missing:
                    print("  " + line)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
