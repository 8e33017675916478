#pragma once

#include "editor/patterns/Row.h"

// What only stands there: groups, plates, pictures and texts.
namespace QPLayout
{
/// Adds one of the editor's rows and returns it.
Row addRow (QPGUIDescription&, QPPluginEditor&, const juce::String& name, Bounds);

/// Adds a group that leaves the mouse to its children, and returns the row for them.
Row addGroup (const Row&, const juce::String& name, Bounds, int layer);

/// The same for a display: the group is placed by a plate and clips its children.
Row addDisplayArea (const Row&, const juce::String& name, const juce::String& plateName, OV::LayoutFunction);

/// The dark ground of a display, stretched to any size.
void addPlate (const Row&, const juce::String& name, OV::LayoutFunction);
void addPlate (const Row&, const juce::String& name, Bounds);

void addPicture (const Row&, const juce::String& name, Bounds, int layer, const OV::ImageReference&);
void addPicture (const Row&, const juce::String& name, Bounds, int layer, const QPSprite&);

struct TextStyle
{
    float pointHeight;
    float horizontalScale;
    juce::Colour colour;

    /// Slate and wide, on the light background.
    static TextStyle caption (float pointHeight = 8.5f) { return { pointHeight, 1.35f, Palette::greyColour }; }

    /// In the accent colour, on a plate.
    static TextStyle readout (float pointHeight) { return { pointHeight, 1.1f, Palette::mainColour }; }

    /// Centres the label's text and sets its font.
    void applyTo (OV::GUILabel&) const;
};

/// One centred line of text.
struct Label
{
    juce::String name {};
    Bounds bounds {};
    juce::String text {};
    TextStyle style = TextStyle::caption();
    int layer = 2;
};

void addLabel (const Row&, const Label&);

/// A tick with the unit below it, named `prefix` + "unitI_label" and "unit_label". `tick` is the top left of the first.
void addUnit (const Row&, const juce::String& prefix, juce::Point<int> tick, const juce::String& unit);
void showUnit (const Row&, const juce::String& prefix, bool visible);

/// Two lines across a display of -60 to 0 dB, at the upper and the lower threshold.
void addThresholdLines (
    const Row&, const juce::String& name, OV::LayoutFunction, int layer, std::vector<juce::String> references = {});
} // namespace QPLayout
