"""The kinds of asset that a source module can yield from its `assets()` function.

Every kind has a `name` and a `build(out)` that writes its files below the folder `out`.
Lengths are design points throughout; pixels appear only when a file is written.
"""

import dataclasses
import io
import math
import plistlib
import subprocess
import wave
from pathlib import Path
from typing import Callable, Sequence, Union

import numpy as np
from PIL import Image

from kit import png

# Resource folder -> pixels per point.
FOLDERS = {"large": 1.0, "medium": 1024 / 1440, "small": 480 / 1440}
# Drawn at the design size, for windows taller than "medium" is made for. Only the desktop chooses it, and it measures
# pictures by the folder that the game fitted its screen with, so these need not be the same sizes in points.
SHARPER = ["large"]
LARGEST_SIDE = 2048  # pixels; every graphics chip takes a texture of this size
LARGEST_SIDES = {"large": 4096}  # desktop chips take these, and the desktop chooses "large" only where its chip does
SAMPLE_RATE = 44100

# Returns SVG markup (without the <svg> element; y points down) or a painted image of any resolution.
Drawing = Callable[[], Union[str, Image.Image]]


def pixel_size(size, scale):
    return tuple(max(1, round(side * scale)) for side in size)


def rasterise(markup, size, pixels):
    """Renders SVG markup that is laid out in `size` points to an RGBA image of `pixels`."""
    document = (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{pixels[0]}" height="{pixels[1]}" viewBox="0 0 {size[0]} {size[1]}" '
        f'preserveAspectRatio="none">{markup}</svg>'
    )
    data = subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(data)).convert("RGBA")


_density = [max(FOLDERS.values())]


def drawing_density():
    """Pixels per point of the drawing being made. What is painted by the pixel is painted at this density."""
    return _density[0]


def render(draw, size, densities, small=None):
    """One image for each resource folder. The folders that the game fits its screen with are scaled down from one
    drawing, made for the finest of them. A sharper folder is rasterised on its own, or painted again at its density,
    since scaled down from it the others would all take other palettes. `small`, if given, is the drawing for the
    "small" folder instead, for a picture whose fine print needs to be larger where it has so few pixels."""
    fitted = {folder: scale for folder, scale in densities.items() if folder not in SHARPER}
    finest = _density[0] = max(fitted.values())
    drawing = draw()

    def at(density):
        if isinstance(drawing, str):
            image = rasterise(drawing, size, pixel_size(size, density))
        elif density == finest:
            image = drawing
        else:
            _density[0] = density
            image = draw()
        return image.convert("RGBA").convert("RGBa")  # premultiplied, so that scaling does not darken the edges

    base = at(finest)
    images = {folder: base.resize(pixel_size(size, scale), Image.LANCZOS) for folder, scale in fitted.items()}
    images |= {folder: at(densities[folder]).resize(pixel_size(size, densities[folder]), Image.LANCZOS)
               for folder in SHARPER}
    if small and "small" in fitted:
        _density[0] = finest
        fine_print = small()
        image = rasterise(fine_print, size, pixel_size(size, finest)) if isinstance(fine_print, str) else fine_print
        images["small"] = image.convert("RGBA").convert("RGBa").resize(pixel_size(size, fitted["small"]), Image.LANCZOS)
    return {folder: image.convert("RGBA") for folder, image in images.items()}


@dataclasses.dataclass(frozen=True)
class Storage:
    """How a picture is stored, as opposed to what it shows."""

    tolerance: float = png.UNSEEN
    # Pixels per point that replace a folder's own, for a picture that the game shows at another scale there.
    own_densities: dict = dataclasses.field(default_factory=dict)
    # Texels stored for each of those pixels, below 1 for a picture so soft (haze, dust, a gradient; not stars or an
    # edge) that fewer show the same. Its file says how many pixels it stands for, so it measures as it would.
    texels: float = 1.0
    # Texels stored for each pixel in these folders, above 1 for a picture that the game draws there at many times its
    # size for a while: it measures as before, and holds the detail that the scale needs.
    finer: dict = dataclasses.field(default_factory=dict)

    @property
    def densities(self):
        return FOLDERS | self.own_densities

    @property
    def drawn_densities(self):
        return {folder: density * self.finer.get(folder, 1) for folder, density in self.densities.items()}

    def texels_in(self, folder):
        return self.finer.get(folder, self.texels)


PALETTED = Storage(png.ANY)


@dataclasses.dataclass
class Picture:
    name: str
    size: tuple
    draw: Drawing
    storage: Storage = Storage()
    small: Drawing = None  # a drawing of its own for the "small" folder; see `render`

    def build(self, out):
        for folder, image in render(self.draw, self.size, self.storage.drawn_densities, self.small).items():
            png.save(image, out / folder / self.name, self.storage.tolerance, self.storage.texels_in(folder), trims=True,
                     stands_for=pixel_size(self.size, self.storage.densities[folder]))


@dataclasses.dataclass
class Icon:
    """The game's icon for desktop menus, as `icons/hicolor/NxN/apps/<name>` in the sizes that icon themes hold.

    Each size is rasterised from the drawing itself, so that the smallest stay crisp.
    """

    name: str
    size: tuple
    draw: Drawing
    SIDES = (16, 22, 24, 32, 48, 64, 128, 256, 512)

    def build(self, out):
        drawing = self.draw()
        for side in self.SIDES:
            image = (rasterise(drawing, self.size, (side, side)) if isinstance(drawing, str) else
                     drawing.convert("RGBa").resize((side, side), Image.LANCZOS).convert("RGBA"))
            path = out / "icons" / "hicolor" / f"{side}x{side}" / "apps" / self.name
            path.parent.mkdir(parents=True, exist_ok=True)
            image.save(path, "PNG")


@dataclasses.dataclass
class Sheet:
    """`name` ("coin.plist") lists `frames`, packed into the picture of the same stem ("coin.png").

    Frames that share one `draw` function share their pixels.
    """

    name: str
    frames: Sequence[Picture]
    storage: Storage = Storage()

    GUTTER = 2

    def build(self, out):
        images = {}
        for frame in self.frames:
            if frame.draw not in images:
                images[frame.draw] = render(frame.draw, frame.size, self.storage.densities, frame.small)
        texture = Path(self.name).with_suffix(".png").name
        for folder in FOLDERS:
            stored = {draw: self._stored(variants[folder]) for draw, variants in images.items()}
            sheet, places = self._pack({draw: part for draw, (part, _) in stored.items()},
                                       LARGEST_SIDES.get(folder, LARGEST_SIDE))
            png.save(sheet, out / folder / texture, self.storage.tolerance)
            frames = {frame.name: places[frame.draw] | stored[frame.draw][1] for frame in self.frames}
            (out / folder / self.name).write_bytes(plistlib.dumps({"texture": texture, "frames": frames}))

    def _stored(self, image):
        """What of a frame's picture the sheet stores, and what its plist entry says besides where it lies."""
        return image, {}

    def _pack(self, images, largest):
        area = sum((i.width + self.GUTTER) * (i.height + self.GUTTER) for i in images.values())
        limit = max(min(math.sqrt(area) * 1.2, largest), *(i.width + 2 * self.GUTTER for i in images.values()))
        places = {}
        x = y = right = bottom = self.GUTTER
        for key, image in images.items():
            if x + image.width + self.GUTTER > limit:
                x, y = self.GUTTER, bottom
            places[key] = {"x": x, "y": y, "width": image.width, "height": image.height}
            x += image.width + self.GUTTER
            right, bottom = max(right, x), max(bottom, y + image.height + self.GUTTER)
        if max(right, bottom) > largest:
            raise ValueError(f"{self.name} would be {right} x {bottom} pixels")
        sheet = Image.new("RGBA", (right, bottom))
        for key, image in images.items():
            sheet.paste(image, (places[key]["x"], places[key]["y"]))
        return sheet, places


@dataclasses.dataclass
class Emitter:
    """One stream of particles. A `_var` field is the half-width of a uniform spread round its value."""

    texture: str
    count: int  # most particles alive at once
    life: float  # seconds
    life_var: float = 0.0
    rate: float = 0.0  # particles a second; 0 means count / life
    delay: float = 0.0  # seconds from the system's start to this emitter's
    duration: float = -1.0  # seconds of emission; negative for ever, 0 for all `count` at once
    prewarm: bool = False  # starts as if it had been running for one life already
    additive: bool = True
    offset: tuple = (0.0, 0.0)  # centre of the box in which particles are born; y points up
    spread: tuple = (0.0, 0.0)  # half-size of that box
    radius: float = 0.0  # particles are born this far out along their heading
    radius_var: float = 0.0
    angle: float = 90.0  # heading, degrees anticlockwise from +x
    angle_var: float = 0.0
    speed: float = 0.0  # points a second along the heading; negative flies inward
    speed_var: float = 0.0
    gravity: tuple = (0.0, 0.0)
    drag: float = 0.0  # speed decays by exp(-drag * t)
    orbit: float = 0.0  # degrees a second anticlockwise round the place of birth's centre
    start_size: float = 32.0  # width; the height follows the texture's proportions
    end_size: float = 32.0
    size_var: float = 0.0  # as a share of both sizes
    start_color: tuple = (1.0, 1.0, 1.0, 1.0)
    end_color: tuple = (1.0, 1.0, 1.0, 0.0)
    fade_in: float = 0.0  # share of the life over which the opacity first rises from 0
    rotation_var: float = 0.0  # degrees
    spin: float = 0.0  # degrees a second
    spin_var: float = 0.0
    align: bool = False  # the texture's +x follows the heading


@dataclasses.dataclass
class Particles:
    """A particle definition: emitters drawn in order. `space` is "free", "relative" or "grouped"."""

    name: str
    emitters: Sequence[Emitter]
    space: str = "free"

    def build(self, out):
        emitters = [dataclasses.asdict(emitter) for emitter in self.emitters]
        (out / self.name).write_bytes(plistlib.dumps({"space": self.space, "emitters": emitters}))


@dataclasses.dataclass
class Sound:
    """`synthesise` returns samples in -1..1 at SAMPLE_RATE, shaped (n,) or (n, 2)."""

    name: str
    synthesise: Callable[[], np.ndarray]
    quality: int = 4

    def build(self, out):
        samples = self.synthesise()
        if np.abs(samples).max() > 1:
            raise ValueError(f"{self.name} clips")
        pcm = io.BytesIO()
        with wave.open(pcm, "wb") as file:
            file.setparams((samples.ndim, 2, SAMPLE_RATE, 0, "NONE", ""))
            file.writeframes((samples * 32767).astype("<i2").tobytes())
        command = ["oggenc", "--quiet", "--serial=1", f"--quality={self.quality}", "-o", out / self.name, "-"]
        subprocess.run(command, input=pcm.getvalue(), check=True)


@dataclasses.dataclass
class Copy:
    """A file of the system's, such as a font or its licence, under the name that the game asks for."""

    name: str
    source: str

    def build(self, out):
        (out / self.name).parent.mkdir(parents=True, exist_ok=True)
        (out / self.name).write_bytes(Path(self.source).read_bytes())
