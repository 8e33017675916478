#pragma once

#include "platform/DuzaInterface.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace StandIn
{
/// The host's records of one bus.
class Bus
{
public:
    /// A bed or a composite, from its channels' names with spaces between them. "LFE" and "LFE2" get their marks.
    static Bus ofSpeakers (const juce::String& name, const juce::String& channelNames);

    static Bus ofObjects (int numObjects);

    const DUZA::BusInfo& getInfo() const noexcept { return records->info; }

private:
    struct Records
    {
        DUZA::BusInfo info {};
        std::vector<DUZA::ChannelInfo> channels;
        std::vector<const DUZA::ChannelInfo*> pointers;
    };

    Bus (std::uint32_t id, const juce::String& name, std::vector<DUZA::ChannelInfo> channels);

    std::shared_ptr<const Records> records;
};

using Buses = std::vector<Bus>;

int countChannels (const Buses& buses);

/// One of the layouts that getLayoutNames() lists; throws a Failure for any other name.
Buses findLayout (const juce::String& name);
juce::StringArray getLayoutNames();

/// A bed for the loudspeakers of a file, and objects for its other channels.
Buses describeLayout (const juce::AudioChannelSet& channels);
} // namespace StandIn
