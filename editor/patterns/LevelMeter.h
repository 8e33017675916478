#pragma once

#include "editor/patterns/Row.h"

namespace QPLayout
{
/// A bar for each channel, in a viewport (see MeterGeometry). A right click expands it to labelled columns; any click
/// clears its over markers. It lays itself out again whenever its channels or `expanded` change.
struct LevelMeter
{
    /// Of the meter; the elements around it are "viewport_" + name, "button_" + name and "group_" + name + "_labels".
    juce::String name {};
    juce::Point<int> position {}; ///< Of the viewport.
    juce::String title {};        ///< The first line of the help bubble.
    bool* expanded = nullptr;     ///< In the processor, so that it outlives the editor.

    std::function<int()> numChannels {};
    std::function<QP::MeterRecord (int channel)> readPeak {};

    /// Asked for when the labels are made.
    std::function<juce::StringArray()> channelNames {};

    juce::String plateName {};     ///< Empty for a meter on a plate that is not its own.
    juce::String thresholdName {}; ///< Of the lines over the first row, with "2" for the second; empty for none.
};

void addLevelMeter (const Row&, const LevelMeter&);

/// A meter's short name for each channel, in the kernel's order, which for the side chain is the host's.
juce::StringArray getChannelNames (const juce::AudioChannelSet&, bool isSideChain = false);

/// The height of a bar: 0 at the bottom of the range, 1 at full scale. A peak that was read before counts as silence.
float toBarHeight (QP::MeterRecord linearPeak);
} // namespace QPLayout
