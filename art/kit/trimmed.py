"""Sheets whose frames keep only the part that shows, for animations that move something small over a large frame.

Each frame's plist entry gives the kept part as usual, and where it lies in the whole frame (`offsetX`, `offsetY`,
`sourceWidth`, `sourceHeight`), so that the game still shows the frame at its whole size.
"""

from kit.assets import Sheet

MARGIN = 2  # clear pixels kept round what shows, so that filtering at its edge meets what it met before


class TrimmedSheet(Sheet):
    def _stored(self, image):
        """The part of the picture that shows, with its margin, and where it lies in the whole frame."""
        left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
        box = (max(0, left - MARGIN), max(0, top - MARGIN), min(image.width, right + MARGIN),
               min(image.height, bottom + MARGIN))
        return image.crop(box), {"offsetX": box[0], "offsetY": box[1], "sourceWidth": image.width,
                                 "sourceHeight": image.height}
