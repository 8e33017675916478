"""The sprite sheet. editor/Sprites.h says where each cell lies; CELLS says what it shows.

A painter takes the canvas, with its origin at the corner of a frame, and the state that the frame stands for.
"""

import re

import icons
from canvas import BELOW, DARK, FAST, MAIN, MID, RESOURCES, ROOT, SCALE, SLATE, SLOW, WHITE, Canvas, faded, mix

OFF, OVER, PRESSED, ON = range(4)
STATES = {1: [OFF], 3: [OFF, OVER, ON], 4: [OFF, OVER, PRESSED, ON]}
RADIUS = 5

# The part of a frame that a button covers, placed so that its edges line up with the plates beside it.
TOP_KEY = (5, 3, 30, 30)
KEY = (3, 3, 26, 26)
WIDE_KEY = (4, 3, 36, 26)
LAMP = (4, 3, 24, 24)


def icon(outline, width=icons.STROKE):
    return lambda c, ink: c.path(outline).stroke(ink, width)


def word(text, size=10.0, spacing=0.2):
    return lambda c, ink: c.text(text, 0, 0, size, spacing=spacing).fill(ink)


def two_lines(first, second):
    def paint(c, ink):
        c.text(first, 0, -4, 11.5).fill(ink)
        c.text(second, 0, 6, 7.5).fill(ink)
    return paint


def three_detectors(c, ink):
    for x, colour in zip((-20, -16, -12), (FAST, MID, SLOW)):
        c.path(f"M{x} {-(x + 28) * 0.62 + 5} L{x} 5").stroke(ink if ink == DARK else colour, 2)
    c.text("3 Det.", -7, 0, 10, align=0).fill(ink)


def draw_legend(c, body, legend, ink):
    with c.at(body[0] + body[2] / 2, body[1] + body[3] / 2):
        legend(c, ink)


def key(body, legend, colour=MAIN, radius=RADIUS):
    """A button on the light panel: dark at rest, in its colour when on."""
    x, y, width, height = body

    def paint(c, state):
        face, ink = {OFF: (DARK, mix(DARK, colour, 0.85)), OVER: (mix(DARK, colour, 0.2), mix(colour, WHITE, 0.45)),
                     PRESSED: (mix(DARK, colour, 0.62), DARK), ON: (colour, DARK)}[state]
        c.box(*body, radius).fill(DARK)
        c.box(x + 1, y + 1, width - 2, height - 2, radius - 1).fill(face)
        draw_legend(c, body, legend, ink)
    return paint


def chip(body, legend):
    """A button on a dark plate."""
    def paint(c, state):
        face, ink = {OFF: (mix(DARK, MAIN, 0.13), MAIN), OVER: (mix(DARK, MAIN, 0.32), mix(MAIN, WHITE, 0.5)),
                     ON: (MAIN, DARK)}[state]
        c.box(*body, 3).fill(face)
        draw_legend(c, body, legend, ink)
    return paint


def help_key(width, legend):
    """Stands on a darkened page, so it is the bright one."""
    def paint(c, state):
        c.box(0, 1, width, 18, 4).fill({OFF: MAIN, OVER: mix(MAIN, WHITE, 0.5), ON: mix(DARK, MAIN, 0.62)}[state])
        draw_legend(c, (0, 0, width, 20), legend, DARK)
    return paint


def socket(body, radius=RADIUS):
    """What is left where a button is hidden; a little smaller, so that no fringe shows round the button."""
    x, y, width, height = body

    def paint(c, _):
        c.box(x + 0.5, y + 0.5, width - 1, height - 1, radius).fill(DARK)
        draw_legend(c, body, icon(icons.DASH), mix(DARK, MAIN, 0.25))
    return paint


def lamp(letter, colour, state):
    paint = key(LAMP, word(letter, 11), colour, radius=12)
    return lambda c, _: paint(c, state)


def cap(width, centre_y):
    """Centred on the value text that rides on it."""
    return lambda c, _: c.box(20.5 - width / 2, centre_y - 9, width, 18, RADIUS).fill(DARK)


def mixer_cap(c, _):
    c.box(3, 4, 24, 13, 3.5).fill(MAIN)
    c.box(4, 5, 22, 11, 2.5).fill(DARK)
    c.path("M8 10.5 L22 10.5").stroke(MAIN)


def curve_handle(c, _):
    """Its two ends are also the pointers of the limit sliders."""
    outline = "M2 12 L6 8.6 L13 8.6 L17 12 L13 15.4 L6 15.4 Z"
    c.path(outline).fill(MAIN)
    c.path(outline).stroke(MAIN, 0.8)


def preset_name(c, state):
    c.box(0, 1, 180, 15, 3).fill(faded(MAIN, {OFF: 0, OVER: 0.13, ON: 0.25}[state]))
    with c.at(173, 8.5):
        c.path(icons.CHEVRON_DOWN).stroke(faded(MAIN, 0.6 if state == OFF else 1), 1.2)


def logo(c, _):
    c.box(0, 1, 24, 24, 6.5).fill(DARK)
    with c.at(12, 12.6):
        c.path(icons.KNEE).stroke(MAIN, 2.2)
    c.text("brontel", 31, 13, 24, align=0).fill(DARK)
    c.box(117.5, 6.5, 29, 14, 3.5).stroke(SLATE)
    c.text("ZPK", 132, 13.5, 9.5, spacing=1).fill(SLATE)


def maker(c, _):
    c.text("ORVANE AUDIO", 134, 15, 12, align=1, spacing=1.8).fill(SLATE)


CELLS = {
    "plate": lambda c, _: c.box(2, 2, 194, 30, RADIUS + 1).fill(DARK),
    "wideSocket": socket(WIDE_KEY),
    "socket": socket(KEY),
    "lampSocket": socket(LAMP, radius=11.5),
    "midSideMeterPlate": lambda c, _: c.box(3, 1, 120, 13, 4).fill(DARK),
    "faderTrack": lambda c, _: c.box(1, 0, 2, 133, 1).fill(SLATE),
    "faderCap": cap(35, 14),
    "mixTrack": lambda c, _: c.box(0, 0, 133, 2, 1).fill(SLATE),
    "mixCap": cap(29, 15),
    "mixerCap": mixer_cap,
    "curveHandle": curve_handle,

    "logo": logo,
    "maker": maker,
    "presetName": preset_name,
    **{f"preset{name}": chip((0, 1, 58, 15), word(name)) for name in ("Folder", "Load", "Save")},
    "presetMenu": key(TOP_KEY, icon(icons.MENU)),
    "undo": key(TOP_KEY, icon(icons.UNDO)),
    "redo": key(TOP_KEY, icon(icons.REDO)),
    "selectA": key(TOP_KEY, word("A", 15)),
    "selectB": key(TOP_KEY, word("B", 15)),
    "copyToA": key(TOP_KEY, icon(icons.ARROW_LEFT)),
    "copyToB": key(TOP_KEY, icon(icons.ARROW_RIGHT)),
    "linkGroups": key(TOP_KEY, icon(icons.GROUP)),

    "inputSelector": key(KEY, icon(icons.MIXER)),
    "above": key((3, 7, 50, 26), word("Above", 11)),
    "below": key((1, 7, 50, 26), word("Below", 11), BELOW),
    "filters": key(KEY, icon(icons.FILTERS)),
    "midSide": key(WIDE_KEY, word("M/S", 11)),
    "autoMakeup": key((2, 4, 34, 20), word("Auto")),
    "limit": chip((1, 1, 14, 14), icon(icons.POWER, 1.1)),
    **{f"slope{slope}": key(WIDE_KEY, two_lines(str(slope), "dB/oct")) for slope in range(6, 42, 6)},
    **{f"slopeChoice{slope}": chip((0, 1, 60, 15), word(f"{slope} dB/oct", 9.5)) for slope in range(6, 42, 6)},

    "listen": key(KEY, icon(icons.HEADPHONES)),
    "externalSideChain": key(KEY, word("Ext")),
    "linkFilters": key(KEY, icon(icons.CHAIN)),
    "topology": key((5, 3, 57, 26), three_detectors),
    **{f"detector{number}": key(KEY, word(str(number), 13), colour)
       for number, colour in enumerate((FAST, MID, SLOW), 1)},
    **{f"{name}Lamp{suffix}": lamp(name[0].upper(), colour, state)
       for name, colour in (("fast", FAST), ("mid", MID), ("slow", SLOW))
       for suffix, state in (("", OFF), ("Lit", ON))},
    **{f"linkTimes{name}": key((3, 6, 22, 16), icon(icons.CHAIN, 1.2), colour, radius=8)
       for name, colour in (("", MAIN), ("Fast", FAST), ("Mid", MID), ("Slow", SLOW))},

    "helpBack": help_key(30, icon(icons.CHEVRON_LEFT, 2)),
    "helpForward": help_key(30, icon(icons.CHEVRON_RIGHT, 2)),
    "helpClose": help_key(60, word("Close", 13, 0.4)),
    "quickTutorial": help_key(100, word("Quick Tutorial", 12)),
}


def read_cells():
    table = (ROOT / "editor" / "Sprites.h").read_text()
    for name, numbers in re.findall(r"QPSprite (\w+) \{ ([\d, ]+) \}", table):
        x, y, _, height, frames = (*map(int, numbers.split(",")), 1)[:5]
        yield name, x / SCALE, y / SCALE, height / SCALE / frames, frames


def make():
    c = Canvas(1364 / SCALE, 1024 / SCALE)
    for name, x, y, frame_height, frames in read_cells():
        for frame, state in enumerate(STATES[frames]):
            with c.at(x, y + frame * frame_height):
                CELLS[name](c, state)
    c.surface.write_to_png(RESOURCES / "QPguielements.png")
