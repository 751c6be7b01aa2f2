#!/usr/bin/python3
"""Writes content/fonts/eurofurence-bold.ttf, the display face, from Debian's fonts-eurofurence with its
hinting left out: every letter, its outline, its spacing and its kerning stay; the hinting programs and
the tables for fixed pixel sizes go, as the game's rasteriser never runs them and every byte is in the
web download. Needs Debian's fonts-eurofurence and python3-fonttools; the result is committed, so
building never runs this. The licence (SIL OFL 1.1) reserves no name; the copyright notice stays.
Deterministic.
    tools/make_display_face.py
"""
import os

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SOURCE = "/usr/share/fonts/truetype/eurofurence/eurof75.ttf"
OUT = os.path.join(ROOT, "content", "fonts", "eurofurence-bold.ttf")


def main():
    options = subset.Options()
    options.hinting = False
    options.notdef_outline = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = ["*"]
    options.drop_tables += ["hdmx", "PCLT"]
    font = TTFont(SOURCE, recalcTimestamp=False)  # the same bytes on every run
    subsetter = subset.Subsetter(options)
    subsetter.populate(glyphs=font.getGlyphOrder(), unicodes=font.getBestCmap().keys())
    subsetter.subset(font)
    font.save(OUT)


if __name__ == "__main__":
    main()
