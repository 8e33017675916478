/*
 * Builds one instance of the plug-in and keeps its name, its link group and its list of LFE
 * channels. The name and the group live in `instanceInfo`, which other instances can reach through
 * the shared link manager, so the accessors here take that manager's lock. The LFE list follows
 * the bus layout and is replaced under the kernel's lock instead. `linkManager` may be used only
 * between the joining in the constructor and the leaving in the destructor.
 */
#include "product/QPPluginProcessor.h"

#include "platform/DuzaInterface.h"
#include "product/QPParamLinkManager.h"
#include "product/QPPluginParameterList.h"

namespace
{
// Written by `getState` and looked up by `setState`; with another key, the names in saved projects
// would no longer be found.
constexpr auto instanceNameKey = "InstanceName";

bool hasNamedChannel (const juce::AudioChannelSet& layout)
{
    return std::ranges::any_of (layout.getChannelTypes(),
                                [] (auto type) { return type < juce::AudioChannelSet::discreteChannel0; });
}

bool hasChannel (const juce::AudioChannelSet& layout, juce::AudioChannelSet::ChannelType type)
{
    return layout.getChannelIndexForType (type) >= 0;
}

/// What a plug-in format can describe to its host.
bool canDescribe (juce::AudioProcessor::WrapperType format, const juce::AudioChannelSet& layout)
{
    if (format == juce::AudioProcessor::wrapperType_AAX)
        return hasNamedChannel (layout);

    if (format == juce::AudioProcessor::wrapperType_AudioUnit)
        return hasNamedChannel (layout) || hasChannel (layout, juce::AudioChannelSet::discreteChannel0);

    return true;
}
} // namespace

QPPluginProcessor::QPPluginProcessor() : QPPluginProcessor (false, false, false) {}

QPPluginProcessor::QPPluginProcessor (bool isHostedAsModule, bool hasModuleHostOption, bool hasAlwaysOffOption)
    : QPKernelOwner (isHostedAsModule, hasModuleHostOption),
      PluginProcessorBase (*this,
                           BusesProperties()
                               .withInput ("Input", juce::AudioChannelSet::stereo())
                               .withInput ("SideChain", juce::AudioChannelSet::stereo())
                               .withOutput ("Output", juce::AudioChannelSet::stereo())),
      OV::PluginStateDataSource (getStateHandler()),
      alwaysOffOption (hasAlwaysOffOption),
      naming ({ .isGenericLive = hostType.type == juce::PluginHostType::AbletonLiveGeneric,
                .isAax = wrapperType == wrapperType_AAX })
{
    // `module` is still null here, so for a module the first list is empty and `moduleLfeEntry` is
    // -1.
    rebuildLfeChannelList();
    layoutChanged.connect (this, [this] { rebuildLfeChannelList(); });

    // The handler ends in `setInstanceName`, which uses `linkManager`, so this signal must not be
    // emitted before `join` below.
    trackPropertiesChanged.connect (this,
                                    [this]
                                    {
                                        if (const auto name = naming.followTrack (getTrackName()))
                                            setInstanceName (*name);
                                    });

    getStateHandler().addSnapshot();
    getKernel().initialise();

    // Other instances' threads can reach this one from here on, so it joins only once it is complete.
    linkManager = &QPParamLinkManager::join (instanceInfo);
    startHousekeeping();
}

QPPluginProcessor::~QPPluginProcessor()
{
    // Comes first, because `leave` destroys the manager when the last instance goes, and
    // `linkManager` must not be used after that.
    stopHousekeeping();
    QPParamLinkManager::leave (instanceInfo);
}

OV::UndoRedo& QPPluginProcessor::getUndoRedo()
{
    return undoHistories[(size_t) getStateHandler().getCurrentSnapshot()];
}

juce::String QPPluginProcessor::getInstanceName() const
{
    const std::scoped_lock lock (linkManager->lock);
    return instanceInfo.instanceName;
}

void QPPluginProcessor::setInstanceName (const juce::String& name)
{
    // Names from the track and from a restored state pass through here too, so `naming` hears of
    // those as well. It is told before the lock is taken.
    naming.nameWasSet();
    const std::scoped_lock lock (linkManager->lock);
    instanceInfo.instanceName = name;
}

std::vector<OV::ParameterSetEntry> QPPluginProcessor::getState (bool forSnapshot)
{
    if (forSnapshot)
        return {};

    return { { instanceNameKey, {}, getInstanceName() } };
}

void QPPluginProcessor::setState (OV::PluginStateHandler& handler, bool fromSnapshot)
{
    if (fromSnapshot)
        return;

    // A state without the key keeps the present name, and so does one for which `naming` returns
    // nothing.
    if (const auto stored = handler.find (fromSnapshot, instanceNameKey); stored.found)
        if (const auto name = naming.restore (stored.value))
            setInstanceName (*name);
}

QPKernelOwner::GroupMembership QPPluginProcessor::getGroupMembership() const
{
    // One lock covers both reads, so the name and the group belong together.
    const std::scoped_lock lock (linkManager->lock);
    return { instanceInfo.groupName, instanceInfo.getGroup() };
}

void QPPluginProcessor::restoreGroupMembership (const juce::String& name,
                                                const std::function<void (QPLinkGroup&)>& setFlags)
{
    linkManager->restoreInstanceGroup (instanceInfo, name, setFlags);
}

void QPPluginProcessor::rebuildLfeChannelList()
{
    auto found = hostedAsModule ? findLfeChannelsOfModule() : findLfeChannelsOfLayout();

    if (hostedAsModule)
        moduleLfeEntry = found.empty() ? -1 : 0;

    // Resizing, replacing and publishing happen under one lock, so that no other holder of it
    // meets the buffers of one layout with the list of another.
    const std::scoped_lock lock (*getKernel().getLock());
    getKernel().resizeInputBuffers();
    lfeChannels = std::move (found);
    getKernel().publishLfeChannels();
}

std::vector<QPKernelOwner::LfeEntry> QPPluginProcessor::findLfeChannelsOfLayout() const
{
    const auto layout = getChannelLayoutOfBus (/* isInput */ true, 0);
    std::vector<LfeEntry> found;

    // LFE comes before LFE2 wherever they stand in the layout. In 5.1 the result is one entry with
    // index 3.
    for (const auto type : { juce::AudioChannelSet::LFE, juce::AudioChannelSet::LFE2 })
        if (hasChannel (layout, type))
            found.push_back ({ .index = layout.getChannelIndexForType (type) });

    return found;
}

std::vector<QPKernelOwner::LfeEntry> QPPluginProcessor::findLfeChannelsOfModule() const
{
    std::vector<LfeEntry> found;
    auto position = 0;

    for (auto busIndex = 0; module != nullptr && busIndex < module->getNumInputBuses(); ++busIndex)
    {
        const auto& bus = *module->getInputBusInfo (busIndex);

        // `position` runs on across the buses: after a bus of two channels, a mark on the fourth
        // channel of the next gives index 2 + 3 = 5.
        for (auto channel = 0; channel < bus.numChannels; ++channel, ++position)
            if (bus.channels[channel]->lfeMark >= 0)
                found.push_back ({ .index = position });
    }

    return found;
}

bool QPPluginProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto input = layout.getMainInputChannelSet();
    const auto output = layout.getMainOutputChannelSet();
    const auto numSideChainChannels = layout.getNumChannels (/* isInput */ true, 1);

    // The main buses need at least one channel and must match speaker for speaker. The side chain
    // may have none, and only its size is checked.
    return input.getSpeakerArrangementAsString() == output.getSpeakerArrangementAsString() && input.size() > 0
           && std::max ({ input.size(), output.size(), numSideChainChannels }) <= QP::maxChannels
           && canDescribe (wrapperType, input) && canDescribe (wrapperType, output);
}
