/*
 * Builds the bus records that a module reads through pointers, and the named layouts made of them.
 * Speaker names or a number of objects become channel records, which the private constructor packs
 * with their pointer table into one block. Copies of a Bus share that block, so the addresses
 * given to a module stay the same when lists of buses are copied or moved. Looking up a layout and
 * listing the names both go through makeLayouts(), so an error message names exactly what can be
 * found. describeLayout() instead derives its buses from a channel set.
 */
#include "tools/host/Buses.h"

#include "tools/host/Failure.h"

namespace StandIn
{
namespace
{
// Beds and composites all carry this ID, so within a layout only their name and position tell them
// apart.
constexpr std::uint32_t speakerBusId = 1;

// Both texts are cut to fit their fixed arrays. The mark depends on the name's first letters in
// capitals, so "LFE" and "LFE2" get 0, while "L" or "Object: Obj 1" gets -1.
DUZA::ChannelInfo makeChannel (const juce::String& name, const juce::String& description)
{
    DUZA::ChannelInfo channel {};
    name.copyToUTF8 (channel.name, sizeof (channel.name));
    description.copyToUTF8 (channel.description, sizeof (channel.description));
    channel.lfeMark = name.startsWith ("LFE") ? 0 : -1;
    return channel;
}

// The numeric names are channel totals, which a change to any bus must keep: 12 + 6 + 14 = 32, 12
// + 6 + 10 + 36 = 64 and 12 + 6 + 10 + 100 = 128.
std::vector<std::pair<juce::String, Buses>> makeLayouts()
{
    const auto bed = Bus::ofSpeakers ("Bed 7.1.4", "L R C LFE LSS RSS LRS RRS LTF RTF LTR RTR");
    const auto dialogue = Bus::ofSpeakers ("Composite Dialogue", "L R C LFE LS RS");
    const auto music = Bus::ofSpeakers ("Composite Music", "L R C LFE LSS RSS LRS RRS LTM RTM");

    return { { "stereo", { Bus::ofSpeakers ("Bed Stereo", "L R") } },
             { "5.1", { Bus::ofSpeakers ("Bed 5.1", "L R C LFE LS RS") } },
             { "7.1.4", { bed } },
             { "32", { bed, dialogue, Bus::ofObjects (14) } },
             { "64", { bed, dialogue, music, Bus::ofObjects (36) } },
             { "128", { bed, dialogue, music, Bus::ofObjects (100) } } };
}
} // namespace

Bus::Bus (std::uint32_t id, const juce::String& name, std::vector<DUZA::ChannelInfo> channels)
{
    // The records point into their own vectors, so the channels must be in their final place
    // before any address is taken, and neither vector may change afterwards.
    auto made = std::make_shared<Records>();
    made->channels = std::move (channels);

    for (const auto& channel : made->channels)
        made->pointers.push_back (&channel);

    made->info.id = id;
    made->info.numChannels = static_cast<std::int32_t> (made->channels.size());
    made->info.channels = made->pointers.data();

    // Stops one short of the array's size, which leaves the last element as it was initialised, to
    // end the text. Each character becomes one UTF-32 unit.
    for (int i = 0; i < std::min (name.length(), juce::numElementsInArray (made->info.name) - 1); ++i)
        made->info.name[i] = static_cast<char32_t> (name[i]);

    records = std::move (made);
}

Bus Bus::ofSpeakers (const juce::String& name, const juce::String& channelNames)
{
    std::vector<DUZA::ChannelInfo> channels;

    for (const auto& channelName : juce::StringArray::fromTokens (channelNames, false))
        channels.push_back (makeChannel (channelName, {}));

    return { speakerBusId, name, std::move (channels) };
}

Bus Bus::ofObjects (int numObjects)
{
    std::vector<DUZA::ChannelInfo> channels;

    for (int number = 1; number <= numObjects; ++number)
        channels.push_back (makeChannel ("Object: Obj " + juce::String (number), "Track " + juce::String (number)));

    return { DUZA::BusInfo::objectBusId, "Objects", std::move (channels) };
}

int countChannels (const Buses& buses)
{
    int count = 0;

    for (const auto& bus : buses)
        count += bus.getInfo().numChannels;

    return count;
}

Buses findLayout (const juce::String& name)
{
    // The layouts are built afresh for each call. The returned copy shares ownership of its
    // records, so they outlive the temporary list.
    for (const auto& [layoutName, buses] : makeLayouts())
        if (layoutName == name)
            return buses;

    throw Failure ("unknown layout '" + name + "'; there are " + getLayoutNames().joinIntoString (", "));
}

juce::StringArray getLayoutNames()
{
    juce::StringArray names;

    for (const auto& layout : makeLayouts())
        names.add (layout.first);

    return names;
}

// Speakers keep their order in the set and objects follow. A 5.1 set gives one bed of six, a set
// of four discrete channels gives four objects and no bed, and an empty set gives no buses. Names
// go to upper case because makeChannel() looks for "LFE" in capitals.
Buses describeLayout (const juce::AudioChannelSet& channels)
{
    juce::StringArray speakers;

    // The discrete types sort after all others.
    for (const auto type : channels.getChannelTypes())
        if (type < juce::AudioChannelSet::discreteChannel0)
            if (const auto name = juce::AudioChannelSet::getAbbreviatedChannelTypeName (type); name.isNotEmpty())
                speakers.add (name.toUpperCase());

    Buses buses;

    if (! speakers.isEmpty())
        buses.push_back (Bus::ofSpeakers ("Bed", speakers.joinIntoString (" ")));

    // Whatever did not get a speaker name is counted here, so the buses together have as many
    // channels as the set.
    if (speakers.size() < channels.size())
        buses.push_back (Bus::ofObjects (channels.size() - speakers.size()));

    return buses;
}
} // namespace StandIn
