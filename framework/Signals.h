#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace OV
{
class Receiver;

/// What a receiver knows of a sender, whatever the signal's arguments.
class SenderBase
{
public:
    SenderBase() = default;
    SenderBase (const SenderBase&) = delete;
    SenderBase& operator= (const SenderBase&) = delete;
    virtual ~SenderBase() = default;

    /// Removes every connection of the receiver. Only a receiver that clears its own list of senders passes false.
    virtual void disconnect (Receiver* receiver, bool alsoUnregister) = 0;

    /// Hands the connections of one receiver to another; they keep their places in the order.
    virtual void moveConnections (Receiver* from, Receiver* to) = 0;

    /// Appends a copy of each connection of one receiver, owned by the other.
    virtual void copyConnections (Receiver* from, Receiver* to) = 0;

protected:
    void registerWith (Receiver& receiver);
    void unregisterFrom (Receiver& receiver);
};

/// The owner of connections: they end when it or their sender is destroyed, whichever comes first.
class Receiver
{
public:
    Receiver() = default;
    Receiver (const Receiver&) = delete;
    Receiver& operator= (const Receiver&) = delete;
    virtual ~Receiver();

    void disconnectAll();

private:
    friend class SenderBase;

    /// Each sender in which this receiver has a connection, once.
    std::vector<SenderBase*> senders;
};

/// A typed, synchronous signal without a lock.
///
/// Several threads may emit at once, but no other thread may connect, disconnect or destroy meanwhile: the connections
/// of a sender that the audio thread emits are changed under the kernel's lock, or before audio runs.
template <typename... Args>
class Sender final : public SenderBase
{
public:
    using Slot = std::function<void (Args...)>;

    ~Sender() override { disconnectAll(); }

    /// Connecting twice gives two calls. A connection made during an emission is first called by the next one.
    void connect (Receiver* receiver, Slot slot)
    {
        connections->push_back (std::make_shared<Connection> (Connection { receiver, std::move (slot) }));
        registerWith (*receiver);
    }

    /// Calls the slots in connection order on this thread; neither locks nor allocates. A slot may connect,
    /// disconnect, emit, and destroy its receiver or the sender. When it removes connections the later ones move up,
    /// and one that moves to a place already visited misses this emission.
    void emit (Args... args) const
    {
        if (connections->empty())
            return;

        // Sharing the list and the running slot keeps both alive, whatever the slot destroys.
        const auto list = connections;

        for (size_t i = 0, count = list->size(); i < std::min (count, list->size()); ++i)
        {
            const auto connection = (*list)[i];
            connection->slot (args...);
        }
    }

    void disconnect (Receiver* receiver, bool alsoUnregister) override
    {
        if (alsoUnregister)
            unregisterFrom (*receiver);

        std::erase_if (*connections, [receiver] (const auto& connection) { return connection->receiver == receiver; });
    }

    void disconnectAll()
    {
        for (const auto& connection : *connections)
            unregisterFrom (*connection->receiver);

        connections->clear();
    }

    void moveConnections (Receiver* from, Receiver* to) override
    {
        for (const auto& connection : *connections)
        {
            if (connection->receiver == from)
            {
                connection->receiver = to;
                unregisterFrom (*from);
                registerWith (*to);
            }
        }
    }

    void copyConnections (Receiver* from, Receiver* to) override
    {
        for (size_t i = 0, count = connections->size(); i < count; ++i)
            if (const auto connection = (*connections)[i]; connection->receiver == from)
                connect (to, connection->slot);
    }

private:
    struct Connection
    {
        Receiver* receiver;
        Slot slot;
    };

    using ConnectionList = std::vector<std::shared_ptr<Connection>>;

    const std::shared_ptr<ConnectionList> connections = std::make_shared<ConnectionList>();
};
} // namespace OV
