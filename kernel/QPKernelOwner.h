#pragma once

#include "kernel/QPLinkMember.h"

#include <vector>

/// What the kernel needs of the product processor beyond the framework's processor base.
class QPKernelOwner
{
public:
    struct LfeEntry
    {
        /// The channel's position in the main input.
        int index = 0;

        /// Takes the place of the LFE level parameters while `moduleHostOption` is set.
        float levelDb = 0.0f;
    };

    struct GroupMembership
    {
        juce::String name;
        std::shared_ptr<const QPLinkGroup> group;
    };

    virtual ~QPKernelOwner() = default;

    /// Any thread; takes no lock.
    virtual QPLinkMember& getLinkMember() = 0;

    /// An empty name and no group when the instance is in none. Not on the audio thread.
    virtual GroupMembership getGroupMembership() const = 0;

    /// Moves the instance into the group of that name, which is created if need be; an empty name leaves the group.
    /// `setFlags` is called with the group before the instance joins it. Not on the audio thread.
    virtual void restoreGroupMembership (const juce::String& name,
                                         const std::function<void (QPLinkGroup&)>& setFlags) = 0;

    /// The instance runs inside the host module, whose host describes the buses.
    const bool hostedAsModule;

    /// The module host's creation flag: the latency is fixed at 0.1 s and each LFE channel has a level of its own.
    const bool moduleHostOption;

    /// The detector, 1 to 3, whose time controls the editor shows. Goes back to 1 with the single-detector topology.
    std::atomic<int> selectedDetector { 1 };

    /// LFE first, then LFE2; in the module every LFE channel of every bus. Guarded by the kernel's lock.
    std::vector<LfeEntry> lfeChannels;

protected:
    QPKernelOwner (bool isHostedAsModule, bool hasModuleHostOption)
        : hostedAsModule (isHostedAsModule), moduleHostOption (hasModuleHostOption)
    {
    }
};
