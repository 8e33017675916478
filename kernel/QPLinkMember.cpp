/*
 * Settles, once a chunk, which linked values this member gives its group and which it takes. Each
 * entry compares the member's value, the shared one and the one last seen.
 */
#include "kernel/QPLinkMember.h"

#include "kernel/QPAudioKernel.h"

namespace
{
/// Returns the value that the member must adopt, if any. Whoever changed a value last leads.
float exchangeValue (float local, float& shared, float& last)
{
    if (juce::exactlyEqual (shared, QPLinkEntry::noValue))
        shared = local;

    // With `last` 0.5, `shared` 0.7 and `local` 0.5 nothing changed here, so 0.7 is returned; with
    // `local` 0.6, 0.6 is shared instead.
    const auto changedHere = ! juce::exactlyEqual (last, QPLinkEntry::noValue) && ! juce::exactlyEqual (last, local);

    if (changedHere)
        shared = local;

    // The caller must apply a returned value before the next call, or its old one would count as a
    // local change.
    last = shared;
    return juce::exactlyEqual (local, shared) ? QPLinkEntry::noValue : shared;
}
} // namespace

QPLinkMember::QPLinkMember()
{
    lastValues.fill (QPLinkEntry::noValue);
}

void QPLinkMember::setGroup (std::shared_ptr<QPLinkGroup> newGroup)
{
    if (newGroup == group)
        return;

    const std::scoped_lock lock (membershipLock);
    // The old group leaves in the argument, so its reference is dropped after the lock is
    // released.
    group.swap (newGroup);
}

bool QPLinkMember::synchronise (QPAudioKernel& kernel, Values& queuedValues)
{
    const std::unique_lock membership (membershipLock, std::try_to_lock);

    if (! membership.owns_lock() || group == nullptr)
        return false;

    queuedValues.fill (QPLinkEntry::noValue);
    const std::scoped_lock lock (group->lock);

    for (size_t i = 0; i < QPLinkGroup::numEntries; ++i)
    {
        if (auto& entry = group->entries[i]; entry.linked)
        {
            const auto local = entry.reader ? entry.reader (kernel) : QPParameterValues::read (kernel.getParameter (i));
            queuedValues[i] = exchangeValue (local, entry.value, lastValues[i]);
        }
    }

    return true;
}
