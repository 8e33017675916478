#pragma once

#include "kernel/QPLinkGroup.h"

#include <memory>

/// An instance's tie to its link group, as the audio thread needs it: the group cannot go away under a chunk that is
/// using it, and the chunk never waits for the thread that moves the instance.
class QPLinkMember
{
public:
    /// One value for each link entry; `QPLinkEntry::noValue` where there is none.
    using Values = std::array<float, QPLinkGroup::numEntries>;

    QPLinkMember();

    /// Null when in no group. Only with the link manager's lock held.
    const std::shared_ptr<QPLinkGroup>& getGroup() const { return group; }

    /// Only with the link manager's lock held. Waits for a `synchronise` that is running.
    void setGroup (std::shared_ptr<QPLinkGroup>);

    /// Hands the group every linked value that this member has changed since the last call, and fills `queuedValues`
    /// with those that it must adopt. False, with nothing done, when in no group or just changing groups.
    /// Audio thread; allocates nothing.
    bool synchronise (QPAudioKernel&, Values& queuedValues);

private:
    std::mutex membershipLock;
    std::shared_ptr<QPLinkGroup> group;

    /// The group's values at the last synchronisation. They survive a change of group.
    Values lastValues;
};
