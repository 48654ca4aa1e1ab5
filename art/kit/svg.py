"""Small pieces of SVG that most drawings need."""

from xml.sax.saxutils import escape

from kit import style


def _stops(stops):
    """Each stop is (offset, colour) or (offset, colour, opacity)."""
    return "".join(
        f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{rest[0] if rest else 1}"/>'
        for offset, colour, *rest in stops
    )


def linear(name, *stops, start=(0, 0), end=(0, 1)):
    """A gradient across the filled shape's box, top to bottom by default. Use it as url(#name)."""
    return (f'<linearGradient id="{name}" x1="{start[0]}" y1="{start[1]}" x2="{end[0]}" y2="{end[1]}">'
            f"{_stops(stops)}</linearGradient>")


def radial(name, *stops, centre=(0.5, 0.5), radius=0.5):
    return (f'<radialGradient id="{name}" cx="{centre[0]}" cy="{centre[1]}" r="{radius}">'
            f"{_stops(stops)}</radialGradient>")


def points(pairs):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in pairs)


def text(words, x, y, size, fill=style.WHITE, outline=style.INK, font=style.DISPLAY, anchor="middle"):
    """Outlined lettering whose capitals are centred on y."""
    stroke = f'stroke="{outline}" stroke-width="{size / 6:.1f}" stroke-linejoin="round"' if outline else ""
    return (f'<text x="{x}" y="{y + size * 0.34:.1f}" font-size="{size}" {font} text-anchor="{anchor}" '
            f'fill="{fill}" paint-order="stroke" {stroke}>{escape(str(words))}</text>')
