"""The colours and typefaces that make the pictures one family."""

INK = "#0b0d2a"  # the outline of everything that can be touched
NIGHT = "#141a4a"  # panels and buttons
ICE = "#62d4ff"  # The Void's accent, and what helps
EMBER = "#ff7a45"  # Turbulent Space's accent
TEAL = "#2fe0c8"  # the Solar System's accent
MINT = "#5cf2b0"  # energy
GOLD = "#ffc93c"
HOT = "#ff3df2"  # what kills
RED = "#ff4a4a"
SYRUP = "#d8465e"  # what only hinders: a faint, soft red, thick and slow, never bright or sharp like what kills
WHITE = "#f4f8ff"

# Attributes for an SVG <text> element.
DISPLAY = 'font-family="Play" font-weight="bold"'
ROUNDED = 'font-family="Quicksand" font-weight="bold"'
LETTERING = 'font-family="Comic Neue" font-weight="bold"'
