"""The sizes, in design points, of the pictures that the game measures.

Bodies, reaches and hit areas are worked out from these, so they are physics as much as art: the hero's mass goes
with the square of its width, an asteroid's reach with its radius. Change one and the recorded flights may miss.
"""

# The hero. All ships are alike, so that a skin does not change play.
SHIP = (190, 190)  # body radius 76; a shrunk hero must pass gaps of 120, a whole one 210
BUBBLE = (450, 450)  # the shield's radius is 130, a flask's bubble's 180
COIN = (160, 160)  # caught by its centre

# What the player taps.
ASTEROID = (400, 400)  # body radius 115; any smaller, and some levels' starts are out of reach
VOID_GRAVITY_CIRCLE = (320, 320)  # a tap area in some levels; as the magnet's ring it starts at the magnet's reach
GRAVITY_CIRCLE = (420, 420)  # also a gravity planet's ring, drawn 5 to 3.2 times as large: 2100 to 1344 across
DRONE = (370, 370)  # body radius 115, like an asteroid
STONE_CANNON = (360, 380)  # reaches the screen's edge, and hides the stones that wait in it

# Gates.
ENTRANCE = (960, 80)  # low and wide, so that the hero is pushed out on top
TURBULENT_ENTRANCE = (1010, 80)  # drawn 25 left of its place, so it needs 50 more to span the screen
EXIT = (960, 90)  # the goal stands 3 or 4 heights above

# Hazards.
BEAM = (780, 120)  # collides over 480
BUBBLE_TRAP = (440, 440)  # radius 120
HOLE = (520, 520)  # drawn at 0.4 over a sensor of radius 96
VOID_HOLE = (300, 300)  # drawn at 0.7 over the same sensor
# Gravity planets by look. Centres stand 500 to 700 off screen, so only a limb shows, and the pull reaches its radius
# times 1.5 to 2 from the centre.
PLANETS = {1: (1280, 1280), 2: (850, 850), 3: (1280, 1280)}
SLOWING_FIELD = (720, 160)  # low, since the hero loses 1 m/s for every 17 points inside
SUN = (480, 480)  # radius 120
FIREBALL = (60, 60)  # radius 30
EXPLODING_PLANET = (200, 200)  # radius 90; leaves 3 ticks for the last throw of Solar System 61, and 220 only one
BALL = (110, 110)  # radius 40; the hero must pass between balls 250 apart
THROWN_ROCK = (130, 130)  # radius 45; its mass sets its speed
WARNING_ARROW = (150, 110)
FLASK = (180, 220)  # radius 80; see FLEET_SHIP
PICKUP = (120, 120)

# Their bodies are fixed polygons, which the pictures just contain.
BARRIER = (108, 114)
BOUNCY_WALL = (84, 393)
BELT_ROCKS = {"small": (24, 27), "medium": (51, 63), "large": (60, 75)}

# Aliens. Lasers and fleet ships hit by their boxes, so their drawings fill them.
ALIEN = (200, 200)  # body radius 85; aliens stack 200 apart
ALIEN_HAND = (132, 84)  # radius 22
LASER = (480, 24)  # drawn at a tenth to a half of this length
FLEET_SHIP = (570, 340)  # a quarter of this and half a flask must span the 230 between them in Solar System 49
BEACON_CANNON = (180, 80)
BEACON_MOUNT = (140, 240)
