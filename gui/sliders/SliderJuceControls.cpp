/*
 * Connects a stock JUCE slider and text editor to their GUISlider. Drags open and close an edit on
 * the owner, and value changes in between are passed on normalised. The owner answers through
 * show(), which updates both controls without notifications, so nothing circles back. Typed text
 * is committed on Return, while Escape or a loss of focus brings back the stored value.
 */
#include "gui/sliders/SliderJuceControls.h"

#include "gui/base/LookAndFeelCommons.h"

namespace OV
{
GUISlider::JuceControls::JuceControls (GUISlider& ownerToUse) : slider (ownerToUse.descriptor.name), owner (ownerToUse)
{
    auto& lookAndFeel = owner.getLookAndFeel();

    slider.setLookAndFeel (&lookAndFeel);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    // A press starts a relative drag instead of making the value jump to the pointer.
    slider.setSliderSnapsToMousePosition (false);
    slider.setRange (0.0, 1.0);
    setStyle (owner.style);

    slider.onDragStart = [this] { owner.beginEdit(); };
    slider.onDragEnd = [this] { owner.endEdit(); };
    slider.onValueChange = [this]
    {
        // Ignores a notification for the value that the owner already holds, which would otherwise
        // be applied and sent to the host again.
        if (const auto value = (float) slider.getValue(); ! juce::exactlyEqual (value, owner.getNormalisedValue (0)))
            owner.setNormalisedValue (value, /*notifyHost*/ true, /*notify*/ true, 0);
    };

    textEditor.setLookAndFeel (&lookAndFeel);
    textEditor.setFont (lookAndFeel.sliderFont);
    textEditor.setJustification (juce::Justification::topRight);
    textEditor.setSelectAllWhenFocused (true);

    textEditor.onReturnKey = [this] { commitText(); };
    textEditor.onEscapeKey = [this] { leaveText(); };
    textEditor.onFocusLost = [this] { owner.showTextAgain(); };
}

void GUISlider::JuceControls::setStyle (int style)
{
    switch (style)
    {
        case SliderStyle::linearHorizontal: slider.setSliderStyle (juce::Slider::LinearHorizontal); break;
        case SliderStyle::linearVertical: slider.setSliderStyle (juce::Slider::LinearVertical); break;
        case SliderStyle::horizontalDrag:
        case SliderStyle::horizontalDragReversed: slider.setSliderStyle (juce::Slider::RotaryHorizontalDrag); break;
        case SliderStyle::verticalDrag:
        case SliderStyle::verticalDragReversed: slider.setSliderStyle (juce::Slider::RotaryVerticalDrag); break;
        case SliderStyle::rotary: slider.setSliderStyle (juce::Slider::Rotary); break;
        default: break;
    }
}

void GUISlider::JuceControls::setRange (int steps, float normalisedDefault)
{
    // The interval matches the positions that storeValue() produces: 4 steps give 0.25. JUCE takes
    // an interval of 0 as continuous.
    slider.setRange (0.0, 1.0, steps > 0 ? 1.0 / steps : 0.0);
    slider.setDoubleClickReturnValue (true, normalisedDefault, juce::ModifierKeys::altModifier);
}

void GUISlider::JuceControls::show (float normalised, const juce::String& text)
{
    slider.setValue (normalised, juce::dontSendNotification);

    // Text that is being typed must not be overwritten when automation moves the value.
    if (! textEditor.hasKeyboardFocus (/*trueIfChildIsFocused*/ true))
        textEditor.setText (text, /*sendTextChangeMessage*/ false);
}

/// Unlike the toolkit's own field, this one limits a value that is out of range.
void GUISlider::JuceControls::commitText()
{
    if (const auto number = owner.extractNumber (textEditor.getText()); isValidNumber (number))
        owner.commitValue (owner.getPlainRange().clipValue (number.getFloatValue()));

    leaveText();
}

void GUISlider::JuceControls::leaveText()
{
    // Focus has to go first, because show() leaves the text of a focused editor alone.
    juce::Component::unfocusAllComponents();
    owner.showTextAgain();
}
} // namespace OV
