#pragma once

#include "product/QPParamLinkManager.h"

namespace QPLayout
{
/// The instance that the link editor works on, and what the link manager knows of it. Hosts create, restore and destroy
/// instances without notice, so every answer is a copy made under the manager's lock. Message thread.
class LinkSelection
{
public:
    struct Instance
    {
        juce::uint32 id;
        juce::String name;
    };

    /// Starts with the owner selected.
    explicit LinkSelection (QPPluginProcessor& owner);

    void select (juce::uint32 instanceId) { selectedId = instanceId; }

    /// The owner's, once the selected instance has gone.
    juce::uint32 getInstanceId() const;

    /// -1 and null when the instance is in no group.
    int getGroupIndex() const;
    std::shared_ptr<QPLinkGroup> getGroup() const;

    /// Moves the instance to the group at that position, or with -1 out of its group.
    void joinGroup (int groupIndex);

    /// Of the instance's group, itself included; none when it is in no group.
    std::vector<juce::String> getMemberNames() const;

    /// All of the process, in the manager's order.
    std::vector<Instance> listInstances() const;
    std::vector<juce::String> listGroupNames() const;

private:
    /// With the manager's lock held.
    const QPInstanceInfo& findRecord() const;

    QPParamLinkManager& manager;
    const QPInstanceInfo& ownRecord;
    juce::uint32 selectedId;
};
} // namespace QPLayout
