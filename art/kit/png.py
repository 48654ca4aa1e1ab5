"""Writes pictures as small as they can be without it showing.

In 256 dithered colours a picture takes about a third of the room, and is quicker to decode.
"""

import numpy as np
from PIL import Image, PngImagePlugin, features

from kit import shape

# The error that the eye does not find in a lit, shaded picture: root mean square, in levels out of 255.
UNSEEN = 2.0
# For long runs of frames and large flat drawings, where a faint grain is worth the megabytes.
ANY = float("inf")

QUANTIZER = Image.Quantize.LIBIMAGEQUANT if features.check("libimagequant") else Image.Quantize.FASTOCTREE


def _error(image, copy):
    """Over the pixels that show, and weighted by their opacity."""
    wanted, got = (np.asarray(each.convert("RGBA").convert("RGBa"), np.float32) for each in (image, copy))
    shown = (wanted - got)[wanted[..., 3] + got[..., 3] > 0]
    return np.sqrt(np.mean(shown ** 2)) if shown.size else 0


# The text chunk that gives the size in pixels that a picture stands for where its file holds fewer texels: "WxH" for
# one stored at fewer texels, "WxH+X+Y" for one stored trimmed, whose texels lie at X, Y in the whole; the game reads it.
MEASURED = "measured"

# A picture is stored trimmed to what shows where it stands alone in the game's memory (more pixels than its atlas
# takes, 400 x 400) and what shows is at most this share of it: the Earth's glow is clear below its middle.
TRIMMED_FROM = 400 * 400
TRIMMED_BELOW = 0.75
# Clear pixels kept beyond what shows, so that filtering at the edge meets what it met before, even in a copy that the
# game halves twice; and the kept part starts on a multiple of the game's 16-pixel tiles so halved, so that its tiles
# and halved copies fall where the whole picture's did.
TRIM_MARGIN = 8
TRIM_GRID = 64


def _kept(image):
    """The part of a picture that is worth storing alone, as a box, or None for all of it."""
    shown = image.getchannel("A").getbbox()
    if not shown or image.width * image.height <= TRIMMED_FROM:
        return None
    left, top = ((max(0, start - TRIM_MARGIN) // TRIM_GRID) * TRIM_GRID for start in shown[:2])
    right, bottom = (min(side, end + TRIM_MARGIN) for side, end in zip(image.size, shown[2:]))
    if (right - left) * (bottom - top) > TRIMMED_BELOW * image.width * image.height:
        return None
    return left, top, right, bottom


def save(image, path, tolerance, texels=1.0, trims=False, stands_for=None):
    """With a palette if that keeps the error within `tolerance`, else in full colour; at `texels` of its pixels
    across and down, where a picture is soft enough or, above 1, drawn that much finer, with the size that it stands for; and if it `trims`, at full
    density, and has wide clear margins, as only the part that shows, with where that lies. It says where its pixels
    show, so that the game need not find out."""
    path.parent.mkdir(parents=True, exist_ok=True)
    info = PngImagePlugin.PngInfo()
    if texels < 1:
        info.add_text(MEASURED, "%dx%d" % image.size)
        stored = tuple(max(1, round(side * texels)) for side in image.size)
        image = image.convert("RGBa").resize(stored, Image.LANCZOS).convert("RGBA")
    elif texels > 1:
        # Drawn at that many times the density already: it stands for the pixels that it would have had.
        info.add_text(MEASURED, "%dx%d" % stands_for)
    kept = _kept(image) if trims and texels == 1 else None
    if kept:
        info.add_text(MEASURED, "%dx%d+%d+%d" % (*image.size, *kept[:2]))
    if image.getextrema()[3][0] == 255:
        image = image.convert("RGB")
    # Quantised whole and cut afterwards, so that the part kept has the texels that the whole would have had.
    paletted = image.quantize(256, QUANTIZER)
    chosen = paletted if _error(image, paletted) <= tolerance else image
    written = chosen.crop(kept) if kept else chosen
    info.add_text(shape.SHAPE, shape.text(written))
    written.save(path, "PNG", pnginfo=info)
