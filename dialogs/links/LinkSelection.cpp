/*
 * Answers questions about one selected instance by looking its id up in the manager afresh each
 * time. The readers take the manager's lock, go through `findRecord` where they need the instance,
 * and return copies.
 */
#include "dialogs/links/LinkSelection.h"

#include "product/QPPluginProcessor.h"

namespace QPLayout
{
LinkSelection::LinkSelection (QPPluginProcessor& owner)
    : manager (owner.getLinkManager()), ownRecord (owner.instanceInfo), selectedId (ownRecord.id)
{
}

const QPInstanceInfo& LinkSelection::findRecord() const
{
    const auto position = manager.findInstance (selectedId);
    // A negative position means that the instance has gone. `selectedId` is left as it is, and the
    // owner's record stands in.
    return position >= 0 ? *manager.instances[(size_t) position] : ownRecord;
}

juce::uint32 LinkSelection::getInstanceId() const
{
    const std::scoped_lock lock (manager.lock);
    return findRecord().id;
}

int LinkSelection::getGroupIndex() const
{
    const std::scoped_lock lock (manager.lock);
    return findRecord().groupIndex;
}

std::shared_ptr<QPLinkGroup> LinkSelection::getGroup() const
{
    const std::scoped_lock lock (manager.lock);
    // The shared pointer keeps the group alive after the lock is released.
    return findRecord().getGroup();
}

void LinkSelection::joinGroup (int groupIndex)
{
    manager.setInstanceGroupByIndex (getInstanceId(), groupIndex);
}

std::vector<juce::String> LinkSelection::getMemberNames() const
{
    const std::scoped_lock lock (manager.lock);
    const auto groupIndex = findRecord().groupIndex;
    std::vector<juce::String> names;

    // Without the test for a negative index, an instance in no group would count all other
    // ungrouped ones as members.
    for (const auto* instance : manager.instances)
        if (groupIndex >= 0 && instance->groupIndex == groupIndex)
            names.push_back (instance->instanceName);

    return names;
}

std::vector<LinkSelection::Instance> LinkSelection::listInstances() const
{
    const std::scoped_lock lock (manager.lock);
    std::vector<Instance> list;

    for (const auto* instance : manager.instances)
        list.push_back ({ instance->id, instance->instanceName });

    return list;
}

std::vector<juce::String> LinkSelection::listGroupNames() const
{
    const std::scoped_lock lock (manager.lock);
    std::vector<juce::String> names;

    for (const auto& group : manager.groups)
        names.push_back (group->name);

    return names;
}
} // namespace QPLayout
