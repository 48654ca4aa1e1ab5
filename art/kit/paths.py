"""Outlines as SVG path data, so that one shape can be filled, clipped and stroked alike."""

import math

from kit.svg import points


def polar(radius, degrees):
    """The point at that angle, clockwise from +x as the picture is seen."""
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def ellipse(x, y, rx, ry):
    return f"M{x - rx:.1f},{y:.1f}a{rx:.1f},{ry:.1f} 0 1 0 {2 * round(rx, 1)},0" \
           f"a{rx:.1f},{ry:.1f} 0 1 0 {-2 * round(rx, 1)},0Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def polygon(corners):
    return f"M{points(corners)}Z"


def rounded(corners, radius):
    """A polygon whose corners are eased over `radius`."""
    def toward(a, b):
        share = min(0.5, radius / math.dist(a, b))
        return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share

    turns = (f"{points([toward(corner, corners[i - 1])])}Q"
             f"{points([corner, toward(corner, corners[(i + 1) % len(corners)])])}"
             for i, corner in enumerate(corners))
    return "M" + "L".join(turns) + "Z"


def blob(corners):
    return rounded(corners, math.inf)


def box(left, top, right, bottom, radius):
    return rounded([(left, top), (right, top), (right, bottom), (left, bottom)], radius)


def star(outer, inner, tips=5):
    """The corners of a star that points up."""
    return [polar(inner if i % 2 else outer, 180 * i / tips - 90) for i in range(2 * tips)]


def symmetric(right_half):
    """The corners of a shape from those of its right half, top to bottom."""
    return right_half + [(-x, y) for x, y in reversed(right_half) if x]
