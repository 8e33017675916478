"""The editor's background: one quiet panel behind each row, ruled between its sections."""

from canvas import DESK, PANEL, RESOURCES, SLATE, WHITE, Canvas, faded, mix

LEFT, RIGHT = 40, 960

# Top, bottom, and the x of the rules.
PANELS = [(20, 64, []), (102, 326, [200, 536, 746]), (356, 548, [200, 374, 860])]


def make():
    c = Canvas(1000, 560, opaque=True)
    c.box(0, 0, 1000, 560).fill(DESK)
    for top, bottom, rules in PANELS:
        c.box(LEFT, top + 1, RIGHT - LEFT, bottom - top, 10).fill(faded(SLATE, 0.16))
        c.box(LEFT, top, RIGHT - LEFT, bottom - top, 10).fill(mix(PANEL, WHITE, 0.55))
        c.box(LEFT, top + 1, RIGHT - LEFT, bottom - top - 1, 10).fill(PANEL)
        for x in rules:
            c.box(x, top + 12, 1, bottom - top - 24).fill(faded(SLATE, 0.14))
    c.surface.write_to_png(RESOURCES / "QPComp_BG.png")
