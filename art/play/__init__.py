"""Everything that stands in a level. Drawings are SVG fragments centred on (0, 0), for screens to reuse."""
