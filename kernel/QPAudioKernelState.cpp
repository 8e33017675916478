/*
 * Saves and restores what the kernel keeps beside its parameters, in two sets. The main set
 * carries the routing and the link-group membership; a snapshot carries the topology, the
 * detectors' times and the preset name. Restoring the routing collects and limits the values first
 * and takes the render lock just to copy them in. Either kind of restore ends with an update of
 * the latency, on which the detectors' times bear.
 */
#include "framework/PluginStateHandler.h"
#include "kernel/QPAudioKernel.h"

namespace
{
namespace Key
{
// The main set.
constexpr auto externalSideChain = "ExtSC";
constexpr auto inputSelectorLinked = "InputSelectorLinked";
constexpr auto groupName = "InstanceGroup";
constexpr auto entryLinked = "grpParam";
constexpr auto inputSelected = "m_inputSelected";
constexpr auto scInputSelected = "m_scInputSelected";
constexpr auto scInputGain = "m_scInputGain";

// Each snapshot; the three of a detector end in its number.
constexpr auto topology = "Topology";
constexpr auto rmsTime = "rms";
constexpr auto linkRmsLookAhead = "lrms";
constexpr auto lookAheadTime = "lookAhead";
constexpr auto presetName = "PRESETNAME";

juce::Identifier ofDetector (const char* key, size_t detector)
{
    // Detectors count from 0 in the code but from 1 in the saved keys, so detector 0 has `rms1`.
    return key + juce::String (detector + 1);
}
} // namespace Key

OV::ParameterSet::Path pathOf (size_t index)
{
    // Values of one kind share a key and differ by this path, such as 3 for the fourth channel.
    return { juce::String (index) };
}

juce::String switchText (bool isOn)
{
    return isOn ? "1" : "0";
}

juce::String realText (float value)
{
    return juce::String (value);
}

/// A missing entry is off.
bool readSwitch (const OV::ParameterSet::FindResult& entry)
{
    return entry.value.getLargeIntValue() != 0;
}

/// A missing entry is 0.
float readReal (const OV::ParameterSet::FindResult& entry)
{
    return (float) entry.value.getDoubleValue();
}
} // namespace

// A save takes no render lock: the host may ask for one from inside a notification, and must not hold up the audio.
std::vector<OV::ParameterSetEntry> QPAudioKernel::getState (bool forSnapshot)
{
    return forSnapshot ? getSnapshotState() : getMainState();
}

void QPAudioKernel::setState (OV::PluginStateHandler& handler, bool fromSnapshot)
{
    if (fromSnapshot)
    {
        restoreSnapshot (handler);
    }
    else
    {
        restoreLinkGroup (handler);
        restoreRouting (handler);
    }

    updateLatency (/* notify */ false);
}

std::vector<OV::ParameterSetEntry> QPAudioKernel::getMainState() const
{
    const auto [groupName, group] = product.getGroupMembership();

    std::vector<OV::ParameterSetEntry> entries { { Key::externalSideChain, {}, switchText (externalSideChain) },
                                                 { Key::inputSelectorLinked, {}, switchText (inputSelectorLinked) },
                                                 { Key::groupName, {}, groupName } };

    if (group != nullptr)
        for (size_t i = 0; i < group->entries.size(); ++i)
            entries.push_back ({ Key::entryLinked, pathOf (i), switchText (group->entries[i].linked) });

    // Goes over the whole arrays rather than the channels in use, so settings of channels outside
    // the present layout are saved too.
    for (size_t channel = 0; channel < inputSelected.size(); ++channel)
    {
        entries.push_back ({ Key::inputSelected, pathOf (channel), switchText (inputSelected[channel]) });
        entries.push_back ({ Key::scInputSelected, pathOf (channel), switchText (scInputSelected[channel]) });
        entries.push_back ({ Key::scInputGain, pathOf (channel), realText (scInputGain[channel]) });
    }

    return entries;
}

void QPAudioKernel::restoreLinkGroup (const OV::PluginStateHandler& handler)
{
    const auto name = handler.find (/* fromSnapshot */ false, Key::groupName);

    // A state without this entry leaves the membership as it is, unlike an empty name, which ends
    // it.
    if (! name.found)
        return;

    std::array<OV::ParameterSet::FindResult, QPLinkGroup::numEntries> flags;

    // Looked up beforehand, so that the callback has only to copy. A flag that was not found
    // leaves the group's own setting alone.
    for (size_t i = 0; i < flags.size(); ++i)
        flags[i] = handler.find (/* fromSnapshot */ false, Key::entryLinked, pathOf (i));

    product.restoreGroupMembership (name.value,
                                    [&flags] (QPLinkGroup& group)
                                    {
                                        for (size_t i = 0; i < flags.size(); ++i)
                                            if (flags[i].found)
                                                group.entries[i].linked = readSwitch (flags[i]);
                                    });
}

void QPAudioKernel::restoreRouting (const OV::PluginStateHandler& handler)
{
    const auto find = [&handler] (const char* key, const OV::ParameterSet::Path& path = {})
    { return handler.find (/* fromSnapshot */ false, key, path); };

    const auto selectorLinked = find (Key::inputSelectorLinked);

    // This entry stands for the whole routing: without it nothing is touched, instead of being
    // read as all off with gains of 0.
    if (! selectorLinked.found)
        return;

    // The searches take far longer than the audio thread may wait, so they come before the lock.
    const auto isExternal = readSwitch (find (Key::externalSideChain));
    PerChannel<bool> processed {}, detected {};
    PerChannel<float> gains {};

    for (size_t channel = 0; channel < gains.size(); ++channel)
    {
        const auto gain = readReal (find (Key::scInputGain, pathOf (channel)));
        // Clamping alone could let a NaN through, so a gain that is not finite is replaced by the
        // present one. A negative gain becomes 0, one above the mixer's maximum becomes that
        // maximum, and a missing one reads as 0.
        gains[channel] =
            std::isfinite (gain) ? std::clamp (gain, 0.0f, gainFromDb (maxMixerGainDb)) : scInputGain[channel].load();
        processed[channel] = readSwitch (find (Key::inputSelected, pathOf (channel)));
        detected[channel] = readSwitch (find (Key::scInputSelected, pathOf (channel)));
    }

    // Held over all the copies, so that a chunk sees either the old routing or the new one. The
    // LFE list is guarded by the same lock and has to be published inside it.
    const std::scoped_lock lock (renderLock);
    externalSideChain = isExternal;
    inputSelectorLinked = readSwitch (selectorLinked);
    std::ranges::copy (processed, inputSelected.begin());
    std::ranges::copy (detected, scInputSelected.begin());
    std::ranges::copy (gains, scInputGain.begin());
    publishLfeChannels();
}

std::vector<OV::ParameterSetEntry> QPAudioKernel::getSnapshotState() const
{
    std::vector<OV::ParameterSetEntry> entries { { Key::topology, {}, juce::String (topology.load()) } };

    for (size_t d = 0; d < detectorTimes.size(); ++d)
    {
        const auto& times = detectorTimes[d];
        entries.push_back ({ Key::ofDetector (Key::rmsTime, d), {}, realText (times.rmsTime) });
        entries.push_back ({ Key::ofDetector (Key::linkRmsLookAhead, d), {}, switchText (times.linkRmsLookAhead) });
        // Saved even while the RMS time stands in for it, so that the look-ahead's own time is
        // there again once the link is switched off.
        entries.push_back ({ Key::ofDetector (Key::lookAheadTime, d), {}, realText (times.lookAheadTime) });
    }

    if (presetHandler != nullptr)
        entries.push_back ({ Key::presetName, {}, presetHandler->getPresetName() });

    return entries;
}

void QPAudioKernel::restoreSnapshot (const OV::PluginStateHandler& handler)
{
    const auto find = [&handler] (const juce::Identifier& key) { return handler.find (/* fromSnapshot */ true, key); };

    setTopology (find (Key::topology).value.getIntValue(), restoredFadeMs);

    for (size_t d = 0; d < detectorTimes.size(); ++d)
    {
        auto& times = detectorTimes[d];
        // A stored 250 becomes 100, and a value that is not finite leaves the old time in place. A
        // missing entry, however, reads as 0 and sets the time to 0.
        DetectorTimes::restore (times.rmsTime, readReal (find (Key::ofDetector (Key::rmsTime, d))));
        DetectorTimes::restore (times.lookAheadTime, readReal (find (Key::ofDetector (Key::lookAheadTime, d))));
        times.linkRmsLookAhead = readSwitch (find (Key::ofDetector (Key::linkRmsLookAhead, d)));
    }

    // The present name stays when the snapshot has none.
    if (const auto name = find (Key::presetName); name.found && presetHandler != nullptr)
        presetHandler->setPresetName (name.value);
}
