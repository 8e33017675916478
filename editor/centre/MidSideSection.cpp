// Also what the LFE section shares with it: the knobs at rest, their units and the meter.

#include "editor/centre/CentreRow.h"
#include "editor/patterns/Basics.h"
#include "editor/patterns/Buttons.h"
#include "editor/patterns/DisplaySmoother.h"
#include "editor/patterns/LevelMeter.h"
#include "editor/patterns/Sliders.h"
#include "gui/displays/GUIMetering.h"

namespace QPLayout
{
namespace
{
/// A marker at the correlation of the two channels in mid/side, and otherwise a bar for each LFE channel.
class MeterLevel
{
public:
    explicit MeterLevel (const Row& owner) : row (owner) {}

    // Called for each bar. The mode is read anew every time and the meter's gap and decay are set
    // to match, because mid/side can be switched while the meter exists.
    float operator() (int channel, OV::GUIMetering& meter)
    {
        constexpr float markerMode = 0.0f, barMode = 1.0f;
        constexpr float noInertia = 2.5f, usualDecay = 0.006f;

        const auto reading = row.kernel.readLfeMeter (channel);
        const auto midSide = row.kernel.engine.midSideActive.load();

        meter.setBarGap (midSide ? markerMode : barMode);
        meter.decayStep = midSide ? noInertia : usualDecay;

        // The marker position is counted from the other end: a reading of 0.25 gives 0.75, and a
        // negative one is clamped and gives 1. The smoother does the gliding here, which is why
        // the meter's own decay is set so high.
        if (midSide)
            return smoother.step (markerFromRight, 1.0f - std::clamp (reading.value, 0.0f, 1.0f));

        // With the module's host option, the bar follows the output channel of the entry chosen in
        // the LFE section, so knob and meter agree. Otherwise it shows the reading for its own
        // channel.
        const auto listed = findChosenLfe();
        return toBarHeight (listed ? row.kernel.peekOutputMeter (*listed) : reading);
    }

private:
    static constexpr float glideMs = 250.0f;

    // Copies the channel index out while the lock is held, because the entry itself may not be
    // used after that.
    std::optional<int> findChosenLfe() const
    {
        const std::scoped_lock lock (*row.kernel.getLock());
        const auto* entry = row.processor.moduleHostOption ? getChosenLfe (row) : nullptr;
        return entry != nullptr ? std::optional (entry->index) : std::nullopt;
    }

    Row row;
    DisplaySmoother smoother { glideMs, glideMs };
    // The smoothed position, carried from one call to the next.
    float markerFromRight = 0.0f;
};

void addMeter (const Row& row)
{
    // Evaluated on demand, so the layout follows when a second LFE channel comes or goes.
    const auto numBars = [&engine = row.kernel.engine] { return engine.lfe2Channel >= 0 ? 2 : 1; };

    const auto layout = [numBars] (int part, const OV::LayoutReferences&)
    {
        const Bounds whole (609, 219, 110, 5);
        // Part 0 is the whole area. After it come two parts for each channel, the bar at an odd
        // number and its over marker at an even one. With two channels, part 1 lies at y = 219 and
        // part 3 at 222, each two pixels high with one pixel between them.
        const auto bar = numBars() == 1 ? whole : whole.withHeight (2).translated (0, part > 2 ? 3 : 0);

        // There are no over markers.
        return part == 0 ? whole : part % 2 == 1 ? bar : bar.withHeight (0);
    };

    addPicture (row, "bg_msMeter", { 601, 214, 126, 16 }, 4, QPSprites::midSideMeterPlate);

    row.add (OV::MeteringDescriptor { row.element ("metering_ms", layout, 6), Layers::overMarkers, Layers::midSideBars,
                                      numBars, MeterLevel (row), juce::Colours::transparentBlack, Palette::clipColour,
                                      [] (OV::GUIMetering& meter) { meter.alternateStyle = true; } });
}

// Decides what is visible for both sections that share this place. The buses determine captions
// and units; the knobs also need mid/side to be running.
void refresh (const Row& row, const Refresh& pass)
{
    const ChannelFeatures channels (row);
    const auto& engine = row.kernel.engine;
    const auto active = engine.midSideActive.load();

    row.showControl ("button_ms", channels.midSide && row.kernel.stereoPairAvailable, pass.fadeMs);

    for (const auto* caption : { "msdrv_label", "MSMK_label" })
        row.show (caption, channels.stereo, 0);

    // When these fade out, the pictures of knobs at rest beneath them come into view.
    for (const auto* knob : { "slider_msdrv", "slider_msmk" })
        row.showControl (knob, channels.midSide && active, pass.fadeMs);

    // A unit belongs to whichever knob stands above it, so the LFE channels count here as well.
    showUnit (row, "msdrv", channels.stereo || channels.numLfes > 0);
    showUnit (row, "msmk", row.processor.hostedAsModule ? channels.midSide : channels.stereo || channels.twoLfes);
    // The resting knob makes way for the LFE stepper, which takes this place under the same
    // option.
    row.show ("bg_slider_msmk", ! (row.processor.moduleHostOption && channels.numLfes > 0), 0);
    row.show ("metering_ms", active || engine.lfeChannel >= 0 || engine.lfe2Channel >= 0, 0);
}
} // namespace

void addMidSideSection (const Row& row)
{
    constexpr auto strip = KnobStrip::bipolar();
    // The middle frame of a bipolar strip shows the knob at its centre.
    const auto atRest = strip.frame (strip.numFrames / 2);

    const Knob drive {
        "slider_msdrv", leftLevelKnob, 1, { { "S-channel detector input gain" }, { -58, -20, 190, 20 } }, strip
    };
    const Knob level {
        "slider_msmk", rightLevelKnob, 1, { { "S-channel makeup gain" }, { -38, -20, 150, 20 } }, strip
    };

    addParameterToggle (row,
                        { "button_ms",
                          { 546, 159, 47, 35 },
                          QPSprites::midSide,
                          { { "MS processing on/off" }, { -47, -20, 140, 20 } } },
                        QPParam::MS);

    addLabel (row, { "msdrv_label", { 593, 132, 72, 12 }, "S Det. Gain" });
    // It takes its bounds from the knob record, so that the picture and the knob coincide.
    addPicture (row, "bg_slider_msdrv", drive.bounds(), 1, atRest);
    addKnob (row, drive, QPParam::MSDRV);
    addUnit (row, "msdrv", { 625, 197 }, "dB");

    addLabel (row, { "MSMK_label", { 673, 132, 52, 12 }, "S Level" });
    addPicture (row, "bg_slider_msmk", level.bounds(), 1, atRest);
    addKnob (row, level, QPParam::MSMK);
    addUnit (row, "msmk", { 695, 197 }, "dB");

    addMeter (row);
    row.onRefresh (std::bind_front (refresh, row));
}
} // namespace QPLayout
