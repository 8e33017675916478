// The gain-change meter, with the increase's limit beside its upper half and the reduction's beside its lower half.

#include "editor/centre/CentreRow.h"
#include "editor/patterns/Basics.h"
#include "editor/patterns/Buttons.h"
#include "editor/patterns/Sliders.h"
#include "gui/displays/GUIDrawing.h"
#include "gui/displays/GUIMetering.h"

namespace QPLayout
{
namespace
{
/// Either way from the centre.
constexpr float rangeDb = 12.0f;

// One limit: the parameter for its amount, the parameter that switches it, and where its controls
// stand.
struct Limit
{
    const char* name;
    const char* title;
    QPParameterId amount, onOff;
    int buttonY;
    juce::Point<int> sliderPosition;
    QPSprite thumb;
};

constexpr Limit limits[] {
    { "gilimit",
      "Gain increase",
      QPParam::GIlimit,
      QPParam::GIlimitOnOff,
      38,
      { 846, 56 },
      QPSprites::increaseLimitThumb },
    { "grlimit",
      "Gain reduction",
      QPParam::GRlimit,
      QPParam::GRlimitOnOff,
      165,
      { 828, 105 },
      QPSprites::reductionLimitThumb },
};

// Adds the switch and the slider of one limit. They are tied together by the refresh at the end,
// which reads the switch's parameter, so automation of it has the same effect as a click.
void addLimit (const Row& row, const Limit& limit)
{
    const juce::String title (limit.title);
    const auto sliderName = "slider_" + juce::String (limit.name);

    addParameterToggle (row,
                        { "button_" + juce::String (limit.name),
                          { 835, limit.buttonY, 16, 16 },
                          QPSprites::limit,
                          { { title + " limiting on/off" }, { -82, -20, 180, 20 } } },
                        limit.onOff);

    // It shows no value text.
    const auto layout = [track = Bounds (12, 56) + limit.sliderPosition] (int part, const OV::LayoutReferences&)
    { return part == 0 ? track : Bounds(); };

    // The layout gives part 0 the track, 12 by 56 from the slider's position, and the other parts
    // empty bounds.
    OV::SliderDescriptor record { row.element (sliderName, layout, 15, { limit.thumb.in (Layers::frontSprites) }) };

    record.configure = [row, title, id = limit.amount] (OV::GUISlider& slider)
    {
        slider.assignToAudioParameter (id);
        row.setHelp (slider, { { title + " limit in dB" }, { -74, -20, 160, 20 } });
        endTypingOnRelease (row, slider);
    };

    row.add (std::move (record));

    // A limit that is switched off keeps its slider in view at half opacity but takes no input.
    row.onRefresh (
        [row, sliderName, onOff = limit.onOff] (const Refresh&)
        {
            constexpr float disabledAlpha = 0.5f;
            row.get<OV::GUISlider> (sliderName).setEnabled (row.isOn (onOff), true, disabledAlpha);
        });
}

// Draws the ticks and the numbers by the meter. Its positions are written out here and in
// addMeter, so a move of one needs the same move of the other.
void addScale (const Row& row)
{
    constexpr int numTicks = 9;

    // Nine ticks, 12 pixels apart, divide the range from +12 to -12 dB into steps of 3 dB. The
    // middle one, tick 4, stands at y = 108 and is two pixels high, which marks 0 dB.
    for (int tick = 0; tick < numTicks; ++tick)
    {
        const Bounds bounds (840, 60 + 12 * tick, 6, tick == numTicks / 2 ? 2 : 1);
        row.add (OV::DrawingDescriptor {
            row.element ("drawing_grmeterdivide" + juce::String (tick), OV::fixedLayout (bounds), 4),
            Layers::plainColour, Palette::mainColour });
    }

    const auto style = TextStyle::readout (8.0f);
    addLabel (row, { "gr+12_label", { 824, 54, 18, 12 }, "+12", style });
    addLabel (row, { "gr01_label", { 826, 103, 18, 12 }, "0", style });
    addLabel (row, { "gr02_label", { 844, 103, 18, 12 }, "0", style });
    addLabel (row, { "gr-12_label", { 846, 150, 18, 12 }, "-12", style });
}

// The meter's level is 0.5 at no gain change, 1 at +12 dB and 0 at -12 dB. A change of +6 dB gives
// 0.5 + 0.5 * 6 / 12 = 0.75. Larger changes are clamped to the ends.
void addMeter (const Row& row)
{
    constexpr int overMarker = 2;
    constexpr float decayStep = 0.2f;

    // The bar runs from y = 60 to 158, so its middle at 109 meets the centre of the double tick.
    // The over marker gets no height and stays unseen.
    const auto layout = [] (int part, const OV::LayoutReferences&)
    { return Bounds (841, 60, 4, part == overMarker ? 0 : 98); };

    // It holds its value when the audio stops.
    const auto level = [&kernel = row.kernel] (int, OV::GUIMetering&)
    { return std::clamp (0.5f + 0.5f * kernel.readGainMeter().value / rangeDb, 0.0f, 1.0f); };

    row.add (OV::MeteringDescriptor { row.element ("metering_grSum", layout, 6), Layers::overMarkers,
                                      Layers::gainChangeBar, [] { return 1; }, level, juce::Colours::transparentBlack,
                                      Palette::clipColour,
                                      [] (OV::GUIMetering& meter) { meter.decayStep = decayStep; } });
}
} // namespace

void addGainLimitSection (const Row& row)
{
    addScale (row);
    addMeter (row);

    // The index in the table plays no part; names, positions and parameters come from the entry.
    for (const auto& limit : limits)
        addLimit (row, limit);
}
} // namespace QPLayout
