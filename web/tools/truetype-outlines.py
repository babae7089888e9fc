"""Rewrites a font's cubic (CFF) outlines as TrueType's quadratic ones, for the page:
    python3 web/tools/truetype-outlines.py IN OUT
The page's FreeType then needs only its TrueType driver. Each cubic curve becomes quadratic ones that keep
within a thousandth of the em of it (a tenth of a pixel at the largest title on a phone); the contours are
turned round, as TrueType winds them the other way. The glyphs carry no hints: the face is drawn large."""

import sys

from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

# The largest distance between a cubic curve and its quadratic ones, in thousandths of the em.
MAX_ERROR_PER_MILLE_EM = 1.0


def convert(source, target):
    font = TTFont(source)
    if "CFF " not in font:
        sys.exit(f"truetype-outlines: {source} has no CFF outlines")
    order = font.getGlyphOrder()
    glyph_set = font.getGlyphSet()
    max_error = MAX_ERROR_PER_MILLE_EM * font["head"].unitsPerEm / 1000
    glyphs = {}
    for name in order:
        pen = TTGlyphPen(glyph_set)
        glyph_set[name].draw(Cu2QuPen(pen, max_error, reverse_direction=True))
        glyphs[name] = pen.glyph()

    del font["CFF "]
    if "VORG" in font:
        del font["VORG"]
    glyf = font["glyf"] = newTable("glyf")
    glyf.glyphOrder = order
    glyf.glyphs = glyphs
    font["loca"] = newTable("loca")
    font["head"].glyphDataFormat = 0
    maxp = font["maxp"]
    maxp.tableVersion = 0x00010000
    maxp.maxZones = 1
    for field in ("maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                  "maxStackElements", "maxSizeOfInstructions", "maxComponentElements",
                  "maxComponentDepth"):
        setattr(maxp, field, 0)
    font.sfntVersion = "\x00\x01\x00\x00"
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: truetype-outlines.py IN OUT")
    convert(sys.argv[1], sys.argv[2])
