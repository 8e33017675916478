#pragma once

#include <juce_core/juce_core.h>

#include <vector>

class QPPluginProcessor;

namespace QPSelector
{
/// What the selector calls a channel.
struct ChannelLabel
{
    std::vector<juce::String> shortLines; ///< On its button.
    std::vector<juce::String> longLines;  ///< In its help bubble.
};

enum class InputBus
{
    main,
    sideChain
};

/// One label for each channel of the bus, in the kernel's order; none if the bus does not exist. In the host module
/// they come from the host's bus records, and from the layout where those do not reach. Message thread.
std::vector<ChannelLabel> labelChannels (const QPPluginProcessor&, InputBus);
} // namespace QPSelector
