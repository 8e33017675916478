/*
 * Holds the slider's value and keeps it in step with an audio parameter or, without one, with a
 * getter. The value is stored normalised for each thumb, while the mappings convert to and from
 * plain units. User changes go through setPlainValue() or commitValue() to the parameter; outside
 * changes are found by update(), which compares against the last polled values. Both directions
 * end in storeValue() and showValue(). Gestures and undo steps are bracketed by beginEdit() and
 * endEdit().
 */
#include "framework/AudioParameter.h"
#include "framework/PluginProcessorCommons.h"
#include "gui/base/PluginEditorCommons.h"
#include "gui/sliders/GSlider.h"
#include "gui/sliders/SliderJuceControls.h"
#include "gui/sliders/SliderMeshes.h"
#include "gui/text/GUITextField.h"

namespace OV
{
void GUISlider::assignToAudioParameter (const juce::String& parameterId)
{
    // An empty or unknown id becomes index -1, for which a JUCE array returns null, so the slider
    // ends up without a parameter.
    const auto* found = parameterId.isEmpty() ? nullptr : editor->processor->findParameter (parameterId);
    assignToAudioParameter (found != nullptr ? found->getParameterIndex() : -1);
}

void GUISlider::assignToAudioParameter (int parameterIndex)
{
    // Must precede the switch: an open gesture has to be closed on the parameter that it was begun
    // on.
    endEdit();
    parameter = dynamic_cast<AudioParameter*> (editor->processor->getParameters()[parameterIndex]);

    if (parameter != nullptr)
    {
        plainToNormalised = [bound = parameter] (int, float plain) { return bound->plainToNormalised (plain); };
        normalisedToPlain = [bound = parameter] (int, float value) { return bound->normalisedToPlain (value); };
    }
    else
    {
        plainToNormalised = normalisedToPlain = [] (int, float value) { return value; };
    }

    // Counts the intervals, not the positions: a parameter with 5 steps gives 4, and 0 stands for
    // a continuous value.
    steps = parameter != nullptr && parameter->isDiscrete() ? parameter->getNumSteps() - 1 : 0;

    if (juceControls != nullptr)
        juceControls->setRange (steps, parameter != nullptr ? parameter->getStoredDefault() : 0.0f);

    if (parameter != nullptr)
        showParameterValue();
}

void GUISlider::setValueGetter (std::function<float (int)> getter)
{
    valueGetter = std::move (getter);
}

void GUISlider::setPlainToNormalised (Mapping mapping)
{
    plainToNormalised = std::move (mapping);
}

void GUISlider::setNormalisedToPlain (Mapping mapping)
{
    normalisedToPlain = std::move (mapping);
}

float GUISlider::getNormalisedValue (int thumb) const
{
    return values[(size_t) thumb];
}

float GUISlider::getPlainValue (int thumb) const
{
    return normalisedToPlain (thumb, getNormalisedValue (thumb));
}

void GUISlider::setNormalisedValue (float normalised, bool notifyHost, bool notify, int thumb)
{
    setPlainValue (normalisedToPlain (thumb, normalised), notifyHost, notify, thumb);
}

void GUISlider::setPlainValue (float plain, bool notifyHost, bool notify, int thumb)
{
    // From here on `plain` is the value of the step that was reached, so the display and the
    // receivers get the snapped value.
    plain = storeValue (thumb, plain);

    if (parameter != nullptr)
    {
        // Remembered as already polled, so that the next pollParameter() does not report the
        // slider's own change a second time.
        lastPolledValues[0] = values[0];
        parameter->applyValue (values[0], { .notifyHost = notifyHost, .notifyReceivers = notify });
    }

    showValue (plain);

    if (notify)
    {
        hoverValueChanged.emit (gslider != nullptr ? gslider->hoveredThumb : -1, plain);
        valueChanged.emit (thumb, plain);
    }
}

/// Returns the plain value that the thumb stands for, which with steps is that of its position.
float GUISlider::storeValue (int thumb, float plain)
{
    auto& value = values[(size_t) thumb];
    value = plainToNormalised (thumb, plain);

    if (steps == 0)
        return plain;

    // Divides the range into equal shares, one per position. With steps = 4, 0.3 gives trunc (1.5)
    // = 1 and is stored as 0.25; 1.0 gives 5, which the limit brings back to 4 and so to 1.0.
    value = std::min ((float) steps, std::trunc ((float) (steps + 1) * value)) / (float) steps;
    return normalisedToPlain (thumb, value);
}

void GUISlider::showValue (float plain)
{
    if (juceControls != nullptr)
        juceControls->show (values[0], getValueText (plain));

    if (gslider == nullptr)
        return;

    if (meshes != nullptr)
        meshes->showValue (values[0]);
    else
        gslider->repaint();

    if (textField != nullptr)
        textField->setText (getValueText (plain), /*forceRender*/ false);

    gslider->updatePopupDisplay (getPlainValue (0));
}

/// Writes nothing back: automation may have moved the parameter on since it was read.
void GUISlider::showParameterValue()
{
    // Keeps the raw value, not the snapped one: pollParameter() compares it with the parameter
    // exactly, and a value between two steps would otherwise look changed on each poll.
    lastPolledValues[0] = parameter->getValue();
    showValue (storeValue (0, normalisedToPlain (0, lastPolledValues[0])));
}

void GUISlider::showGetterValue (int thumb, float plain)
{
    // Here the polled value is plain, whereas with a parameter it is normalised. Each poll
    // function compares in its own unit.
    lastPolledValues[(size_t) thumb] = plain;
    showValue (storeValue (thumb, plain));
}

void GUISlider::refreshValue()
{
    // Shows the current values whether or not they changed, and emits nothing. Without a parameter
    // a getter must have been set, since calling an empty std::function throws.
    if (parameter != nullptr)
        showParameterValue();
    else
        for (int thumb = 0; thumb < (int) values.size(); ++thumb)
            showGetterValue (thumb, valueGetter (thumb));
}

void GUISlider::pollParameter()
{
    if (juce::exactlyEqual (parameter->getValue(), lastPolledValues[0]))
        return;

    showParameterValue();
    valueChanged.emit (0, parameter->normalisedToPlain (lastPolledValues[0]));
}

void GUISlider::pollGetter()
{
    for (int thumb = 0; thumb < (int) values.size(); ++thumb)
    {
        if (const auto plain = valueGetter (thumb); ! juce::exactlyEqual (plain, lastPolledValues[(size_t) thumb]))
        {
            showGetterValue (thumb, plain);
            valueChanged.emit (thumb, plain);
        }
    }
}

void GUISlider::update()
{
    if (parameter == nullptr)
    {
        pollGetter();
    }
    else
    {
        pollParameter();

        // The parameter supplies the value, so the getter's result is ignored and it is called
        // only for what else it does.
        if (valueGetter)
            valueGetter (0);
    }

    if (popupTick && gslider != nullptr && gslider->isPopupElementShown())
        popupTick();
}

void GUISlider::beginEdit()
{
    if (parameter == nullptr)
        return;

    // endEdit() closes these in the reverse order. `editOpen` is set only when there is a
    // parameter, which is why endEdit() can use the pointer without checking it.
    parameter->beginGesture();
    parameter->beginUndoableChange();
    editOpen = true;
}

void GUISlider::endEdit()
{
    // Clearing the flag makes repeated calls harmless, and commitValue() and
    // assignToAudioParameter() rely on that.
    if (! std::exchange (editOpen, false))
        return;

    parameter->endUndoableChange();
    parameter->endGesture();
}

/// A whole edit in one step.
void GUISlider::commitValue (float plain)
{
    // Closes an edit that is still open, such as a drag, so that this change becomes a step of its
    // own.
    endEdit();
    beginEdit();

    // The history applies the value itself.
    if (parameter != nullptr && parameter->getUndoRedo)
        parameter->endUndoableChange (storeValue (0, plain));
    else
        setPlainValue (plain, /*notifyHost*/ true, /*notify*/ true, 0);

    endEdit();

    // After a change made through the history, `lastPolledValues` still holds the old value, so
    // this poll is what updates the display and emits valueChanged.
    if (parameter != nullptr)
        pollParameter();
}

void GUISlider::resetThumb (int thumb)
{
    if (thumb < 0)
        return;

    if (parameter != nullptr)
        commitValue (parameter->normalisedToPlain (parameter->getStoredDefault()));
    else if (resetValue)
        setPlainValue (resetValue (thumb), /*notifyHost*/ true, /*notify*/ true, thumb);
}

int GUISlider::getParameterIndex (juce::Component*)
{
    // With several thumbs the index comes from the `parameterIndexSource` callback, and -1 means
    // that there is none.
    if (values.size() > 1)
        return gslider != nullptr && gslider->parameterIndexSource ? gslider->parameterIndexSource() : -1;

    return parameter != nullptr ? parameter->getParameterIndex() : -1;
}
} // namespace OV
