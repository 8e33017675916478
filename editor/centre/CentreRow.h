#pragma once

#include "editor/patterns/Row.h"

// The sections of the centre row, from left to right.
namespace QPLayout
{
void addInputSection (const Row&);
void addDynamicsSection (const Row&);
void addTransferDisplay (const Row&);
void addMainFilterSection (const Row&);
void addMidSideSection (const Row&);
void addLfeSection (const Row&);
void addMakeupSection (const Row&);
void addGainLimitSection (const Row&);
void addOutputSection (const Row&);

/// What the buses and the input selection allow. The mid/side and the LFE controls share one place and go by this.
struct ChannelFeatures
{
    /// Takes the kernel's lock.
    explicit ChannelFeatures (const Row&);

    bool stereo;  ///< The main input is.
    bool midSide; ///< So is what feeds the detectors.
    int numLfes;  ///< In the main input.
    bool twoLfes; ///< Each has a knob of its own, which is never so in the module.
    bool lfeProcessed, secondLfeProcessed;
};

/// With the kernel's lock held: the entry of the module's LFE list that the editor shows, or null.
QPKernelOwner::LfeEntry* getChosenLfe (const Row&);

/// Where the two knobs of either section stand.
inline constexpr juce::Point<int> leftLevelKnob { 595, 145 }, rightLevelKnob { 665, 145 };
} // namespace QPLayout
