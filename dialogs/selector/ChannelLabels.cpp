/*
 * Works out what to call each input channel of the main bus or the side chain. labelChannels()
 * first names all channels from the channel layout, so none is left without a label. If there is a
 * host module, it then replaces the labels that the host's bus records cover. labelHostBus()
 * consumes the labels from the front: it takes the share of one bus and returns the rest for the
 * next.
 */
#include "dialogs/selector/ChannelLabels.h"

#include "framework/ChannelNames.h"
#include "platform/DuzaInterface.h"
#include "product/QPPluginProcessor.h"

namespace QPSelector
{
namespace
{
// In characters. They apply to the host's names; those from the layout are used as they come.
constexpr int maxShortLength = 10, maxLongLength = 30;

/// The module host's abbreviations for the channels of a bed or a composite.
constexpr std::pair<const char*, const char*> speakerNames[] {
    { "L", "Left" },
    { "R", "Right" },
    { "C", "Center" },
    { "LFE", "Low Frequency Effects" },
    { "LW", "Left Wide" },
    { "RW", "Right Wide" },
    { "LSS", "Left Side Surround" },
    { "RSS", "Right Side Surround" },
    { "LRS", "Left Rear Surround" },
    { "RRS", "Right Rear Surround" },
    { "LTF", "Left Top Front" },
    { "RTF", "Right Top Front" },
    { "LTM", "Left Top Mid" },
    { "RTM", "Right Top Mid" },
    { "LTR", "Left Top Rear" },
    { "RTR", "Right Top Rear" },
    { "LS", "Left Surround" },
    { "RS", "Right Surround" },
};

// The match is exact and minds the case: "LTF" becomes "Left Top Front", while a name not in the
// table comes back unchanged.
juce::String spellOutSpeaker (const juce::String& name)
{
    for (const auto& [abbreviation, fullName] : speakerNames)
        if (name == abbreviation)
            return fullName;

    return name;
}

std::vector<ChannelLabel> labelLayout (const juce::AudioChannelSet& layout, InputBus bus)
{
    // The side chain reaches the kernel in the host's order.
    const auto isItu = bus == InputBus::main && QPPluginProcessor::isItuLayout (layout);
    // Sized in advance because the ITU order fills it out of sequence. The index function must
    // give each channel a place of its own, or a label would stay empty.
    std::vector<ChannelLabel> labels ((size_t) layout.size());

    for (int channel = 0; channel < layout.size(); ++channel)
    {
        auto shortName = juce::AudioChannelSet::getAbbreviatedChannelTypeName (layout.getTypeOfChannel (channel));
        OV::toShortChannelName (shortName);

        // The helpers rewrite their argument in place, so the long name starts as a copy of the
        // short one.
        auto longName = shortName;
        OV::toLongChannelName (longName);

        const auto index = isItu ? QPPluginProcessor::getItuChannelIndex (channel, layout) : channel;
        labels[(size_t) index] = { { shortName }, { longName } };
    }

    return labels;
}

ChannelLabel labelHostChannel (const juce::String& busName, const DUZA::ChannelInfo& channel)
{
    auto name = DUZA::toString (channel.name);

    // "Channel: LTF" becomes "LTF". The prefix goes before the name is cut, so that it does not
    // use up the permitted length.
    if (name.contains ("Channel: ") || name.contains ("Object: "))
        name = name.fromFirstOccurrenceOf (": ", /*includeSubString*/ false, /*ignoreCase*/ false);

    name = name.substring (0, maxLongLength);

    // Abbreviations are spelled out for beds and composites only. An object that happens to be
    // called "L" keeps its name.
    const auto isSpeaker = busName.contains ("Bed") || busName.contains ("Composite");
    ChannelLabel label { { busName.substring (0, maxShortLength), name.substring (0, maxShortLength) },
                         { busName, isSpeaker ? spellOutSpeaker (name) : name } };

    if (const auto description = DUZA::toString (channel.description); description.isNotEmpty())
        label.longLines.push_back (description.substring (0, maxLongLength));

    return label;
}

/// Relabels the first `numChannels`, as far as the record has them, and returns the labels after those.
std::span<ChannelLabel> labelHostBus (std::span<ChannelLabel> labels, int numChannels, const DUZA::BusInfo* bus)
{
    // A bus may claim more channels than there are labels left: with 4 left and a bus of 6, count
    // is 4 and the returned rest is empty.
    const auto count = std::clamp (numChannels, 0, (int) labels.size());

    // Without a record the layout's names stay, but the channels still count as used, so the next
    // bus starts at the right label.
    if (bus != nullptr)
        for (int channel = 0; channel < std::min (count, bus->numChannels); ++channel)
            labels[(size_t) channel] = labelHostChannel (DUZA::toString (bus->name), *bus->channels[channel]);

    return labels.subspan ((size_t) count);
}
} // namespace

std::vector<ChannelLabel> labelChannels (const QPPluginProcessor& processor, InputBus bus)
{
    const auto layout = processor.getChannelLayoutOfBus (/*isInput*/ true, bus == InputBus::main ? 0 : 1);
    auto labels = labelLayout (layout, bus);
    auto* host = processor.module;

    if (host == nullptr)
        return labels;

    if (bus == InputBus::main)
    {
        const auto& buses = processor.inputBusNames;
        std::span remaining (labels);

        // An index must mean the same bus in both lists, and the shorter one ends the loop.
        for (int index = 0; index < std::min ((int) buses.size(), host->getNumInputBuses()); ++index)
            remaining = labelHostBus (remaining, buses[(size_t) index].channelCount, host->getInputBusInfo (index));
    }
    else if (host->getNumSideChainBuses() > 0)
    {
        labelHostBus (labels, processor.sideChainBusName.channelCount, host->getSideChainBusInfo (0));
    }

    return labels;
}
} // namespace QPSelector
