#pragma once

#include "kernel/QPLinkMember.h"

class QPPluginProcessor;

/// An instance's record in the link manager, whose lock guards the names and the index.
struct QPInstanceInfo : QPLinkMember
{
    explicit QPInstanceInfo (QPPluginProcessor& owner) : processor (&owner) {}

    /// Given by the manager, which never uses one twice.
    juce::uint32 id = 0;

    QPPluginProcessor* const processor;

    /// Changed through `QPPluginProcessor::setInstanceName`.
    juce::String instanceName;

    /// Empty and -1 when in no group. Changed through the manager.
    juce::String groupName;
    int groupIndex = -1;
};
