"""Makes a test font whose family name begins with "Gopika", from DejaVu Sans.

Usage: make_test_font.py SOURCE.ttf OUT.ttf FAMILY
The converter's tests use it to check that fonts in the program's fonts/ folder are registered
and that a script whose font begins with "Gopika" is the default.
"""
import sys

from fontTools.ttLib import TTFont

source, out, family = sys.argv[1:4]
font = TTFont(source)
for record in font["name"].names:
    if record.nameID in (1, 3, 4, 6, 16):
        record.string = family
font.save(out)
