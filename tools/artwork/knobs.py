"""The knobs' film strips: 8 columns of 16 frames, running down first."""

from canvas import BELOW, DARK, FAST, MAIN, MID, PANEL, RESOURCES, SLATE, SLOW, WHITE, Canvas, mix

WIDTH, HEIGHT = 74, 71
COLUMNS, ROWS = 8, 16
CENTRE = (33.5, 29)  # Where the value text stands.
FACE_RADIUS, TRACK_RADIUS = 23, 19.5
SWEEP = 135  # Degrees to either side of twelve o'clock.


def draw_knob(c, position, bipolar, colour):
    """Everything is opaque, since one knob may cover another."""
    angle = SWEEP * (2 * position - 1)
    for tick in range(-4, 5):
        c.ray(*CENTRE, SWEEP * tick / 4, FACE_RADIUS + 2.5, FACE_RADIUS + (4 if tick % 4 == 0 else 3))
    c.stroke(mix(PANEL, SLATE, 0.45))

    c.arc(*CENTRE, FACE_RADIUS).fill(DARK)
    c.arc(*CENTRE, TRACK_RADIUS, -SWEEP, SWEEP).stroke(mix(DARK, colour, 0.2), 2.2)
    c.arc(*CENTRE, TRACK_RADIUS, *sorted((0 if bipolar else -SWEEP, angle))).stroke(colour, 2.2)
    c.ray(*CENTRE, angle, TRACK_RADIUS, TRACK_RADIUS).stroke(mix(colour, WHITE, 0.6), 4.4)


def make_strips(name, colours, bipolar):
    frames = 127 if bipolar else 128
    c = Canvas(WIDTH * COLUMNS * len(colours), HEIGHT * ROWS)
    for strip, colour in enumerate(colours):
        for frame in range(frames):
            with c.at(WIDTH * (strip * COLUMNS + frame // ROWS), HEIGHT * (frame % ROWS)):
                draw_knob(c, frame / (frames - 1), bipolar, colour)
    c.surface.write_to_png(RESOURCES / name)


def make():
    for stem, colours in (("QPComp_Knob", (MAIN, BELOW)), ("QPComp_Knob_DURU", (SLOW, MID, FAST))):
        make_strips(f"{stem}.png", colours, bipolar=False)
        make_strips(f"{stem}_bip.png", colours, bipolar=True)
