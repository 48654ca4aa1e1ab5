"""Sheets whose frames keep only the part that shows, for animations that move something small over a large frame.

Each frame's plist entry gives the kept part as usual, and where it lies in the whole frame (`offsetX`, `offsetY`,
`sourceWidth`, `sourceHeight`), so that the game still shows the frame at its whole size.
"""

import plistlib
from pathlib import Path

from kit import png
from kit.assets import FOLDERS, LARGEST_SIDE, LARGEST_SIDES, Sheet, render

MARGIN = 2  # clear pixels kept round what shows, so that filtering at its edge meets what it met before


def _trimmed(image):
    """The part of the image that shows, with its margin, and where it lies in the image."""
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    box = (max(0, left - MARGIN), max(0, top - MARGIN), min(image.width, right + MARGIN),
           min(image.height, bottom + MARGIN))
    return image.crop(box), box


class TrimmedSheet(Sheet):
    def build(self, out):
        images = {}
        for frame in self.frames:
            if frame.draw not in images:
                images[frame.draw] = render(frame.draw, frame.size, self.storage.densities)
        texture = Path(self.name).with_suffix(".png").name
        for folder in FOLDERS:
            parts = {draw: _trimmed(variants[folder]) for draw, variants in images.items()}
            sheet, places = self._pack({draw: part for draw, (part, _) in parts.items()},
                                       LARGEST_SIDES.get(folder, LARGEST_SIDE))
            png.save(sheet, out / folder / texture, self.storage.tolerance)
            frames = {}
            for frame in self.frames:
                left, top, *_ = parts[frame.draw][1]
                whole = images[frame.draw][folder]
                frames[frame.name] = places[frame.draw] | {"offsetX": left, "offsetY": top,
                                                           "sourceWidth": whole.width, "sourceHeight": whole.height}
            (out / folder / self.name).write_bytes(plistlib.dumps({"texture": texture, "frames": frames}))
