// Threshold, ratio, knee and range. Each exists twice, and the below-threshold knob covers its twin while it is shown.

#include "editor/centre/CentreRow.h"
#include "editor/patterns/Buttons.h"
#include "editor/patterns/Sliders.h"
#include "gui/text/GUITextField.h"

namespace QPLayout
{
namespace
{
// Two parameters that share a caption and a place, one for signal above the threshold and one for
// signal below it. A null unit, as with the ratio, means that the caption gets no unit.
struct KnobPair
{
    const char* prefix;
    const char* caption;
    juce::Point<int> position;
    QPParameterId above, below;
    int decimals;
    const char* unit;
};

constexpr KnobPair knobPairs[] {
    { "thr", "Threshold", { 210, 42 }, QPParam::threshAbove, QPParam::threshBelow, 1, "dB" },
    { "ratio", "Ratio", { 210, 135 }, QPParam::ratioAbove, QPParam::ratioBelow, 2, nullptr },
    { "knee", "Knee", { 454, 42 }, QPParam::kneeAbove, QPParam::kneeBelow, 1, "dB" },
    { "range", "Range", { 454, 135 }, QPParam::rangeAbove, QPParam::rangeBelow, 1, "dB" },
};

// What sets one half of the pairs apart. The word goes into the button's name and the help texts.
struct Side
{
    bool isBelow;
    juce::String word;
    juce::Colour colour;
    KnobStrip strip;
    int knobLayer;
    int buttonX;
    QPSprite button;

    Help help (const juce::String& firstLine, int x) const
    {
        return { { firstLine, word + "-threshold processing" }, { x, -20, 180, 40 }, colour };
    }
};

// Names a slider by its parameter id. The refresh finds the sliders again by this name, so both
// places have to go through here.
juce::String sliderOf (QPParameterId id)
{
    return "slider_" + juce::String (id);
}

void addSide (const Row& row, const Side& side)
{
    for (const auto& pair : knobPairs)
    {
        const auto id = side.isBelow ? pair.below : pair.above;
        const auto help = side.help (juce::String (pair.caption) + " for", -53);
        addKnob (row, { sliderOf (id), pair.position, pair.decimals, help, side.strip, side.colour, side.knobLayer },
                 id);
    }

    // The two buttons exclude one another because they compare the same editor flag with their own
    // side. A click only writes the flag; the refresh below then swaps the knobs.
    addChoice (
        row,
        { "button_" + side.word, { side.buttonX, 196, 55, 43 }, side.button, side.help ("Show parameters for", -63) },
        [row, below = side.isBelow] { return row.editor.showBelowControls == below; },
        [row, below = side.isBelow] { row.editor.showBelowControls = below; });
}
} // namespace

void addDynamicsSection (const Row& row)
{
    for (const auto& pair : knobPairs)
        addKnobCaption (row, pair.position, { pair.prefix, pair.caption, pair.prefix, pair.unit });

    addSide (row, { false, "above", Palette::mainColour, { Layers::knobs, 0 }, 5, 312, QPSprites::above });
    addSide (row, { true, "below", Palette::belowColour, { Layers::coveringKnobs, 1 }, 6, 366, QPSprites::below });

    // The watched value keeps the last state between passes, so that a fade starts when the flag
    // changes and not on every pass.
    row.onRefresh (
        [row, page = Watched<bool>()] (const Refresh& pass) mutable
        {
            const auto below = row.editor.showBelowControls;

            if (! page.changesTo (below))
                return;

            for (const auto& pair : knobPairs)
            {
                // The upper slider stays in place beneath its twin, and only its value text has to
                // go, or two numbers would overlap.
                row.get<OV::GUISlider> (sliderOf (pair.above)).textField->setVisible (! below, pass.fadeMs);
                row.showControl (sliderOf (pair.below), below, pass.fadeMs);
            }
        });
}
} // namespace QPLayout
