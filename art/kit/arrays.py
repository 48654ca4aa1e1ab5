"""Curves and colour ramps for whatever is painted pixel by pixel, and the way from an array into SVG."""

import base64
import io

import numpy as np
from PIL import Image, ImageColor


def smoothstep(zero_at, one_at, value):
    t = np.clip((value - zero_at) / (one_at - zero_at), 0, 1)
    return t * t * (3 - 2 * t)


def bell(distance, width):
    return np.exp(-np.square(distance / width))


def rgb(colour):
    """Red, green and blue in 0..1. An array of colours stays as it is."""
    return np.float32(ImageColor.getrgb(colour)) / 255 if isinstance(colour, str) else colour


def ramp(value, colours):
    """Maps 0..1 to the colours, evenly spaced."""
    stops = np.linspace(0, 1, len(colours))
    return np.stack([np.interp(value, stops, channel) for channel in np.transpose([rgb(c) for c in colours])], -1)


def shade(value, colours):
    """One colour of a ramp, for SVG."""
    return "#%02x%02x%02x" % tuple(round(255 * channel) for channel in ramp(value, colours))


def mix(under, over, share):
    return under + (rgb(over) - under) * share[..., None]


def embedded(pixels, x, y, width, height):
    """An SVG image of an array of RGB or RGBA in 0..1, stretched over the box whose top-left corner is (x, y)."""
    png = io.BytesIO()
    Image.fromarray(np.clip(pixels * 255 + 0.5, 0, 255).astype(np.uint8)).save(png, "PNG", compress_level=1)
    return (f'<image x="{x}" y="{y}" width="{width}" height="{height}" preserveAspectRatio="none" '
            f'href="data:image/png;base64,{base64.b64encode(png.getvalue()).decode()}"/>')
