"""Writes pictures as small as they can be without it showing.

In 256 dithered colours a picture takes about a third of the room, and is quicker to decode.
"""

import numpy as np
from PIL import Image, PngImagePlugin, features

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


# The text chunk that gives the size in pixels that a picture stored at fewer texels stands for; the game reads it.
MEASURED = "measured"


def save(image, path, tolerance, texels=1.0):
    """With a palette if that keeps the error within `tolerance`, else in full colour; at `texels` of its pixels
    across and down, where a picture is soft enough, with the size that it stands for."""
    path.parent.mkdir(parents=True, exist_ok=True)
    info = None
    if texels < 1:
        info = PngImagePlugin.PngInfo()
        info.add_text(MEASURED, "%dx%d" % image.size)
        stored = tuple(max(1, round(side * texels)) for side in image.size)
        image = image.convert("RGBa").resize(stored, Image.LANCZOS).convert("RGBA")
    if image.getextrema()[3][0] == 255:
        image = image.convert("RGB")
    paletted = image.quantize(256, QUANTIZER)
    (paletted if _error(image, paletted) <= tolerance else image).save(path, "PNG", pnginfo=info)
