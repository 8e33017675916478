#pragma once

#include "editor/patterns/Row.h"
#include "gui/sliders/GUISlider.h"

// Knobs and faders show their value on their face. A right click opens it for typing.
namespace QPLayout
{
/// The pictures of one kind of knob: 8 columns of 16 frames. Several such strips lie side by side in a sheet.
struct KnobStrip
{
    const char* sheet = Layers::knobs;
    int index = 0; ///< Of the strip, from the left.
    int numFrames = 128;

    /// An odd number of frames, so that one of them is the centre.
    static constexpr KnobStrip bipolar (const char* sheet = Layers::bipolarKnobs, int index = 0)
    {
        return { sheet, index, 127 };
    }

    OV::ImageReference whole() const;

    /// A still picture, for where a knob is hidden.
    OV::ImageReference frame (int number) const;
};

struct Knob
{
    juce::String name {};
    juce::Point<int> position {};
    int decimals = 1;
    Help help {};
    KnobStrip strip {};
    juce::Colour valueColour = Palette::mainColour;
    int layer = 5;

    Bounds bounds() const { return Bounds (74, 71) + position; }
};

void addKnob (const Row&, const Knob&, QPParameterId);

/// For a value that is no parameter: `bind` gives the slider its source, its mappings and its receivers.
void addKnob (const Row&, const Knob&, const OV::Configurator<OV::GUISlider>& bind);

/// The texts around a knob, or around several that share a place.
struct KnobCaption
{
    const char* prefix; ///< Of the heading's name, which ends in "_label".
    const char* heading;
    const char* unitPrefix; ///< See `addUnit`.
    const char* unit;       ///< Null for none.
};

void addKnobCaption (const Row&, juce::Point<int> knobPosition, const KnobCaption&);

/// A cap that travels along the longer side of its bounds and carries the value.
struct Fader
{
    juce::String name {};
    Bounds bounds {};
    QPSprite cap {};
    int decimals = 1;
    Help help {};
};

void addFader (const Row&, const Fader&, QPParameterId);

/// Takes the keyboard focus from whichever value is being typed, which commits it, when the slider is let go.
void endTypingOnRelease (const Row&, OV::GUISlider&);
} // namespace QPLayout
