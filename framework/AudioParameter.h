#pragma once

#include "framework/PluginStateDataSource.h"
#include "framework/Signals.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <mutex>

namespace OV
{
class AudioParameter;
class PluginProcessorCommons;
class UndoRedo;

/// The record from which a parameter is made.
struct AudioParameterDescriptor
{
    bool defaultIsPlain = false; ///< Otherwise defaultValue is normalised.
    float defaultValue = 0.0f;
    juce::String id {};
    juce::String name {};
    juce::String unit {};
    int numSteps = 0;         ///< 0 for a continuous parameter, else one less than the number of states.
    bool inSnapshots = false; ///< Stored with the snapshots rather than in the main set.
    bool inState = false;     ///< Stored at all.
    std::function<void (AudioParameter&)> configure {}; ///< Installs mappings and the undo accessor; may be empty.
    juce::AudioProcessorParameter::Category category = juce::AudioProcessorParameter::genericParameter;
};

/// What AudioParameter::applyValue() is given, and whom it tells.
struct ApplyOptions
{
    bool notifyHost = false;      ///< Takes effect only inside a gesture: the user's, or the one of asGesture.
    bool notifyReceivers = false; ///< Emits valueChanged, if the value changed.
    bool valueIsPlain = false;
    bool asGesture = false; ///< Brackets the change with a host gesture, unless the user has one open.
    bool propagateToSlaves = true;
};

/// A plug-in parameter. The host and the state see its normalised value; the kernel, the widgets and the presets see
/// the plain one. The value is always finite, but is neither clamped nor quantised: that is left to its users.
///
/// An edit with a control is beginGesture(), beginUndoableChange(), any number of applyValue() calls,
/// endUndoableChange() and endGesture(), all on the message thread.
class AudioParameter : public juce::AudioProcessorParameter, public PluginStateDataSource, public Receiver
{
public:
    AudioParameter (PluginProcessorCommons* owningProcessor, const AudioParameterDescriptor& record, int position);

    /// The one way to set the value; a NaN or an infinity is refused. Any thread. It neither locks nor allocates, so
    /// a host that calls back from a notification can hold up neither itself nor the audio thread.
    void applyValue (float newValue, ApplyOptions options);

    void applyValue (float newValue,
                     bool notifyHost,
                     bool notifyReceivers,
                     bool valueIsPlain,
                     bool asGesture,
                     bool propagateToSlaves)
    {
        applyValue (newValue, { notifyHost, notifyReceivers, valueIsPlain, asGesture, propagateToSlaves });
    }

    /// The host's writes are ignored while a gesture is open. Gestures don't nest.
    void beginGesture();
    void endGesture();
    bool isGestureOpen() const noexcept { return gestureOpen; }

    /// An edit that ends elsewhere than it began becomes one undo step. Without getUndoRedo these do nothing.
    void beginUndoableChange();
    void endUndoableChange (float plainValue);
    void endUndoableChange() { endUndoableChange (getPlainValue()); }

    float getPlainValue() const { return toPlain (getValue()); }
    float plainToNormalised (float plain) const { return toNormalised (plain); }
    float normalisedToPlain (float normalised) const { return toPlain (normalised); }
    void getPlainRange (float& minimum, float& maximum) const;

    /// The normalised default, also under AAX.
    float getStoredDefault() const noexcept { return defaultValue; }

    /// Makes another parameter follow this one's values, gestures and undoable edits. No cycles; before audio runs.
    void addSlaveParameter (AudioParameter* slave);

    float getValue() const final { return value.load (std::memory_order_relaxed); }
    void setValue (float newValue) override;
    float getDefaultValue() const override;
    juce::String getName (int maximumStringLength) const override;
    juce::String getLabel() const override;
    int getNumSteps() const override;
    bool isDiscrete() const override { return numSteps > 0; }
    juce::String getText (float normalisedValue, int maximumStringLength) const override;
    float getValueForText (const juce::String& text) const override;
    Category getCategory() const override { return category; }

    /// Entries are matched by the parameter's index, and bring back its name, unit and steps as well.
    std::vector<ParameterSetEntry> getState (bool forSnapshot) override;
    void setState (PluginStateHandler& handler, bool fromSnapshot) override;

    /// Takes only the value of a state that is about to be restored, and tells nobody. Any thread.
    void anticipateState (const ParameterSet& mainSet, const ParameterSet& snapshot);

    /// What textToValue returns for a text that it leaves to the default reading.
    static constexpr float textNotHandled = -1.0f;

    const juce::String id;

    /// Replaced only by the descriptor's configure function. The mappings are called on the audio thread.
    std::function<float (float)> toPlain = std::identity();
    std::function<float (float)> toNormalised = std::identity();
    std::function<juce::String (float)> valueToText = [] (float) { return juce::String(); };
    std::function<float (juce::String)> textToValue = [] (const juce::String&) { return textNotHandled; };
    std::function<UndoRedo&()> getUndoRedo;

    /// The value signals are emitted on whichever thread sets the value, so connect to them before audio runs.
    Sender<int, float> valueChanged;  ///< Index and normalised value, after a change and after a restore.
    Sender<int, float> valueRestored; ///< The same, after a restore only.
    Sender<float, bool> valueApplied; ///< Normalised value and false ("not plain"), after every applyValue().
    Sender<> gestureBegan;
    Sender<> gestureEnded;

private:
    ParameterSet::Path getStatePath (const char* property) const;
    void restoreValue (const juce::String& text);

    PluginProcessorCommons* const owner;
    const int index;
    const bool inSnapshots, inState;
    const Category category;
    float defaultValue = 0.0f;

    std::atomic<float> value { 0.0f };
    std::atomic<bool> gestureOpen { false };
    std::optional<float> undoStartValue; ///< Set while an undoable edit is open.
    std::vector<AudioParameter*> slaves;

    /// A restore replaces these while the host may be reading them.
    mutable std::mutex textMutex;
    juce::String name, unit;
    std::atomic<int> numSteps;
};
} // namespace OV
