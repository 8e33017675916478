/*
 * Keeps a receiver's list of senders free of duplicates.
 */
#include "framework/Signals.h"

#include <utility>

namespace OV
{
void SenderBase::registerWith (Receiver& receiver)
{
    if (std::ranges::find (receiver.senders, this) == receiver.senders.end())
        receiver.senders.push_back (this);
}

void SenderBase::unregisterFrom (Receiver& receiver)
{
    std::erase (receiver.senders, this);
}

Receiver::~Receiver()
{
    disconnectAll();
}

void Receiver::disconnectAll()
{
    // Emptied first, and false passed, because unregistering would erase from the list being
    // walked.
    for (auto* sender : std::exchange (senders, {}))
        sender->disconnect (this, false);
}
} // namespace OV
