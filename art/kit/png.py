"""Writes pictures as small as they can be without it showing.

In 256 dithered colours a picture takes about a third of the room, and is quicker to decode.
"""

import numpy as np
from PIL import Image, features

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


def save(image, path, tolerance):
    """With a palette if that keeps the error within `tolerance`, else in full colour."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if image.getextrema()[3][0] == 255:
        image = image.convert("RGB")
    paletted = image.quantize(256, QUANTIZER)
    (paletted if _error(image, paletted) <= tolerance else image).save(path, "PNG")
