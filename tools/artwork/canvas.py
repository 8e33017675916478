"""The palette, and a few drawing verbs over cairo. All lengths are logical pixels; pictures have twice as many."""

import math
import os
import re
import tempfile
from contextlib import contextmanager
from pathlib import Path

import cairo

ROOT = Path(__file__).resolve().parents[2]
RESOURCES = ROOT / "resources"
SCALE = 2


def rgb(text, alpha=1.0):
    return (*(int(text[i:i + 2], 16) / 255 for i in (0, 2, 4)), alpha)


def mix(a, b, amount):
    return tuple(x + (y - x) * amount for x, y in zip(a, b))


def faded(colour, alpha):
    return (*colour[:3], alpha)


MAIN, BELOW = rgb("FFB5AD"), rgb("CCA7FF")
FAST, MID, SLOW = rgb("FFB4E3"), rgb("C0FFE4"), rgb("A1D2FF")
DARK, SLATE, WHITE = rgb("1A1412"), rgb("3E4B5C"), rgb("FFFFFF")
DESK, PANEL = rgb("C6CBD2"), rgb("DFE2E6")


def _offer_only_our_typeface():
    """cairo finds typefaces through fontconfig, which reads this file when text is first drawn."""
    folder = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "brontel" / "bai-jamjuree-0.4.1"
    if not folder.is_dir():
        raise SystemExit("The typeface is missing. Run tools/setup.")
    scratch = tempfile.TemporaryDirectory()
    config = Path(scratch.name) / "fonts.conf"
    config.write_text(f"<fontconfig><dir>{folder}</dir><cachedir>{scratch.name}</cachedir></fontconfig>")
    os.environ["FONTCONFIG_FILE"] = str(config)
    return scratch


_font_configuration = _offer_only_our_typeface()


class Canvas:
    """Shape verbs add to the path and return the canvas; `fill` and `stroke` use the path up."""

    def __init__(self, width, height, opaque=False):
        kind = cairo.FORMAT_RGB24 if opaque else cairo.FORMAT_ARGB32
        self.surface = cairo.ImageSurface(kind, round(width * SCALE), round(height * SCALE))
        self.cr = cairo.Context(self.surface)
        self.cr.scale(SCALE, SCALE)
        self.cr.set_line_cap(cairo.LINE_CAP_ROUND)
        self.cr.set_line_join(cairo.LINE_JOIN_ROUND)
        self.cr.select_font_face("Bai Jamjuree")
        options = cairo.FontOptions()
        options.set_hint_style(cairo.HINT_STYLE_NONE)
        options.set_hint_metrics(cairo.HINT_METRICS_OFF)
        self.cr.set_font_options(options)

    @contextmanager
    def at(self, x, y):
        self.cr.save()
        self.cr.translate(x, y)
        yield
        self.cr.restore()

    def box(self, x, y, width, height, radius=0.0):
        self.cr.new_sub_path()
        left, top, right, bottom = x + radius, y + radius, x + width - radius, y + height - radius
        for quarter, (cx, cy) in enumerate([(right, bottom), (left, bottom), (left, top), (right, top)]):
            self.cr.arc(cx, cy, radius, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        self.cr.close_path()
        return self

    def arc(self, x, y, radius, start=0.0, end=360.0):
        """Degrees, clockwise from twelve o'clock."""
        self.cr.new_sub_path()
        self.cr.arc(x, y, radius, math.radians(start - 90), math.radians(end - 90))
        return self

    def ray(self, x, y, angle, inner, outer):
        dx, dy = math.sin(math.radians(angle)), -math.cos(math.radians(angle))
        return self.path(f"M{x + dx * inner:f} {y + dy * inner:f} L{x + dx * outer:f} {y + dy * outer:f}")

    def path(self, outline):
        """SVG's absolute M, L, C and Z, and A for `arc`."""
        verbs = {"M": self.cr.move_to, "L": self.cr.line_to, "C": self.cr.curve_to, "Z": self.cr.close_path,
                 "A": self.arc}
        for verb, numbers in re.findall(r"([MLCZA])([^MLCZA]*)", outline):
            verbs[verb](*map(float, numbers.split()))
        return self

    def text_width(self, words, size, spacing=0.0):
        self.cr.set_font_size(size)
        return self.cr.text_extents(words).x_advance + spacing * (len(words) - 1)

    def text(self, words, x, y, size, align=0.5, spacing=0.0):
        """Capitals are centred on `y`; `align` runs from 0 (starts at `x`) to 1 (ends there)."""
        left = x - align * self.text_width(words, size, spacing)
        self.cr.move_to(left, y + self.cr.text_extents("H").height / 2)
        for letter in words:
            self.cr.text_path(letter)
            self.cr.rel_move_to(spacing, 0)
        return self

    def fill(self, colour):
        self.cr.set_source_rgba(*colour)
        self.cr.fill()

    def stroke(self, colour, width=1.0):
        self.cr.set_source_rgba(*colour)
        self.cr.set_line_width(width)
        self.cr.stroke()
