#pragma once

#include "gui/sliders/GUISlider.h"

namespace OV
{
/// The stock slider and text editor of a GUISlider with `useJuceSlider`. The slider runs from 0 to 1.
class GUISlider::JuceControls
{
public:
    explicit JuceControls (GUISlider& ownerToUse);

    /// Styles with several thumbs change nothing.
    void setStyle (int style);

    /// `steps` is 0 for a continuous value; the default is what a double click or an Alt-click sets.
    void setRange (int steps, float normalisedDefault);

    void show (float normalised, const juce::String& text);

    juce::Slider slider;
    juce::TextEditor textEditor;

private:
    void commitText();
    void leaveText();

    GUISlider& owner;

    JUCE_DECLARE_NON_COPYABLE (JuceControls)
};
} // namespace OV
