#!/usr/bin/python3
"""Lays built pictures side by side with their names, for looking over: contact_sheet.py OUT.png PICTURE..."""

import math
import sys
from pathlib import Path

from PIL import Image, ImageDraw

WIDTH = 1600
CAPTION = 14

if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    files = [Path(name) for name in sys.argv[2:]]
    columns = math.ceil(math.sqrt(len(files) * 1.3))
    cell = WIDTH // columns
    sheet = Image.new("RGBA", (WIDTH, (cell + CAPTION) * math.ceil(len(files) / columns)), "#141738")
    for index, file in enumerate(files):
        x, y = index % columns * cell, index // columns * (cell + CAPTION)
        picture = Image.open(file).convert("RGBA")
        picture.thumbnail((cell - 4, cell - 4), Image.LANCZOS)
        sheet.alpha_composite(picture, (x + (cell - picture.width) // 2, y + (cell - picture.height) // 2))
        ImageDraw.Draw(sheet).text((x + 4, y + cell), file.name, fill="white")
    sheet.convert("RGB").save(sys.argv[1])
