"""The six help pages: a photograph of the editor, darkened but for its subject, with call-outs."""

import subprocess
import sys
from collections import namedtuple
from pathlib import Path

import cairo

from canvas import DARK, MAIN, RESOURCES, SCALE, WHITE, Canvas, faded, mix

# `target` is where the call-out's line ends. The cards share a band of the page, in this order from the left.
# The editor lays its page buttons over the bottom right corner, and on the last page left of the lit panels, in
# dialogs/help/QPOverlays.cpp: keep those places dark.
Callout = namedtuple("Callout", "title target text")
Page = namedtuple("Page", "scene heading lead heading_y subjects band callouts")

TEXT_SIZE, LEADING, PADDING, GAP = 12, 16, 11, 10

PAGES = [
    Page("stereo", "Welcome to brontel",
         "It compresses and expands above and below a threshold, on anything from mono to an immersive mix. "
         "Drag a knob to turn it, and hold Shift for fine steps. Right-click it to type a value, double-click to "
         "reset it, or rest the pointer on any control for a hint. The arrows below turn these pages; once you close "
         "them, they stay closed.",
         330, [(40, 20, 920, 44)], (40, 110, 920),
         [Callout("About", (150, 64), "Click the logo for the version, and to see these pages again."),
          Callout("Presets", (350, 64), "Click the name to choose a preset. The menu button beside it loads, saves "
                  "and shows the folder."),
          Callout("Undo and redo", (555, 64), "Step back and forward through your edits. A and B each have their "
                  "own history."),
          Callout("A and B", (674, 64), "Two complete settings to compare. The arrow copies the current one over "
                  "the other."),
          Callout("Link groups", (773, 64), "Join instances in a group, and choose the controls that move "
                  "together.")]),
    Page("stereo", "Shaping the dynamics", "", 56, [(40, 102, 706, 224)], (40, 366, 920),
         [Callout("Input", (122, 326), "Set the level going in; the lines on the meter are the thresholds. The "
                  "button chooses the channels that are processed and those the detector hears."),
          Callout("Threshold and ratio", (244, 326), "Where processing begins, and how strong it is. Ratios over 1 "
                  "compress, ratios under 1 expand."),
          Callout("Above and below", (366, 326), "Each side has its own four knobs. The curve shows both, with a "
                  "dot for each channel."),
          Callout("Knee and range", (488, 326), "Knee softens the bend at the threshold. Range limits how far the "
                  "gain may move."),
          Callout("Filters and M/S", (640, 326), "Drag the handles to filter the signal. In stereo, M/S treats mid "
                  "and side apart, with a detector gain and a level for the side.")]),
    Page("one-lfe", "With an LFE channel", "", 56, [(538, 211, 207, 112)], (300, 366, 660),
         [Callout("In place of M/S", (568, 323), "In a layout with an LFE channel, the M/S button rests and this "
                  "corner serves the LFE."),
          Callout("LFE Level", (628, 323), "Trims the LFE channel alone, by up to 18 dB either way. The bar below "
                  "shows its level."),
          Callout("Leaving it alone", (710, 323), "To pass the LFE through untouched, or keep it out of the "
                  "detector, deselect it in the input selector.")]),
    Page("two-lfe", "Two LFE channels, and the output", "", 56, [(538, 211, 207, 112), (748, 102, 212, 224)],
         (140, 366, 820),
         [Callout("LFE1 and LFE2", (640, 323), "With two LFE channels, each has its own level and its own bar."),
          Callout("Makeup and mix", (784, 326), "Makeup restores the level; Auto adds an estimate from the curve. "
                  "Mix blends in the dry signal, for parallel compression."),
          Callout("Gain limits", (843, 326), "The thin bar shows the gain change. Switch a limit on and drag its "
                  "pointer to cap the increase or the reduction."),
          Callout("Output meter", (897, 326), "Click to clear the clip marks. Right-click any meter to widen it and "
                  "name its channels.")]),
    Page("stereo", "What the detector hears, and how fast", "", 110, [(40, 356, 334, 192), (456, 356, 240, 192)],
         (40, 190, 920),
         [Callout("Listen and Ext", (79, 356), "The headphones play what the detector hears. Ext feeds it from the "
                  "side-chain input instead."),
          Callout("Detector input", (147, 356), "One bar for each channel that feeds the detector, with the "
                  "thresholds drawn across."),
          Callout("Detector filters", (288, 356), "These shape only what is measured, never the sound. The chain "
                  "ties them to the main filters."),
          Callout("Attack, hold, release", (530, 356), "How fast the gain follows a rising level, how long it "
                  "waits, and how fast it returns."),
          Callout("RMS and look-ahead", (640, 356), "RMS time averages the level; 0 follows peaks. Look-ahead acts "
                  "early and adds latency. The chain makes both equal.")]),
    Page("three-detectors", "Three detectors, and linked channels", "", 110,
         [(378, 356, 78, 192), (614, 456, 76, 88), (698, 356, 262, 192)], (40, 190, 920),
         [Callout("Three detectors", (402, 356), "Fast, mid and slow measure side by side, and the highest sets the "
                  "gain. 1, 2 and 3 show each one's knobs; the lamps show which leads."),
          Callout("Detector gain", (652, 456), "Gives one detector a head start over the others, or holds it "
                  "back."),
          Callout("Detector display", (774, 356), "The measured levels over time, each in its colour, against the "
                  "thresholds."),
          Callout("Link and peak mode", (906, 356), "At 100 % all channels share one gain; at 0 % each has its own. "
                  "Peak mode follows the lowest, average or highest channel.")]),
]


def wrap(c, text, size, width):
    lines = [""]
    for word in text.split():
        if lines[-1] and c.text_width(f"{lines[-1]} {word}", size) > width:
            lines.append("")
        lines[-1] = f"{lines[-1]} {word}".strip()
    return lines


def draw_photograph(c, file, subjects):
    c.cr.save()
    c.cr.scale(1 / SCALE, 1 / SCALE)
    c.cr.set_source_surface(cairo.ImageSurface.create_from_png(file))
    c.cr.paint()
    c.cr.restore()

    c.cr.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    c.box(0, 0, 1000, 560)
    for subject in subjects:
        c.box(*subject, 10)
    c.fill(faded(DARK, 0.94))
    c.cr.set_fill_rule(cairo.FILL_RULE_WINDING)


def draw_callouts(c, band, callouts):
    left, top, band_width = band
    width = (band_width + GAP) / len(callouts) - GAP
    texts = [wrap(c, callout.text, TEXT_SIZE, width - 2 * PADDING) for callout in callouts]
    height = 2 * PADDING + LEADING * (1 + max(map(len, texts))) + 4

    for index, (callout, lines) in enumerate(zip(callouts, texts)):
        x = round(left + index * (width + GAP))
        to_x, to_y = callout.target
        from_x, from_y = min(max(to_x, x + 20), x + width - 20), top if to_y < top else top + height
        bend_y = from_y + (20 if to_y > from_y else -20)
        c.path(f"M{from_x} {from_y} C{from_x} {bend_y} {to_x} {bend_y} {to_x} {to_y}").stroke(MAIN, 1.2)
        c.arc(to_x, to_y, 4.2).fill(DARK)
        c.arc(to_x, to_y, 3).fill(MAIN)

        c.box(x, top, width, height, 7).fill(mix(DARK, MAIN, 0.13))
        c.text(callout.title, x + PADDING, top + PADDING + 7, 14, align=0).fill(MAIN)
        for row, line in enumerate(lines, 1):
            c.text(line, x + PADDING, top + PADDING + 12 + row * LEADING, TEXT_SIZE, align=0).fill(faded(WHITE, 0.92))


def make_page(number, page, pictures):
    c = Canvas(1000, 560, opaque=True)
    draw_photograph(c, pictures / f"{page.scene}.png", page.subjects)
    draw_callouts(c, page.band, page.callouts)

    c.text(page.heading, 500, page.heading_y, 28).fill(MAIN)
    for row, line in enumerate(wrap(c, page.lead, 15, 640)):
        c.text(line, 500, page.heading_y + 44 + row * 23, 15).fill(faded(WHITE, 0.92))
    c.text(f"{number} / {len(PAGES)}", 980, 12, TEXT_SIZE, align=1).fill(MAIN)

    lossless = pictures / f"pg{number}.png"
    c.surface.write_to_png(lossless)
    subprocess.run(["convert", lossless, "-strip", "-sampling-factor", "1x1", "-quality", "88",
                    RESOURCES / f"pg{number}.jpg"], check=True)


if __name__ == "__main__":
    for number, page in enumerate(PAGES, 1):
        make_page(number, page, Path(sys.argv[1]))
