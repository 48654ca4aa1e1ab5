"""Painting with arrays: layers of coloured light and dust, fractal noise to shape them, and stars."""

import functools

import numpy as np
from PIL import Image

from kit.arrays import bell, rgb, smoothstep
from kit.assets import Picture, Storage, drawing_density, pixel_size

NOISE_TILE = 1024
NOISE_FEATURES = 6  # largest features across one tile


# For a painting with no star or edge in it, whose finest features are several pixels across.
SOFT = Storage(texels=0.5)


def picture(name, size, paint, *arguments, storage=Storage()):
    """A picture that `paint(painting, *arguments)` fills in."""
    return Picture(name, size, functools.partial(_painted, size, paint, arguments), storage)


def _painted(size, paint, arguments):
    painting = Painting(size)
    paint(painting, *arguments)
    return painting.image()


@functools.cache
def _noise_tile(seed, falloff):
    frequency = np.hypot(np.fft.fftfreq(NOISE_TILE)[:, None], np.fft.rfftfreq(NOISE_TILE)) * NOISE_TILE
    amplitude = np.hypot(frequency, NOISE_FEATURES) ** -falloff * smoothstep(0, NOISE_FEATURES / 2, frequency)
    phase = np.random.default_rng(seed).random(frequency.shape)
    tile = np.fft.irfft2(amplitude * np.exp(2j * np.pi * phase))
    return np.pad(tile / tile.std(), (0, 1), "wrap").astype(np.float32)


def noise(x, y, size, seed, falloff=2.1):
    """Fractal noise of deviation 1 with features up to `size` wide. A higher `falloff` is smoother."""
    tile = _noise_tile(seed, falloff)
    u, v = (axis * (NOISE_TILE / NOISE_FEATURES / size) for axis in (x, y))
    s, t = u - np.floor(u), v - np.floor(v)
    i, j = (np.floor(axis).astype(np.int32) % NOISE_TILE for axis in (u, v))
    lower, upper = (tile[row, i] * (1 - s) + tile[row, i + 1] * s for row in (j, j + 1))
    return lower * (1 - t) + upper * t


def stirred(x, y, size, seed, strength=0.1):
    """The coordinates, pushed about by slow currents, which draw noise out into wisps."""
    return tuple(axis + noise(x, y, size, seed + 100 * k, 3.2) * size * strength for k, axis in enumerate((x, y), 1))


def twisted(x, y, angle):
    """The coordinates, turned about the origin by an angle in radians that may differ from place to place."""
    return x * np.cos(angle) - y * np.sin(angle), x * np.sin(angle) + y * np.cos(angle)


class Painting:
    """Starts transparent. `x` and `y` hold each pixel's place in points from the centre, y up."""

    def __init__(self, size):
        self.width, self.height = size
        self.density = drawing_density()
        columns, rows = pixel_size(size, self.density)
        across, down = ((np.arange(count, dtype=np.float32) + 0.5) / count - 0.5 for count in (columns, rows))
        self.x, self.y = np.meshgrid(across * self.width, -down * self.height)
        self.colour = np.zeros((rows, columns, 3), np.float32)  # premultiplied
        self.alpha = np.zeros((rows, columns), np.float32)

    def distance(self, x=0, y=0):
        return np.hypot(self.x - x, self.y - y)

    def cover(self, colour, opacity=1.0, where=np.s_[:, :]):
        """Lays paint over what is there."""
        opacity = np.broadcast_to(np.clip(opacity, 0, 1), self.alpha[where].shape)
        self.colour[where] += (rgb(colour) - self.colour[where]) * opacity[..., None]
        self.alpha[where] += (1 - self.alpha[where]) * opacity

    def shine(self, colour, strength):
        """Adds light to what is there, without ever burning out."""
        self.colour += (self.alpha[..., None] - self.colour) * (1 - np.exp(-rgb(colour) * strength[..., None]))

    def lay(self, size, rise, paint, *arguments):
        """Lays over this what `paint(painting, *arguments)` makes of a picture of `size`, centred `rise` points above
        this one's middle, as the game would draw it there. It is painted on this picture's pixels, so nothing is
        resampled, and cut to its own rectangle. Layers that never move apart are drawn once so, not one by one. Stars
        place themselves by this picture's rows, so `paint` must paint by coordinates alone."""
        layer = Painting(size)
        layer.x, layer.y = self.x, self.y - rise
        layer.colour, layer.alpha = np.zeros_like(self.colour), np.zeros_like(self.alpha)
        paint(layer, *arguments)
        layer.mask(((abs(layer.x) <= size[0] / 2) & (abs(layer.y) <= size[1] / 2)).astype(np.float32))
        self.colour = layer.colour + self.colour * (1 - layer.alpha[..., None])
        self.alpha = layer.alpha + self.alpha * (1 - layer.alpha)

    def mask(self, kept):
        self.colour *= kept[..., None]
        self.alpha *= kept

    def fade_outward(self, start=0.5):
        """Fades to nothing from the share `start` of the way to the inscribed ellipse, so that no edge ever shows."""
        self.mask(smoothstep(0.99, start, np.hypot(2 * self.x / self.width, 2 * self.y / self.height)))

    def star(self, x, y, radius, colour, brightness=1.0, rays=False):
        reach = radius * (14 if rays else 3) * self.density + 1
        centre = ((self.height / 2 - y) * self.density, (self.width / 2 + x) * self.density)
        where = tuple(slice(max(0, int(c - reach)), max(0, int(c + reach) + 1)) for c in centre)
        dx, dy = (self.x[where] - x) / radius, (self.y[where] - y) / radius
        distance = np.hypot(dx, dy)
        if rays:
            cross = np.maximum(bell(dx, 0.45), bell(dy, 0.45)) * np.clip(1 - distance / 10, 0, 1) ** 2
            self.cover(colour, brightness * (0.2 * bell(distance, 5) + 0.8 * cross), where)
        self.cover("#ffffff" if rays else colour, brightness * bell(distance, 1), where)

    def stars(self, count, radii, colours, seed, brightness=1.0, rays=False):
        """Scatters stars, many faint and few bright."""
        random = np.random.default_rng(seed)
        for _ in range(count):
            x, y = (random.random(2) - 0.5) * (self.width, self.height)
            magnitude = random.random() ** 3
            radius = radii[0] + (radii[1] - radii[0]) * magnitude
            self.star(x, y, radius, str(random.choice(colours)), brightness * (0.4 + 0.6 * magnitude ** 0.5), rays)

    def image(self):
        """Dithered, or the dark gradients would show bands; in a fixed pattern, which packs better than noise."""
        rows, columns = np.indices(self.alpha.shape) % 2
        dither = np.float32([[0.125, 0.625], [0.875, 0.375]])[rows, columns]
        layers = np.dstack([np.clip(self.colour, 0, self.alpha[..., None]), self.alpha])
        pixels = np.clip(layers * 255 + dither[..., None], 0, 255).astype(np.uint8)
        return Image.frombytes("RGBa", pixels.shape[1::-1], pixels.tobytes()).convert("RGBA")
