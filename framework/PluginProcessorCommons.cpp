#include "framework/PluginProcessorCommons.h"

#include "framework/AudioKernelCommons.h"
#include "framework/AudioParameter.h"
#include "framework/StoredXml.h"

namespace OV
{
namespace
{
constexpr int timerIntervalMs = 100;
constexpr int ticksPerHostRefresh = 5;

/// Takes the placeholder round 0..1 without soon coming back to a value that it had.
constexpr float placeholderStep = 0.31415927f;
} // namespace

PluginProcessorCommons::PluginProcessorCommons (const BusesProperties& buses) : juce::AudioProcessor (buses) {}

PluginProcessorCommons::~PluginProcessorCommons() = default;

AudioParameter* PluginProcessorCommons::findParameter (const juce::String& id) const
{
    for (auto* candidate : getParameters())
        if (auto* parameter = dynamic_cast<AudioParameter*> (candidate); parameter != nullptr && parameter->id == id)
            return parameter;

    return nullptr;
}

void PluginProcessorCommons::setLatencySamples (int numSamples)
{
    latency = numSamples;
    handLatencyToHost();
}

void PluginProcessorCommons::handLatencyToHost()
{
    // One thread at a time tells the host, without a lock, since the host may call back. It goes round again for
    // changes that came in meanwhile. JUCE calls the host only when its own copy changes.
    if (unreportedLatencyChanges++ > 0)
        return;

    for (auto changes = 1; changes > 0; changes = (unreportedLatencyChanges -= changes))
        juce::AudioProcessor::setLatencySamples (latency);
}

void PluginProcessorCommons::updateTrackProperties (const TrackProperties& properties)
{
    const auto changed = properties.name != track.name || properties.colour != track.colour;
    track.name = properties.name.value_or (juce::String());
    track.colour = properties.colour.value_or (juce::Colour());

    if (changed)
        trackPropertiesChanged.emit();
}

void PluginProcessorCommons::startHousekeeping()
{
    tasks.postAfter (timerIntervalMs, [this] { timerCallback(); });
}

void PluginProcessorCommons::stopHousekeeping()
{
    tasks.close();
}

void PluginProcessorCommons::timerCallback()
{
    startHousekeeping();

    if (idleTimerTicks <= idleTicksUntilStopped && ++idleTimerTicks == idleTicksUntilStopped)
        audioRunningChanged.emit (false);

    handLatencyToHost();

    if (++timerTicks % ticksPerHostRefresh == 0 && hostRefreshPending.exchange (false))
        refreshHost();
}

void PluginProcessorCommons::refreshHost()
{
    updateHostDisplay (ChangeDetails()
                           .withLatencyChanged (true)
                           .withParameterInfoChanged (true)
                           .withProgramChanged (true)
                           .withNonParameterStateChanged (true));

    if (placeholderParameter == nullptr)
        return;

    const auto moved = placeholderParameter->getValue() + placeholderStep;
    placeholderParameter->beginChangeGesture();
    placeholderParameter->setValueNotifyingHost (moved > 1.0f ? moved - 1.0f : moved);
    placeholderParameter->endChangeGesture();
}

juce::String PluginProcessorCommons::getStateTag() const
{
    return getName().removeCharacters (" ") + "_pluginstate";
}

void PluginProcessorCommons::getStateInformation (juce::MemoryBlock& destination)
{
    if (const std::scoped_lock guard (stateMutex); ! pendingStates.empty())
    {
        copyXmlToBinary (*pendingStates.back(), destination);
        return;
    }

    juce::XmlElement state (getStateTag());
    stateHandler.toXml (state);
    copyXmlToBinary (state, destination);
}

void PluginProcessorCommons::setStateInformation (const void* data, int sizeInBytes)
{
    auto state = parseStoredChunk (data, sizeInBytes);

    if (state == nullptr || ! state->getTagName().equalsIgnoreCase (getStateTag()))
        return;

    // The sets are found by their positions, which stray text would shift.
    state->deleteAllTextElements();

    if (state->getNumChildElements() == 0)
        return;

    const auto onMessageThread = juce::MessageManager::existsAndIsCurrentThread();

    {
        const std::scoped_lock guard (stateMutex);

        if (! onMessageThread)
            anticipateState (*state);

        pendingStates.push_back (std::move (state));
    }

    if (onMessageThread)
        applyPendingStates();
    else
        tasks.post ([this] { applyPendingStates(); });
}

/// A host reads the parameters as soon as it has set a state, and may send what it read straight back. Finding the old
/// values there would undo the restore.
void PluginProcessorCommons::anticipateState (const juce::XmlElement& state)
{
    ParameterSet mainSet, firstSnapshot;
    mainSet.readFromXml (state, 0);
    firstSnapshot.readFromXml (state, 1);

    for (auto* candidate : getParameters())
        if (auto* parameter = dynamic_cast<AudioParameter*> (candidate))
            parameter->anticipateState (mainSet, firstSnapshot);
}

void PluginProcessorCommons::applyPendingStates()
{
    // A state that the host sets from inside a restore waits its turn in the loop below.
    if (applyingStates)
        return;

    const juce::ScopedValueSetter applying (applyingStates, true);
    std::unique_lock guard (stateMutex);

    while (! pendingStates.empty())
    {
        const auto& state = *pendingStates.front();
        guard.unlock();
        applyState (state);
        guard.lock();
        pendingStates.pop_front();
    }
}

void PluginProcessorCommons::applyState (const juce::XmlElement& state)
{
    stateAboutToBeRestored.emit();
    stateHandler.restoreFromXml (state);
}
} // namespace OV
