#pragma once

#include "framework/Signals.h"
#include "product/QPInstanceInfo.h"

#include <vector>

/// The instances of this binary in this process, and the groups in which they share values.
/// Audio threads never come here: each reaches its group through its own `QPLinkMember`.
class QPParamLinkManager : public OV::Receiver
{
public:
    using Group = QPLinkGroup;
    using LinkEntry = QPLinkEntry;

    /// Null while no processor exists.
    static inline std::atomic<QPParamLinkManager*> sharedInstance { nullptr };

    /// Adds the instance to the shared manager, which the first instance creates. Any thread but the audio thread.
    static QPParamLinkManager& join (QPInstanceInfo&);

    /// Removes the instance from the shared manager, which goes, with its groups, when the last instance leaves.
    static void leave (QPInstanceInfo&);

    /// Position in `instances`, or -1. Takes no lock.
    int findInstance (juce::uint32 id) const;

    /// Position in `groups` of the group with exactly this name, or -1. Takes no lock.
    int findGroup (const juce::String& name) const;

    /// Returns the group of that name, appending it if there is none; an empty name makes a new group named
    /// "Group n". Pass false for `lockManager` when holding `lock`. Emits nothing.
    Group& addGroup (const juce::String& name, bool lockManager);

    /// Its members end in no group, and later groups move down by one. Emits `changed`.
    void removeGroup (int index);

    /// The members stay. False, with nothing changed, for an empty name or another group's. Emits nothing.
    bool renameGroup (int index, const juce::String& newName);

    /// An empty name leaves the group and emits nothing. Any other emits `changed`; when no group has it, the
    /// instance ends in none.
    void setInstanceGroup (QPInstanceInfo&, const juce::String& groupName);

    /// The same by position in `groups`; -1 leaves the group. Does nothing if the instance has gone meanwhile.
    void setInstanceGroupByIndex (juce::uint32 instanceId, int groupIndex);

    /// For a restored state: joins the named group, created if need be, after `setFlags` has seen it. An empty name
    /// leaves the group. Emits nothing.
    void
    restoreInstanceGroup (QPInstanceInfo&, const juce::String& groupName, const std::function<void (Group&)>& setFlags);

    /// Emitted on the message thread, without `lock`, after the membership or the list of groups changed.
    OV::Sender<> changed;

    /// Guards both lists, the groups' names and the instances' records. Hosts may create, save and destroy instances
    /// on threads of their own, so hold it to read those; the operations above take it themselves. Never take a
    /// kernel's or a group's lock under it.
    mutable std::mutex lock;

    /// In the order in which they joined.
    std::vector<QPInstanceInfo*> instances;

    /// In the order of creation. A `std::weak_ptr` to one tells later whether an index still means that group.
    std::vector<std::shared_ptr<Group>> groups;

private:
    QPParamLinkManager();

    void addInstance (QPInstanceInfo&);
    void removeInstance (juce::uint32 id);
    void resolveGroupIndices();

    /// With `lock` held: the instance ends in the group of that name, or in none when there is none.
    void assignGroup (QPInstanceInfo&, const juce::String& groupName);

    juce::String makeGroupName() const;

    juce::uint32 nextInstanceId = 0;
};
