#pragma once

#include "gui/base/GUIElement.h"
#include "gui/base/WidgetDescriptors.h"

namespace OV
{
/// A strip of all hues, from which a click or a drag picks a fully saturated colour. Always painted by JUCE.
class GUIColourSelector : public GUIElement
{
public:
    GUIColourSelector (const ColourSelectorDescriptor&, PluginEditorCommons*);

    /// From 0 to 1; emits `colourChanged`.
    void setHue (float hue);
    juce::Colour getColour() const { return colour; }

    void setEnabled (bool enabled) override { hueSelector.setEnabled (enabled); }

    Sender<const juce::Colour&> colourChanged;

private:
    class HueSelector : public juce::Component
    {
    public:
        explicit HueSelector (GUIColourSelector& selector) : owner (selector) {}

        void paint (juce::Graphics&) override;
        void mouseDown (const juce::MouseEvent& e) override { mouseDrag (e); }
        void mouseDrag (const juce::MouseEvent&) override;

    private:
        GUIColourSelector& owner;
    };

    HueSelector hueSelector { *this };
    juce::Colour colour;
};
} // namespace OV
