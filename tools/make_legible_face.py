#!/usr/bin/python3
"""Writes content/fonts/legible-bold.ttf, the face questions and answers are set in, from Debian's
fonts-b612 (B612 Bold: a face drawn so that no two letters read as each other, G and C, O, 0 and Q,
I, 1 and l). Needs Debian's python3-fonttools; the result is committed, so building never runs this.

What it keeps: printable ASCII (every face must have it), the curly quotes (straight ones are drawn as
them), and every other character a question or an answer in content/questions uses that the face has;
every byte is in the web download, and the renderer draws any other letter (an accent a player types)
from the body face. The
outlines become TrueType quadratics, the only kind the game's font check reads. The licence reserves
no name, but the original's names are trademarks: a changed copy goes by its own family name, keeping
the copyright and licence notices (the licence text is beside the file). Deterministic.
    tools/make_legible_face.py
"""
import glob
import json
import os

from fontTools import subset
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SOURCE = "/usr/share/fonts/opentype/b612/B612-Bold.otf"
OUT = os.path.join(ROOT, "content", "fonts", "legible-bold.ttf")
FAMILY = "Quizdown Legible"
MAX_CURVE_ERROR = 1.0  # font units (2,000 to the em): far below a pixel at any size the game draws

KEPT = set(range(0x20, 0x7F)) | {0x2018, 0x2019, 0x201C, 0x201D}  # and the marks straight quotes are drawn as


def content_characters():
    """Every character a question or an answer of the content shows."""
    found = set()
    for path in sorted(glob.glob(os.path.join(ROOT, "content", "questions", "*", "*.json"))):
        with open(path, encoding="utf-8") as f:
            for q in json.load(f)["questions"]:
                for text in [q["question"], *q["answers"], *q.get("acceptedAnswers", [])]:
                    found.update(ord(c) for c in text)
    return found


def to_quadratic(font):
    """Replaces the CFF outlines with TrueType ones, glyph for glyph."""
    order = font.getGlyphOrder()
    glyph_set = font.getGlyphSet()
    glyphs = {}
    for name in order:
        pen = TTGlyphPen(None)
        glyph_set[name].draw(Cu2QuPen(pen, MAX_CURVE_ERROR, reverse_direction=True))
        glyphs[name] = pen.glyph()
    del font["CFF "]
    font["loca"] = newTable("loca")
    glyf = font["glyf"] = newTable("glyf")
    glyf.glyphOrder = order
    glyf.glyphs = glyphs
    for name in order:
        glyphs[name].recalcBounds(glyf)
    font["maxp"] = maxp = newTable("maxp")
    maxp.tableVersion = 0x00010000
    for field in ("maxZones", "maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                  "maxStackElements", "maxSizeOfInstructions", "maxComponentElements"):
        setattr(maxp, field, 0)
    maxp.maxZones = 1
    font["post"].formatType = 3.0  # no glyph names: the game finds glyphs through the character map
    font["head"].glyphDataFormat = 0
    font["head"].indexToLocFormat = 0
    font.sfntVersion = "\x00\x01\x00\x00"


def rename(font):
    name = font["name"]
    style = "Bold"
    for record_id, text in ((1, FAMILY), (3, FAMILY + " " + style), (4, FAMILY + " " + style),
                            (6, FAMILY.replace(" ", "") + "-" + style), (16, FAMILY), (17, style),
                            (10, "A subset of B612 Bold with TrueType outlines, made for Quizdown.")):
        name.setName(text, record_id, 3, 1, 0x409)
    name.names = [n for n in name.names if n.platformID == 3]  # one set of records, as the game reads them


def main():
    font = TTFont(SOURCE)
    wanted = (KEPT | content_characters()) & set(font.getBestCmap())
    options = subset.Options()
    options.layout_features = ["kern"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(wanted))
    subsetter.subset(font)
    to_quadratic(font)
    rename(font)
    font["head"].created = font["head"].modified = 0  # the same bytes every run
    font.save(OUT, reorderTables=True)
    print(f"make_legible_face: {OUT} ({os.path.getsize(OUT)} bytes, {len(wanted)} characters)")


if __name__ == "__main__":
    main()
