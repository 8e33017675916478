/*
 * Builds the output end of the centre row: the plate, the main output meter on it and the dry/wet
 * fader below. The meter draws its channel count, names and peaks through functions, the first two
 * from bus 0 of the outputs, so that bars and names match. The fader is bound to the mix parameter
 * and shows no decimals. Nothing here needs a refresh of its own.
 */
#include "editor/centre/CentreRow.h"
#include "editor/patterns/Basics.h"
#include "editor/patterns/LevelMeter.h"
#include "editor/patterns/Sliders.h"

void QPLayout::addOutputSection (const Row& row)
{
    // The gain limits lie on it too.
    addPlate (row, "bg_meteroutput", Bounds (817, 28, 119, 162));

    addLevelMeter (
        row, { .name = "metering_output",
               .position = { 864, 34 },
               .title = "Main Output Meter",
               .expanded = &row.processor.outputMeterExpanded,
               .numChannels = [row] { return row.processor.getChannelCountOfBus (false, 0); },
               .readPeak = [row] (int channel) { return row.kernel.readOutputMeter (channel); },
               .channelNames = [row] { return getChannelNames (row.processor.getChannelLayoutOfBus (false, 0)); } });

    addLabel (row, { "mix_label", { 759, 207, 52, 12 }, "Mix" });
    addPicture (row, "drawing_mixbg", { 809, 212, 97, 4 }, 0, QPSprites::mixTrack);
    addFader (row,
              { "slider_mix",
                { 793, 198, 130, 42 },
                QPSprites::mixCap,
                0,
                { { "Dry/Wet Mix for parallel dynamics" }, { -40, -20, 220, 20 } } },
              QPParam::mix);
    addLabel (row, { "mixunitI_label", { 916, 209, 8, 8 }, "-", TextStyle::caption (8.0f) });
    addLabel (row, { "mixunit_label", { 923, 209, 12, 8 }, "%", TextStyle::caption (8.0f) });
}
