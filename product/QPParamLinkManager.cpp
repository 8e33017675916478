/*
 * Keeps one process-wide list of instances and of the groups they link to. The first join creates
 * the manager and the last leave deletes it, both under lifetimeLock, while the manager's own lock
 * guards the lists and each record's group fields. A group's name is its lasting key: indices
 * shift when a group is removed, so the changed signal has every instance look its index up again
 * by name. Methods that emit it release the lock first, because the slot takes that same
 * non-recursive mutex.
 */
#include "product/QPParamLinkManager.h"

#include "product/QPPluginProcessor.h"

#include <algorithm>

namespace
{
/// Keeps the first instance's arrival apart from the last one's departure.
std::mutex lifetimeLock;

template <typename Item, typename Predicate>
int findIndex (const std::vector<Item>& items, Predicate matches)
{
    const auto found = std::ranges::find_if (items, matches);
    return found == items.end() ? -1 : (int) (found - items.begin());
}
} // namespace

QPParamLinkManager::QPParamLinkManager()
{
    changed.connect (this, [this] { resolveGroupIndices(); });
}

QPParamLinkManager& QPParamLinkManager::join (QPInstanceInfo& instance)
{
    const std::scoped_lock lifetime (lifetimeLock);

    if (sharedInstance == nullptr)
        sharedInstance = new QPParamLinkManager();

    // The instance is added before lifetimeLock is released, so a concurrent leave cannot find the
    // list empty and delete the manager.
    auto& manager = *sharedInstance;
    manager.addInstance (instance);
    return manager;
}

void QPParamLinkManager::leave (QPInstanceInfo& instance)
{
    // Needs an earlier join by this instance: the shared pointer is used without a check.
    const std::scoped_lock lifetime (lifetimeLock);
    auto& manager = *sharedInstance;
    manager.removeInstance (instance.id);

    if (manager.instances.empty())
        delete sharedInstance.exchange (nullptr);
}

void QPParamLinkManager::addInstance (QPInstanceInfo& instance)
{
    const std::scoped_lock guard (lock);
    instance.id = nextInstanceId++;
    instances.push_back (&instance);
}

void QPParamLinkManager::removeInstance (juce::uint32 id)
{
    const std::scoped_lock guard (lock);
    std::erase_if (instances, [id] (const auto* instance) { return instance->id == id; });
}

int QPParamLinkManager::findInstance (juce::uint32 id) const
{
    return findIndex (instances, [id] (const auto* instance) { return instance->id == id; });
}

int QPParamLinkManager::findGroup (const juce::String& name) const
{
    return findIndex (groups, [&name] (const auto& group) { return group->name == name; });
}

juce::String QPParamLinkManager::makeGroupName() const
{
    auto name = "Group " + juce::String (groups.size() + 1);

    // The number comes from the count, so it may be taken: if the only group left is "Group 2",
    // the first try is "Group 2" again and the result "Group 2_1".
    while (findGroup (name) >= 0)
        name += "_1";

    return name;
}

QPParamLinkManager::Group& QPParamLinkManager::addGroup (const juce::String& name, bool lockManager)
{
    // A caller that already holds the lock passes false and gets an empty guard, since locking the
    // mutex twice on one thread is not allowed.
    const auto guard = lockManager ? std::unique_lock (lock) : std::unique_lock<std::mutex>();

    if (const auto existing = findGroup (name); existing >= 0)
        return *groups[(size_t) existing];

    // A new group is built from the first instance's kernel, so at least one instance must have
    // joined.
    const auto& anyKernel = instances.front()->processor->getKernel();
    return *groups.emplace_back (std::make_shared<Group> (name.isEmpty() ? makeGroupName() : name, anyKernel));
}

void QPParamLinkManager::removeGroup (int index)
{
    {
        const std::scoped_lock guard (lock);
        jassert (juce::isPositiveAndBelow (index, groups.size()));
        groups.erase (groups.begin() + index);
    }

    // Members of the removed group no longer find its name and end up in no group. Those of later
    // groups move down: with group 0 of three gone, index 2 becomes 1.
    changed.emit();
}

bool QPParamLinkManager::renameGroup (int index, const juce::String& newName)
{
    const std::scoped_lock guard (lock);

    // A group may be given the name it already has; an empty name or another group's is refused,
    // which keeps names unique.
    if (const auto holder = findGroup (newName); newName.isEmpty() || (holder >= 0 && holder != index))
        return false;

    groups[(size_t) index]->name = newName;

    // The records' copies of the name must change under the same lock, or the next lookup by name
    // would drop these instances from the group.
    for (auto* instance : instances)
        if (instance->groupIndex == index)
            instance->groupName = newName;

    return true;
}

void QPParamLinkManager::assignGroup (QPInstanceInfo& instance, const juce::String& groupName)
{
    // The name may be a reference to this record's own groupName, so it is looked up before that
    // field is overwritten. An unknown or empty name gives -1, an empty name and a null group. The
    // caller holds the lock.
    instance.groupIndex = findGroup (groupName);
    const auto group = instance.groupIndex >= 0 ? groups[(size_t) instance.groupIndex] : nullptr;
    instance.groupName = group != nullptr ? group->name : juce::String();
    instance.setGroup (group);
}

void QPParamLinkManager::setInstanceGroup (QPInstanceInfo& instance, const juce::String& groupName)
{
    const auto isLeaving = groupName.isEmpty();

    {
        const std::scoped_lock guard (lock);
        assignGroup (instance, groupName);
    }

    if (! isLeaving)
        changed.emit();
}

void QPParamLinkManager::setInstanceGroupByIndex (juce::uint32 instanceId, int groupIndex)
{
    std::unique_lock guard (lock);
    const auto position = findInstance (instanceId);

    if (position < 0)
        return;

    // An index out of range, such as -1, takes the instance out of its group.
    const auto isJoining = juce::isPositiveAndBelow (groupIndex, groups.size());
    assignGroup (*instances[(size_t) position], isJoining ? groups[(size_t) groupIndex]->name : juce::String());
    guard.unlock();

    if (isJoining)
        changed.emit();
}

void QPParamLinkManager::restoreInstanceGroup (QPInstanceInfo& instance,
                                               const juce::String& groupName,
                                               const std::function<void (Group&)>& setFlags)
{
    const std::scoped_lock guard (lock);

    // A group that does not exist yet is created; an existing one is reused, and its flags are set
    // again. The callback runs under the lock, so it must not call a method of the manager that
    // takes it.
    if (groupName.isNotEmpty())
        setFlags (addGroup (groupName, /* lockManager */ false));

    assignGroup (instance, groupName);
}

void QPParamLinkManager::resolveGroupIndices()
{
    const std::scoped_lock guard (lock);

    for (auto* instance : instances)
        assignGroup (*instance, instance->groupName);
}
