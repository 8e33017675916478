/*
 * Builds knobs and faders as slider elements with their value in a text field on the face. Each
 * builder hands its row a descriptor with two callbacks: a layout that returns the slider's bounds
 * for part 0 and the text's for any other part, and a configurator that sets the look, the typing
 * rules and the source of values. Both keep copies of what they need, so the caller's Knob or
 * Fader may be a temporary. Typing moves the keyboard focus between the text field and the editor:
 * a right press starts it, and letting go of another button ends it.
 */
#include "editor/patterns/Sliders.h"

#include "editor/patterns/Basics.h"
#include "gui/text/GUITextField.h"

namespace QPLayout
{
namespace
{
// In pixels of the sheet: twice a knob's bounds of 74 by 71.
constexpr int frameWidth = 148, frameHeight = 142;
constexpr int framesPerColumn = 16, numColumns = 8;

void setUpValueText (const Row& row, OV::GUISlider& slider, int decimals, juce::Colour colour)
{
    // The slider must have its text field by now. The callbacks below hold a reference to it, so
    // it has to last as long as their connections.
    auto& field = *slider.textField;

    slider.decimals = decimals;
    field.setFont (slider.getLookAndFeel().textFieldFont.withPointHeight (9.0f));

    // JUCE keeps two pixels free on the right, so the same on the left centres the text.
    field.textEdit.setIndents (2, field.textEdit.getTopIndent());
    field.setJustification (juce::Justification::centred);
    field.setColour (juce::TextEditor::textColourId, colour);

    // The field lies on the slider, and takes the mouse from it only while it is being typed into.
    field.holder.setInterceptsMouseClicks (false, false);

    const auto beginTyping = [&field] (int, const juce::MouseEvent& event)
    {
        if (event.mods.isRightButtonDown())
        {
            field.holder.setInterceptsMouseClicks (true, true);
            field.textEdit.grabKeyboardFocus();
        }
    };

    // A component that is not on the desktop has no peer, so isShowing() has to be tested before
    // getPeer() is followed.
    const auto endTyping = [&editor = row.editor, &field]
    {
        field.holder.setInterceptsMouseClicks (false, false);

        // Unless typing has moved on to another value, or the user to another window.
        if (juce::Component::getCurrentlyFocusedComponent() == nullptr && editor.isShowing()
            && editor.getPeer()->isFocused())
            editor.grabKeyboardFocus();
    };

    slider.mouseDownSignal.connect (&slider, beginTyping);
    field.editingFinished.connect (&slider, endTyping);
    endTypingOnRelease (row, slider);
}
} // namespace

OV::ImageReference KnobStrip::whole() const
{
    constexpr int width = numColumns * frameWidth;
    return { sheet, { index * width, 0, width, framesPerColumn * frameHeight }, 1 };
}

OV::ImageReference KnobStrip::frame (int number) const
{
    // Frames run down a column before the next one starts. Frame 20 of strip 1 is in column 8 + 1
    // = 9 and row 4, at x = 1332 and y = 568. A number of 128 or more would land in the next
    // strip.
    const auto column = index * numColumns + number / framesPerColumn;
    return { sheet, { column * frameWidth, number % framesPerColumn * frameHeight, frameWidth, frameHeight } };
}

void addKnob (const Row& row, const Knob& knob, QPParameterId id)
{
    addKnob (row, knob, [id] (OV::GUISlider& slider) { slider.assignToAudioParameter (id); });
}

void addKnob (const Row& row, const Knob& knob, const OV::Configurator<OV::GUISlider>& bind)
{
    // Measured from the parent, like the knob itself: a knob at (100, 50) has its text at (108,
    // 73).
    const auto text = Bounds (8, 23, 51, 12) + knob.position;
    const auto layout = [face = knob.bounds(), text] (int part, const OV::LayoutReferences&)
    { return part == 0 ? face : text; };

    OV::SliderDescriptor record { row.element (knob.name, layout, knob.layer, { knob.strip.whole() }) };
    record.textFieldImage = textArea (Layers::valueTexts, text);

    // The binding comes last, so it finds the slider fully set up and may override any of it.
    record.configure = [row, knob, bind] (OV::GUISlider& slider)
    {
        slider.setFilmstrip (0, knob.strip.numFrames, framesPerColumn);
        setUpValueText (row, slider, knob.decimals, knob.valueColour);
        row.setHelp (slider, knob.help);
        bind (slider);
    };

    row.add (std::move (record));
}

void addKnobCaption (const Row& row, juce::Point<int> knobPosition, const KnobCaption& caption)
{
    addLabel (row,
              { juce::String (caption.prefix) + "_label", Bounds (-2, -13, 72, 12) + knobPosition, caption.heading });

    if (caption.unit != nullptr)
        addUnit (row, caption.unitPrefix, knobPosition.translated (30, 52), caption.unit);
}

void addFader (const Row& row, const Fader& fader, QPParameterId id)
{
    // The sprite's area is in artwork pixels, while the fader's bounds are logical ones.
    const auto cap = fader.cap.area() / static_cast<int> (OV::artworkScale);
    const auto vertical = fader.bounds.getHeight() > fader.bounds.getWidth();
    // The cap stays inside the bounds, so it moves by their length less its own: 80 pixels for a
    // cap of 20 in bounds of 100.
    const auto travel = static_cast<float> (vertical ? fader.bounds.getHeight() - cap.getHeight()
                                                     : fader.bounds.getWidth() - cap.getWidth());
    const auto text = Bounds (-1, 8, cap.getWidth(), 12) + fader.bounds.getPosition();

    const auto layout = [=] (int part, const OV::LayoutReferences&)
    {
        if (part == 0)
            return fader.bounds;

        // The slider is looked up at each layout, as it does not exist yet when this callback is
        // made. The top of a vertical fader is 1: with a travel of 80, a value of 0.25 puts the
        // text 60 pixels down.
        const auto value = std::clamp (row.get<OV::GUISlider> (fader.name).getNormalisedValue (0), 0.0f, 1.0f);
        return vertical ? text.translated (0, static_cast<int> ((1.0f - value) * travel))
                        : text.translated (static_cast<int> (value * travel), 0);
    };

    OV::SliderDescriptor record { row.element (fader.name, layout, 5, { fader.cap.in (Layers::sprites) }) };
    record.textFieldImage = textArea (Layers::valueTexts, text);

    record.configure = [=] (OV::GUISlider& slider)
    {
        slider.setSliderStyle (vertical ? OV::SliderStyle::verticalDrag : OV::SliderStyle::horizontalDrag);
        setUpValueText (row, slider, fader.decimals, Palette::mainColour);
        row.setHelp (slider, fader.help);
        slider.assignToAudioParameter (id);
        // The text's place depends on the value, so each change needs a new layout for the text to
        // follow the cap.
        slider.valueChanged.connect (&slider, [&slider] (int, float) { slider.layout(); });
    };

    row.add (std::move (record));
}

void endTypingOnRelease (const Row& row, OV::GUISlider& slider)
{
    // The right button is left out because its press opens the field: taking the focus at its
    // release would end the typing at once.
    slider.mouseUpSignal.connect (&slider,
                                  [row] (int, const juce::MouseEvent& event)
                                  {
                                      if (! event.mods.isRightButtonDown())
                                          row.editor.grabKeyboardFocus();
                                  });
}
} // namespace QPLayout
