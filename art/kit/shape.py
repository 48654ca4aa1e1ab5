"""Works out where a stored picture's pixels show, for the game to read with the picture instead of finding it out.

The game draws a big picture as the 16-pixel tiles that show, those that hide what lies under them without blending,
and any picture cut to the octagon outside which nothing shows. Known from the file, every frame of a scene is drawn
the same way from the first. The rules are the game's own, on the pixels as it decodes them: premultiplied, and halved
as it halves a picture that it draws small.
"""

import numpy as np

# The text chunk that holds it: a line for each number of halvings from none, see `text`.
SHAPE = "shape"
# The game halves a picture drawn small at most this often.
MOST_HALVINGS = 2
# Of a tile, in the halved picture's pixels; a picture narrower and lower than three is drawn whole.
TILE = 16
LEAST_TILED = 3 * TILE

EMPTY, PARTIAL, OPAQUE = "e", "p", "o"


def _premultiplied(image):
    """As the game decodes a file: colour times alpha, rounded, and nothing at all where alpha is 0."""
    rgba = np.asarray(image.convert("RGBA"), np.int32)
    alpha = rgba[..., 3:4]
    colour = np.where(alpha == 255, rgba[..., :3], (rgba[..., :3] * alpha + 127) // 255)
    return np.concatenate([colour, alpha], axis=2)


def _halved(pixels):
    """Half as wide and high, rounded up, each pixel the rounded mean of four, the last row and column repeated."""
    height, width = pixels.shape[:2]
    padded = np.pad(pixels, ((0, height % 2), (0, width % 2), (0, 0)), mode="edge")
    summed = padded[0::2, 0::2] + padded[0::2, 1::2] + padded[1::2, 0::2] + padded[1::2, 1::2]
    return (summed + 2) // 4


def _reach(count, limit):
    """For each tile, the first and the end pixel that filtering reaches from it: one beyond each edge."""
    index = np.arange(count)
    return np.maximum(0, index * TILE - 1), np.minimum(limit, (index + 1) * TILE + 1)


def _counts(flags, rows, columns):
    """How many pixels are set within each tile's reach, by sums from the top-left corner."""
    sums = np.pad(flags.astype(np.int64).cumsum(0).cumsum(1), ((1, 0), (1, 0)))
    (top, left), (bottom, right) = (np.ix_(*pair) for pair in zip(rows, columns))
    return sums[bottom, right] - sums[top, right] - sums[bottom, left] + sums[top, left]


def _tiles(shows, hides):
    """The tiles' columns and rows and their kinds in runs, or zeros and nothing for a picture left whole."""
    height, width = shows.shape
    if width < LEAST_TILED and height < LEAST_TILED:
        return "0 0 "
    columns, rows = -(-width // TILE), -(-height // TILE)
    across, down = _reach(columns, width), _reach(rows, height)
    area = (down[1] - down[0])[:, None] * (across[1] - across[0])[None, :]
    opaque = _counts(hides, down, across) == area
    partial = _counts(shows, down, across) > 0
    kinds = np.where(opaque, OPAQUE, np.where(partial, PARTIAL, EMPTY)).ravel()
    starts = np.flatnonzero(np.r_[True, kinds[1:] != kinds[:-1]])
    lengths = np.diff(np.r_[starts, kinds.size])
    return "%d %d %s" % (columns, rows, "".join("%d%s" % (n, kinds[i]) for i, n in zip(starts, lengths)))


def _outline(shows, factor):
    """The bounds across, down and along both diagonals of the centres that show, widened by what filtering reaches,
    in the whole picture's pixels. Left beyond right if nothing shows."""
    height, width = shows.shape
    rows = np.flatnonzero(shows.any(axis=1))
    if not rows.size:
        return [1, 0, 0, 0, 0, 0, 0, 0]
    first = shows[rows].argmax(axis=1) + 0.5
    last = width - 1 - shows[rows, ::-1].argmax(axis=1) + 0.5
    middle = rows + 0.5
    bounds = [max(0.0, first.min() - 1), min(float(width), last.max() + 1),
              max(0.0, middle.min() - 1), min(float(height), middle.max() + 1),
              (first + middle).min() - 2, (last + middle).max() + 2,
              (first - middle).min() - 2, (last - middle).max() + 2]
    return [float(each) * factor for each in bounds]


def text(image):
    """Of a picture as it is stored: a line for each number of halvings, the outline's left, right, top, bottom, least
    and most x + y and least and most x - y, then the tiles ("4 3 5e2p5o", row by row from the top)."""
    pixels = _premultiplied(image)
    lines = []
    for halvings in range(MOST_HALVINGS + 1):
        if halvings:
            pixels = _halved(pixels)
        shows = pixels.any(axis=2)
        hides = pixels[..., 3] == 255
        outline = " ".join(repr(float(each)) for each in _outline(shows, 1 << halvings))
        lines.append("%s %s" % (outline, _tiles(shows, hides)))
    return "\n".join(lines)
