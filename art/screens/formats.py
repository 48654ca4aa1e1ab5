"""Wrappers that change how an asset is stored, not what it shows."""

import dataclasses

from PIL import Image, features

from kit.assets import FOLDERS


@dataclasses.dataclass
class AtDensity:
    """For a picture that the game shows at a scale of its own: `densities` replaces some folders' pixels per point."""

    asset: object
    densities: dict

    @property
    def name(self):
        return self.asset.name

    def build(self, out):
        usual = dict(FOLDERS)
        FOLDERS.update(self.densities)
        try:
            self.asset.build(out)
        finally:
            FOLDERS.update(usual)


@dataclasses.dataclass
class Paletted:
    """In 256 colours, at about a third of the size: for long runs of frames."""

    asset: object

    @property
    def name(self):
        return self.asset.name

    def build(self, out):
        self.asset.build(out)
        method = Image.Quantize.LIBIMAGEQUANT if features.check("libimagequant") else Image.Quantize.FASTOCTREE
        for file in out.rglob("*.png"):
            Image.open(file).quantize(256, method).save(file)
