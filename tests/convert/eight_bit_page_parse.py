"""The 8-bit page of tavilkora-convert --html, read by a real HTML parser: with the English
table every typed word comes back as typed, "&" and all, and the font names survive whole.

Usage: eight_bit_page_parse.py CONVERT ENGLISH_TABLE
"""
import html.parser
import os
import subprocess
import sys
import tempfile

# Typed words, each line a line of the document; "<br>" is markup and stays markup.
LINES = [
    "&amp;lt; AT&T &copy &#38; a&b",
    "x & y<br>R&D &&lt; 5&6 ##&nbsp;##",
]


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.text = []
        self.faces = []
        self.tags = []

    def handle_starttag(self, tag, attrs):
        self.tags.append(tag)
        if tag == "br":
            self.text.append(" ")
        if tag == "font":
            self.faces.append(dict(attrs).get("face"))

    def handle_data(self, data):
        self.text.append(data)


def main():
    convert, table = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "in.txt")
        page = os.path.join(work, "out.htm")
        with open(source, "wb") as f:
            f.write("\r\n".join(LINES).encode("ascii"))
        run = subprocess.run([convert, "--table", table, "--html", page, source],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print("the converter failed:", run.stderr)
            return 1
        with open(page, "rb") as f:
            parser = Page()
            parser.feed(f.read().decode("cp1252"))
            parser.close()
    failures = []
    words = "".join(parser.text).split()
    typed = " ".join(LINES).replace("<br>", " ").replace("##", "").split()
    if words != typed:
        failures.append("text %r, typed %r" % (words, typed))
    if parser.faces != ["DejaVu Sans", "DejaVu Sans"]:
        failures.append("font faces %r" % parser.faces)
    if "br" not in parser.tags:
        failures.append("the <br> tag is no tag: %r" % parser.tags)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
