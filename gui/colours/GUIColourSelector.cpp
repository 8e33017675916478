/*
 * Paints a strip of hues with a marker and turns a press or drag on it into a colour. The mouse
 * handler maps the x position to a hue for `setHue`, which stores the colour, asks for a repaint
 * and then emits the signal. Painting finds the marker's place from the stored colour's hue.
 */
#include "gui/colours/GUIColourSelector.h"

namespace OV
{
namespace
{
constexpr juce::uint8 stripAlpha = 89;
constexpr float stripCorner = 3.0f, markerCorner = 2.0f, markerWidth = 3.0f;

/// A hue of 1 is a hue of 0 again, and would throw the marker to the other end.
constexpr float highestHue = 0.999f;
} // namespace

GUIColourSelector::GUIColourSelector (const ColourSelectorDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record)
{
    components.push_back (&hueSelector);
}

void GUIColourSelector::setHue (float hue)
{
    colour = juce::Colour (hue, 1.0f, 1.0f, 1.0f);
    hueSelector.repaint();
    colourChanged.emit (colour);
}

void GUIColourSelector::HueSelector::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();

    juce::ColourGradient hues;
    hues.point1 = area.getTopLeft();
    hues.point2 = area.getTopRight();

    // One stop per pixel column, both ends included: at width 200, x = 50 gives hue 0.25.
    for (int x = 0; x <= getWidth(); ++x)
    {
        const auto hue = (float) x / area.getWidth();
        hues.addColour (hue, juce::Colour (hue, 1.0f, 1.0f, stripAlpha));
    }

    g.setGradientFill (hues);
    g.fillRoundedRectangle (area, stripCorner);

    g.setColour (owner.colour);
    g.fillRoundedRectangle (std::trunc ((area.getWidth() - 1.0f) * owner.colour.getHue()), 1.0f, markerWidth,
                            area.getHeight() - 2.0f, markerCorner);
}

void GUIColourSelector::HueSelector::mouseDrag (const juce::MouseEvent& e)
{
    // A drag goes on outside the strip, where x is negative or beyond the width.
    if (isEnabled())
        owner.setHue (juce::jlimit (0.0f, highestHue, (float) e.x / (float) getWidth()));
}
} // namespace OV
