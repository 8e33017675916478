// How the levels of several detector channels are combined. With one channel there is nothing to combine, and with
// more or fewer than are processed they are always fully linked.

#include "editor/detector/BottomRow.h"
#include "editor/patterns/Basics.h"
#include "editor/patterns/Sliders.h"

void QPLayout::addChannelLinkSection (const Row& row)
{
    const Knob link { .name = "slider_link",
                      .position = { 872, 42 },
                      .help = { { "Degree of linking between the detector input channels.",
                                  "At 0% brontel will act like a multi mono processor.",
                                  "At 100% all detector values will be fully taken into",
                                  "account and all channels will be processed equally." },
                                { -210, -65, 330, 65 } } };

    const Knob peakMode { .name = "slider_peakmode",
                          .position = { 872, 135 },
                          .help = { { "Determines how the detectors are linked when Link > 0%.",
                                      "At 0% the average level of all channels is calculated",
                                      "resulting in smoother processing. -100% means that the",
                                      "lowest level of all channels is used for detection and 100%",
                                      "means that the highest level (peak) of all channels is used." },
                                    { -230, -80, 350, 80 } },
                          .strip = KnobStrip::bipolar() };

    // The default strip, used for pictures of knobs that can't be turned.
    const KnobStrip still;

    addKnobCaption (row, link.position, { "link", "Link", "link", "%" });
    // Two pictures lie under the link knob: its first frame, which is never hidden here, and above
    // that its last frame, which stands for full linking.
    addPicture (row, "bg_slider_linkaway", link.bounds(), 1, still.frame (0));
    addPicture (row, "bg_slider_linkoff", link.bounds(), 2, still.frame (still.numFrames - 1));
    // Takes the place of the value text while linking is fixed at 100%.
    addLabel (row, { "link_labeloff", { 880, 66, 51, 12 }, "100", { 9.0f, 1.0f, Palette::mainColour }, 12 });
    addKnob (row, link, QPParam::link);

    addKnobCaption (row, peakMode.position, { "peakmode", "Peak Mode", "peak", "%" });
    addPicture (row, "bg_slider_peakaway", peakMode.bounds(), 1, still.frame (0));
    addKnob (row, peakMode, QPParam::peakmode);

    // There are three states. With one channel, just the resting pictures remain. With several
    // that don't match the processed channels, the last frame and the "100" show, and the knob is
    // hidden. With several that do match, the live knob covers the picture. The names are copied
    // in because the knob records end with this function.
    row.onRefresh (
        [row, linkName = link.name, peakModeName = peakMode.name] (const Refresh& pass)
        {
            const auto several = ! row.kernel.singleDetectorChannel;
            const auto oneForEachInput = row.kernel.detectorFollowsInput.load();

            row.showControl (linkName, several && oneForEachInput, pass.fadeMs);
            row.show ("link_labeloff", several && ! oneForEachInput, pass.fadeMs);
            row.show ("bg_slider_linkoff", several, pass.fadeMs);
            // Unlike the link knob, this one stays usable when linking is fixed, since the way of
            // combining the channels still matters then.
            row.showControl (peakModeName, several, pass.fadeMs);
        });
}
