"""The boards that lessons play on: a flight simulator's grid over dim clouds, in each space's colours."""

import random

from kit import paint, widgets
from kit.paths import box, circle

SIZE = (780, 1260)  # covers every frame, the tall phone's too, at the 1.35 that it is shown at
CELL = 30
SHEET = box(-400, -640, 400, 640, 1)


def grid(step, colour, width, opacity):
    across = "".join(f"M-400,{y}H400" for y in range(-720, 721, step))
    down = "".join(f"M{x},-640V640" for x in range(-480, 481, step))
    return paint.line(across + down, colour, width, opacity)


def board(theme, cloud, seed):
    chance = random.Random(seed)

    def somewhere():
        return chance.uniform(-390, 390), chance.uniform(-630, 630)

    clouds = "".join(paint.glow(*somewhere(), chance.uniform(240, 460), colour, 0.3)
                     for colour in (theme.mid, cloud) * 5)
    stars = "".join(paint.fill(circle(*somewhere(), chance.uniform(0.6, 1.4)), theme.light, chance.uniform(0.2, 0.7))
                    for _ in range(170))
    glints = "".join(paint.faded(paint.glint(*somewhere(), chance.uniform(4, 8), theme.light), 0.6) for _ in range(9))
    crosses = "".join(f"M{x - 5},{y}h10m-5,-5v10"
                      for x in range(-360, 361, 4 * CELL) for y in range(-600, 601, 4 * CELL))
    return (paint.linear(SHEET, (0, theme.dark), (0.5, theme.deep), (1, theme.dark)) + paint.fill(SHEET, "#05061a", 0.4)
            + clouds + stars + glints + grid(CELL, theme.accent, 1, 0.06) + grid(4 * CELL, theme.accent, 1.2, 0.1)
            + paint.line(crosses, theme.accent, 1.4, 0.4)
            + paint.radial(SHEET, (0.55, "#03040f", 0), (1, "#03040f", 0.7), radius=0.7))


def assets():
    yield paint.picture("help_bg.png", SIZE, board, widgets.VOID, "#7444dc", 4)
    yield paint.picture("help_bg_red.png", SIZE, board, widgets.TURBULENT, "#8a2a6a", 9)
    yield paint.picture("solar_help_bg.png", SIZE, board, widgets.SOLAR, "#1c4fa0", 6)
