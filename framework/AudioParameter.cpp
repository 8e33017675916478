/*
 * Holds one plug-in parameter as a normalised value and converts it to and from plain values
 * through the installed mappings. Host writes reach setValue(), which hands them to applyValue();
 * there a value is converted, stored atomically and announced by signals, after the slaves have
 * had the same call. Gestures and undoable edits are brackets around such calls. A restore reads
 * entries filed under the parameter's index and writes the value directly, past applyValue() and
 * the slaves.
 */
#include "framework/AudioParameter.h"

#include "framework/PluginProcessorCommons.h"
#include "framework/UndoRedo.h"

#include <cmath>

namespace OV
{
namespace
{
constexpr int versionHintOfFirstRelease = 1;
constexpr int defaultTextLength = 128;

// These strings go into saved states and are looked up again by setState(), so changing one loses
// what was stored under it.
constexpr auto stateKey = "PluginAudioParameter";
constexpr auto nameProperty = "name";
constexpr auto unitProperty = "unit";
constexpr auto stepsProperty = "numberOfSteps";
constexpr auto valueProperty = "value";
} // namespace

AudioParameter::AudioParameter (PluginProcessorCommons* owningProcessor,
                                const AudioParameterDescriptor& record,
                                int position)
    : juce::AudioProcessorParameter (versionHintOfFirstRelease),
      PluginStateDataSource (owningProcessor->getStateHandler()),
      id (record.id),
      owner (owningProcessor),
      index (position),
      inSnapshots (record.inSnapshots),
      inState (record.inState),
      category (record.category),
      name (record.name),
      unit (record.unit),
      numSteps (record.numSteps)
{
    // Runs before the default is converted, since it may install the toNormalised that the next
    // step uses.
    if (record.configure != nullptr)
        record.configure (*this);

    defaultValue = record.defaultIsPlain ? toNormalised (record.defaultValue) : record.defaultValue;
    value = defaultValue;
}

void AudioParameter::applyValue (float newValue, ApplyOptions options)
{
    // Slaves get the value as it came, so that each converts a plain value through its own
    // mapping.
    if (options.propagateToSlaves)
        for (auto* slave : slaves)
            slave->applyValue (newValue, options);

    const auto normalised = options.valueIsPlain ? toNormalised (newValue) : newValue;

    // Checked after the conversion, because a mapping can turn a finite value into a NaN, as a
    // logarithm does with a negative one.
    if (! std::isfinite (normalised))
        return;

    const auto opensHostGesture = options.asGesture && ! gestureOpen;

    if (opensHostGesture)
        beginChangeGesture();

    // The exchange reads the old value and stores the new one in a single step, so no write from
    // another thread can slip in between.
    const auto changed = ! juce::exactlyEqual (value.exchange (normalised), normalised);

    if (options.notifyHost && (opensHostGesture || gestureOpen))
        sendValueChangedMessageToListeners (normalised);

    if (options.notifyReceivers && changed)
        valueChanged.emit (index, getValue());

    valueApplied.emit (getValue(), false);

    if (opensHostGesture && ! gestureOpen)
        endChangeGesture();
}

void AudioParameter::setValue (float newValue)
{
    // While the user holds the control, host automation would pull against it. The host isn't
    // notified of its own write, but slaves follow, as propagateToSlaves stays true.
    if (! gestureOpen)
        applyValue (newValue, { .notifyReceivers = true });
}

void AudioParameter::beginGesture()
{
    for (auto* slave : slaves)
        slave->beginGesture();

    // Only the call that flips the flag tells the host, so a repeated begin sends nothing. The
    // flag is set first, so that setValue() already ignores a write the host makes in reply.
    if (gestureOpen.exchange (true))
        return;

    beginChangeGesture();
    gestureBegan.emit();
}

void AudioParameter::endGesture()
{
    for (auto* slave : slaves)
        slave->endGesture();

    if (! gestureOpen.exchange (false))
        return;

    endChangeGesture();
    gestureEnded.emit();
}

void AudioParameter::beginUndoableChange()
{
    for (auto* slave : slaves)
        slave->beginUndoableChange();

    // A second begin keeps the first start value, so the undo step spans the whole edit.
    if (getUndoRedo != nullptr && ! undoStartValue.has_value())
        undoStartValue = getValue();
}

void AudioParameter::endUndoableChange (float plainValue)
{
    for (auto* slave : slaves)
        slave->endUndoableChange (plainValue);

    // Taken out before any return, so that an edit without a change is closed too and the next
    // begin records afresh.
    const auto start = std::exchange (undoStartValue, std::nullopt);

    // The way to plain and back can move a value by a rounding error, which is no edit.
    if (! start.has_value() || juce::exactlyEqual (plainValue, toPlain (*start)))
        return;

    const auto end = toNormalised (plainValue);
    getUndoRedo().addParameterChange (this, std::isfinite (end) ? end : getValue(), *start);
}

void AudioParameter::addSlaveParameter (AudioParameter* slave)
{
    slaves.push_back (slave);
}

void AudioParameter::getPlainRange (float& minimum, float& maximum) const
{
    minimum = toPlain (0.0f);
    maximum = toPlain (1.0f);
}

float AudioParameter::getDefaultValue() const
{
    return owner->wrapperType == juce::AudioProcessor::wrapperType_AAX ? getValue() : defaultValue;
}

juce::String AudioParameter::getName (int maximumStringLength) const
{
    const auto numbered = owner->numberParameterNames() && owner->hostType.isProTools();
    const auto prefix = numbered ? juce::String (index + 1) + ": " : juce::String();

    const std::scoped_lock guard (textMutex);
    return (prefix + name).substring (0, maximumStringLength);
}

juce::String AudioParameter::getLabel() const
{
    const std::scoped_lock guard (textMutex);
    return unit;
}

int AudioParameter::getNumSteps() const
{
    constexpr auto continuous = std::numeric_limits<int>::max();
    const auto steps = numSteps.load();
    // JUCE counts the states, numSteps one less: a switch with 1 gives 2. The largest int already
    // means continuous and would overflow if 1 were added.
    return steps == 0 || steps == continuous ? continuous : steps + 1;
}

juce::String AudioParameter::getText (float normalisedValue, int maximumStringLength) const
{
    const auto plain = toPlain (normalisedValue);
    const auto text = valueToText (plain);
    const auto limit = maximumStringLength == 0 ? defaultTextLength : maximumStringLength;
    return (text.isNotEmpty() ? text : juce::String (plain)).substring (0, limit);
}

float AudioParameter::getValueForText (const juce::String& text) const
{
    const auto plain = textToValue (text);
    // A mapping that yields exactly -1 counts as not having handled the text, and the number at
    // its start is read instead.
    const auto normalised = toNormalised (juce::exactlyEqual (plain, textNotHandled) ? text.getFloatValue() : plain);
    return std::isfinite (normalised) ? normalised : getValue();
}

ParameterSet::Path AudioParameter::getStatePath (const char* property) const
{
    return { juce::Identifier (juce::String (index)), juce::Identifier (property) };
}

std::vector<ParameterSetEntry> AudioParameter::getState (bool forSnapshot)
{
    const std::scoped_lock guard (textMutex);

    // setState() takes the name entry as the sign that a parameter was stored, so a nameless one
    // isn't saved.
    if (name.isEmpty() || ! inState || forSnapshot != inSnapshots)
        return {};

    return { { stateKey, getStatePath (nameProperty), name },
             { stateKey, getStatePath (unitProperty), unit },
             { stateKey, getStatePath (stepsProperty), juce::String (numSteps.load()) },
             { stateKey, getStatePath (valueProperty), juce::String (getValue()) } };
}

void AudioParameter::setState (PluginStateHandler& handler, bool fromSnapshot)
{
    if (! inState || fromSnapshot != inSnapshots)
        return;

    const auto find = [&] (const char* property)
    { return handler.find (fromSnapshot, stateKey, getStatePath (property)); };
    const auto storedName = find (nameProperty);

    if (! storedName.found)
        return;

    const auto storedUnit = find (unitProperty);

    {
        const std::scoped_lock guard (textMutex);
        unit = storedUnit.value;

        // A parameter without a name would never be saved again.
        if (storedName.value.isNotEmpty())
            name = storedName.value;
    }

    numSteps = std::max (0, find (stepsProperty).value.getIntValue());
    restoreValue (find (valueProperty).value);

    // Emitted even if the value is unchanged, since anticipateState() may have set it already
    // without telling anybody.
    valueRestored.emit (index, getValue());
    valueChanged.emit (index, getValue());
}

void AudioParameter::anticipateState (const ParameterSet& mainSet, const ParameterSet& snapshot)
{
    const auto& set = inSnapshots ? snapshot : mainSet;

    if (inState && set.find (stateKey, getStatePath (nameProperty)).found)
        restoreValue (set.find (stateKey, getStatePath (valueProperty)).value);
}

void AudioParameter::restoreValue (const juce::String& text)
{
    if (const auto stored = text.getFloatValue(); std::isfinite (stored))
        value = stored;
}
} // namespace OV
