#!/usr/bin/env python3
"""How often OCR reads our fonts' rendering of real sentences right, beside Noto's.

Real sentences of a language (the translated message catalogues that Debian installs, from
catalogue_sentences.py, or a file of sentences such as Dakshina's dev split) are drawn twice, each
on its own image at the same size: by our converter (the engine's romaniser gives the table's keys
for the sentence, `tavilkora-convert --pdf` prints them in the table's 8-bit font, pdftoppm
rasterises the page) and by HarfBuzz with the Noto font of the script (hb-view). tesseract reads
both with the language's model, and the script prints per language how many sentences each
rendering gives back exactly, and the share of words and characters read right.

    ocr_compare.py --build build [--language gu,hi,mr,bn] [--sentences FILE] [--sample 300]
                   [--size 16] [--dpi 300] [--jobs 4] [--show] [--keep DIR]

Only sentences wholly in the script (and plain punctuation) are drawn, and only those that the
romaniser's keys convert back into exactly the sentence, so both images show the same text;
the rest are counted. The drawings of the 8-bit fonts follow the fonts in BUILD/app/fonts, so a
rerun after the fonts change measures the new fonts. --show lists the sentences OCR reads right
in Noto's drawing and wrong in ours, the ones that point at our fonts, each with the name of its
images (sNNNN-ours.png and sNNNN-noto.png in --keep's folder for the language).

Exit status: 0 when it ran, 77 when tesseract, pdftoppm, hb-view, ImageMagick or a language
model is missing, 2 on bad input.
"""

import argparse
import concurrent.futures
import difflib
import os
import random
import shutil
import subprocess
import sys
import tempfile
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

LANGUAGES = {
    # code: (table, tesseract's model, Noto font file, Unicode block)
    "gu": ("gujarati1.fi", "guj", "NotoSansGujarati-Regular.ttf", (0x0A80, 0x0AFF)),
    "hi": ("hindi.fi", "hin", "NotoSansDevanagari-Regular.ttf", (0x0900, 0x097F)),
    "mr": ("marathi.fi", "mar", "NotoSansDevanagari-Regular.ttf", (0x0900, 0x097F)),
    "bn": ("bengali.fi", "ben", "NotoSansBengali-Regular.ttf", (0x0980, 0x09FF)),
}
NOTO_FOLDERS = ["/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"]
PUNCTUATION = set(" ,.?!;:-()'\"") | {"\u0964", "\u0965"}
JOINERS = {"\u200c", "\u200d"}
TOOLS = ["tesseract", "pdftoppm", "hb-view", "convert"]


def nfc(text):
    return unicodedata.normalize("NFC", text)


def clean(text):
    """What a reading is compared as: NFC, no joiners, single blanks."""
    return " ".join("".join(c for c in nfc(text) if c not in JOINERS).split())


def drawable(sentence, block):
    """A sentence wholly of the script's letters and plain punctuation, two to fifteen words."""
    if not 2 <= len(sentence.split()) <= 15:
        return False
    if any(c in JOINERS for c in sentence):
        return False
    has_letter = False
    for c in sentence:
        if block[0] <= ord(c) <= block[1]:
            has_letter = True
        elif c not in PUNCTUATION:
            return False
    return has_letter


def missing_tools(languages):
    missing = [t for t in TOOLS if not shutil.which(t)]
    if missing:
        return "not installed: " + ", ".join(missing)
    done = subprocess.run(["tesseract", "--list-langs"], capture_output=True, text=True,
                          check=False)
    models = set(done.stdout.split())
    lacking = [LANGUAGES[code][1] for code in languages if LANGUAGES[code][1] not in models]
    if lacking:
        return "no tesseract model for " + ", ".join(lacking)
    for code in languages:
        if not noto_font(LANGUAGES[code][2]):
            return "no %s in %s" % (LANGUAGES[code][2], " or ".join(NOTO_FOLDERS))
    return ""


def noto_font(name):
    for folder in NOTO_FOLDERS:
        path = os.path.join(folder, name)
        if os.path.exists(path):
            return path
    return None


def run(args, **kwargs):
    return subprocess.run(args, capture_output=True, check=False, **kwargs)


def romanise(converter, table, sentences, work):
    """The table's keys for each sentence, and the sentences they convert back into."""
    source = os.path.join(work, "unicode.txt")
    with open(source, "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(s + "\n" for s in sentences))
    keys = os.path.join(work, "keys.txt")
    done = run([converter, "--table", table, "--romanise", keys, source])
    if done.returncode != 0:
        sys.exit("tavilkora-convert --romanise failed: " + done.stderr.decode("utf-8", "replace"))
    # Byte for byte: the keys go back to the converter as they came.
    with open(keys, encoding="latin-1", newline="") as f:
        # The settings line, then a line for each sentence.
        lines = f.read().split("\r\n")[1:]
    lines = (lines + [""] * len(sentences))[: len(sentences)]
    back = run([converter, "--table", table, "--unicode", "-", keys])
    converted = back.stdout.decode("utf-8").split("\n")
    converted = (converted + [""] * len(sentences))[: len(sentences)]
    return lines, [nfc(c) for c in converted]


def draw_ours(converter, table, keys, size, dpi, stem):
    """The sentence printed in the table's font, as a trimmed grey image."""
    text = stem + ".txt"
    with open(text, "w", encoding="latin-1", newline="\r\n") as f:
        f.write(keys + "\n")
    pdf = stem + ".pdf"
    # A page wide enough that the sentence stays on one line.
    done = run([converter, "--table", table, "--size", str(size),
                "--page", "40,%g,0.2,0.2,0.2,0.2,0" % (size / 72.0 * 3 + 0.4), "--pdf", pdf, text])
    if done.returncode != 0:
        return None
    raster = stem + "-page"
    run(["pdftoppm", "-r", str(dpi), "-gray", "-png", "-singlefile", "-f", "1", "-l", "1",
         pdf, raster])
    image = stem + "-ours.png"
    run(["convert", raster + ".png", "-trim", "+repage", "-bordercolor", "white", "-border",
         "30", image])
    return image if os.path.exists(image) else None


def draw_noto(font, sentence, size, dpi, stem):
    text = stem + ".utf8"
    with open(text, "w", encoding="utf-8") as f:
        f.write(sentence)
    image = stem + "-noto.png"
    # hb-view's size is in pixels: the points at the page's resolution.
    run(["hb-view", "--font-file", font, "--font-size", str(round(size * dpi / 72.0)),
         "--margin", "30", "--background", "#ffffff", "--foreground", "#000000",
         "--text-file", text, "-o", image])
    return image if os.path.exists(image) else None


def read(image, model):
    if not image:
        return ""
    env = dict(os.environ, OMP_THREAD_LIMIT="1")
    done = run(["tesseract", image, "-", "-l", model, "--psm", "7"], env=env)
    return clean(done.stdout.decode("utf-8", "replace"))


def distance(a, b):
    previous = list(range(len(b) + 1))
    for i, ca in enumerate(a, 1):
        current = [i]
        for j, cb in enumerate(b, 1):
            current.append(min(previous[j] + 1, current[j - 1] + 1,
                               previous[j - 1] + (ca != cb)))
        previous = current
    return previous[-1]


class Score:
    def __init__(self):
        self.sentences = self.right = self.words = self.words_right = 0
        self.chars = self.char_errors = 0

    def add(self, want, got):
        self.sentences += 1
        self.right += want == got
        w, g = want.split(), got.split()
        self.words += len(w)
        matcher = difflib.SequenceMatcher(None, w, g, autojunk=False)
        self.words_right += sum(b.size for b in matcher.get_matching_blocks())
        self.chars += len(want)
        self.char_errors += min(distance(want, got), len(want))

    def line(self, name):
        return "%-5s %4d of %4d sentences read right (%5.1f%%), words %5.1f%%, characters %5.1f%%" % (
            name, self.right, self.sentences, 100.0 * self.right / max(self.sentences, 1),
            100.0 * self.words_right / max(self.words, 1),
            100.0 * (1 - self.char_errors / max(self.chars, 1)))


def read_sentences(path):
    with open(path, encoding="utf-8") as f:
        return [nfc(line.strip()) for line in f if line.strip()]


def compare(code, sentences, args, work):
    table_name, model, font_name, block = LANGUAGES[code]
    table = os.path.join(ROOT, "data", table_name)
    converter = os.path.join(args.build, "app", "tavilkora-convert")
    candidates = [s for s in dict.fromkeys(sentences) if drawable(s, block)]
    random.Random(args.seed).shuffle(candidates)
    candidates = candidates[: args.sample * 2]
    folder = os.path.join(work, code)
    os.makedirs(folder, exist_ok=True)
    keys, back = romanise(converter, table, candidates, folder)
    chosen = [(s, k) for s, k, b in zip(candidates, keys, back) if b == s][: args.sample]
    not_back = sum(1 for s, b in zip(candidates, back) if b != s)
    font = noto_font(font_name)

    def one(item):
        n, (sentence, key) = item
        stem = os.path.join(folder, "s%04d" % n)
        ours = read(draw_ours(converter, table, key, args.size, args.dpi, stem), model)
        noto = read(draw_noto(font, sentence, args.size, args.dpi, stem), model)
        return sentence, ours, noto, os.path.basename(stem)

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(one, enumerate(chosen)))
    ours, noto = Score(), Score()
    for sentence, read_ours, read_noto, _ in results:
        want = clean(sentence)
        ours.add(want, read_ours)
        noto.add(want, read_noto)
    print("%s (%s, tesseract %s, %d pt at %d dpi): %d sentences; %d of the sample left out, "
          "whose keys do not convert back into the sentence" % (
              code, table_name, model, args.size, args.dpi, len(results), not_back))
    print("  " + ours.line("ours"))
    print("  " + noto.line("Noto"))
    if args.show:
        for sentence, read_ours, read_noto, name in results:
            want = clean(sentence)
            if read_noto == want and read_ours != want:
                print("    want %s  (%s)\n    ours %s" % (want, name, read_ours))
    return ours, noto


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--language", default="gu,hi,mr,bn")
    ap.add_argument("--sentences", help="sentence file, one a line (default "
                    "BUILD/realtext/LANG.txt, made by catalogue_sentences.py when missing); "
                    "{lang} stands for the code")
    ap.add_argument("--sample", type=int, default=300)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--size", type=int, default=16, help="font size in points")
    ap.add_argument("--dpi", type=int, default=300)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--show", action="store_true")
    ap.add_argument("--keep", help="folder for the images (default: a scratch folder, removed)")
    args = ap.parse_args(argv)

    languages = args.language.split(",")
    for code in languages:
        if code not in LANGUAGES:
            print("unknown language %s (gu, hi, mr, bn)" % code, file=sys.stderr)
            return 2
    why = missing_tools(languages)
    if why:
        print("skipped: " + why)
        return 77
    if not os.path.exists(os.path.join(args.build, "app", "tavilkora-convert")):
        print("no converter in %s/app" % args.build, file=sys.stderr)
        return 2
    scratch = None
    work = args.keep
    if not work:
        scratch = tempfile.TemporaryDirectory(prefix="ocr_compare")
        work = scratch.name
    os.makedirs(work, exist_ok=True)
    for code in languages:
        path = (args.sentences or os.path.join(args.build, "realtext", "{lang}.txt")).format(
            lang=code)
        if not os.path.exists(path) and not args.sentences:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            subprocess.run([sys.executable, os.path.join(HERE, "catalogue_sentences.py"),
                            "--language", code, "--out", path], check=True)
        compare(code, read_sentences(path), args, work)
    if scratch:
        scratch.cleanup()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
