/*
 * Formats a slider's value as text and turns typed text back into a value. getValueText() produces
 * what is shown, and extractNumber() undoes it once the text field gains focus. From there each
 * change passes through typedTextChanged() when entry is live; otherwise typingEnded() commits
 * once as focus leaves. Both ways meet in commitTypedNumber(). Losing focus ends by showing the
 * stored value again, so a refused number does not stay in the field.
 */
#include "gui/base/LookAndFeelCommons.h"
#include "gui/base/PluginEditorCommons.h"
#include "gui/sliders/GUISlider.h"
#include "gui/text/GUITextField.h"

namespace OV
{
namespace
{
constexpr int maxTypedLength = 10;
constexpr auto numberCharacters = "-0123456789.";

/// The ends of a range come out of a mapping a few roundings off, and must still be accepted when typed.
constexpr float rangeEndTolerance = 1.0e-5f;

juce::String withoutCharacter (const juce::String& text, int index)
{
    return text.replaceSection (index, 1, {});
}

/// Takes back a character that has just been typed and cannot belong to a number.
juce::String tidyNumber (const juce::String& text)
{
    auto number = text.retainCharacters (numberCharacters);

    // Typing "5-" gives back "5". One removal per call is enough for typing, because the text is
    // tidied after each change.
    if (const auto minus = number.lastIndexOfChar ('-'); minus > 0)
        number = withoutCharacter (number, minus);

    if (const auto point = number.lastIndexOfChar ('.'); point != number.indexOfChar ('.'))
        number = withoutCharacter (number, point);

    return number.substring (0, maxTypedLength);
}
} // namespace

juce::String GUISlider::formatValue (const juce::String& number, int numDecimals)
{
    // Rounding happens before printing, and one place more than asked for is printed, so there is
    // a point at which the trimming of zeros stops: 100 with no decimals goes "100.0", "100.",
    // "100".
    const auto places = std::max (0, numDecimals);
    const auto scale = std::pow (10.0, places);
    const auto rounded = std::round (number.getDoubleValue() * scale) / scale;

    // Also catches negative zero: -0.04 with one decimal rounds to -0.0 and would otherwise keep
    // its minus sign.
    if (juce::exactlyEqual (rounded, 0.0))
        return "0";

    // Asked for no decimals, JUCE would write large and small numbers with an exponent.
    return juce::String (rounded, places + 1).trimCharactersAtEnd ("0").trimCharactersAtEnd (".");
}

// Checks characters only, so a lone "-" or "." passes; commitTypedNumber() therefore asks for a
// digit as well.
bool GUISlider::isValidNumber (const juce::String& text)
{
    const auto number = text.replaceCharacter (',', '.');

    return number.isNotEmpty() && number.containsOnly (numberCharacters) && number.lastIndexOfChar ('-') <= 0
           && number.indexOfChar ('.') == number.lastIndexOfChar ('.');
}

juce::String GUISlider::getValueText (float plain) const
{
    const auto number = formatValue (juce::String ((double) plain), decimals);
    return unit.isEmpty() ? number : number + " " + unit;
}

juce::String GUISlider::extractNumber (const juce::String& text) const
{
    return (unit.isEmpty() ? text : text.replace (unit, {})).removeCharacters (" ").replaceCharacter (',', '.');
}

// between() puts the ends in order, so a mapping that falls as the slider rises still gives a
// usable range.
juce::Range<float> GUISlider::getPlainRange() const
{
    return juce::Range<float>::between (normalisedToPlain (0, 0.0f), normalisedToPlain (0, 1.0f));
}

void GUISlider::createTextField (const ImageReference& textImage)
{
    TextFieldDescriptor field { descriptor, maxTypedLength };
    // The field reuses the slider's own layout function, copied into the lambda, and asks it for
    // item 1.
    field.name += "__textField";
    field.layout = [sliderLayout = descriptor.layout] (int, const LayoutReferences& references)
    { return sliderLayout (1, references); };
    field.images.clear();

    if (textImage.imageSet.isNotEmpty())
        field.images.push_back (textImage);

    textField = editor->add (field);
}

void GUISlider::initTextEntry()
{
    textField->resolveReferences();
    textField->attach();
    textField->textEdit.setSelectAllWhenFocused (true);
    textField->setJustification (juce::Justification::topRight);
    textField->setFont (getLookAndFeel().sliderFont);

    textField->onFocusGained = [this] (juce::TextEditor& text)
    {
        text.setText (extractNumber (text.getText()), /*sendTextChangeMessage*/ false);
        text.selectAll();
    };

    textField->onEscapeKey = [this] (juce::TextEditor&)
    {
        // Set before focus is given up, because typingEnded() reads the flag when focus is lost.
        typingCancelled = true;
        juce::Component::unfocusAllComponents();
    };

    textField->onTextChanged = [this] (juce::TextEditor& text) { typedTextChanged (text); };
    textField->onFocusLost = [this] (juce::TextEditor& text) { typingEnded (text.getText()); };
}

void GUISlider::typedTextChanged (juce::TextEditor& text)
{
    if (! liveTextEntry || ! text.hasKeyboardFocus (/*trueIfChildIsFocused*/ true))
        return;

    const auto number = tidyNumber (extractNumber (text.getText()));
    // Sent without a change message, or this handler would call itself again.
    text.setText (number, /*sendTextChangeMessage*/ false);
    commitTypedNumber (number);
}

void GUISlider::typingEnded (const juce::String& text)
{
    // The exchange stands first so that the flag is cleared with live entry too and cannot cancel
    // a later edit.
    if (! std::exchange (typingCancelled, false) && ! liveTextEntry)
        commitTypedNumber (extractNumber (text));

    showTextAgain();
}

/// A value out of range is refused, not limited.
void GUISlider::commitTypedNumber (const juce::String& number)
{
    if (! isValidNumber (number) || ! number.containsAnyOf ("0123456789"))
        return;

    const auto typed = number.getFloatValue();
    const auto limited = getPlainRange().clipValue (typed);

    // A number inside the range equals its limited value and passes with a difference of 0. The
    // tolerance grows with the end of the range: at 20000 it is 0.2, so 20000.1 is taken as 20000
    // and 20001 is refused.
    if (std::abs (typed - limited) <= rangeEndTolerance * std::abs (limited))
        commitValue (limited);
}

void GUISlider::showTextAgain()
{
    showValue (getPlainValue (0));
}
} // namespace OV
