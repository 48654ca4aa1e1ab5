"""The typefaces, copied from Debian's font packages under the names that the game asks for."""

from pathlib import Path

from kit.assets import Copy

# Name in the game -> (Debian package, its file below /usr/share/fonts).
FONTS = {
    "SpaceRanger.ttf": ("fonts-play", "truetype/play/Play-Bold.ttf"),
    "Arial Rounded MT Bold.ttf": ("fonts-quicksand", "truetype/quicksand/Quicksand-Bold.ttf"),
    "Marker Felt.ttf": ("fonts-comic-neue", "opentype/comic-neue/ComicNeue-Bold.otf"),
}


def assets():
    for name, (package, file) in FONTS.items():
        yield Copy(name, Path("/usr/share/fonts") / file)
        yield Copy(f"licences/{package}.txt", Path("/usr/share/doc") / package / "copyright")
