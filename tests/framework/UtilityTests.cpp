/*
 * Checks the framework's small helpers apart from any plug-in: signals, the ring buffer, the value
 * ramp and channel names. The `Signals` tests connect slots that each append a character to
 * `calls`, so the string returned by `emit` shows which slots ran and in what order. The other
 * tests compare samples, positions or names with results worked out by hand.
 */
#include "framework/ChannelNames.h"
#include "framework/RingBuffer.h"
#include "framework/Signals.h"
#include "framework/ValueRamp.h"

#include <gtest/gtest.h>

namespace
{
struct Signals : testing::Test
{
    void connect (
        OV::Receiver& receiver, char mark, const std::function<void()>& action = [] {})
    {
        sender->connect (&receiver,
                         [this, mark, action]
                         {
                             // The mark follows the action and is read from the slot's own
                             // captures. When the action destroys the receiver or the sender, the
                             // mark therefore shows that the running slot stayed alive to its end.
                             action();
                             calls += mark;
                         });
    }

    std::string emit()
    {
        sender->emit();
        // Empties the log for the next emission. It belongs to the fixture, so it outlasts a
        // sender that was destroyed by a slot.
        return std::exchange (calls, {});
    }

    // On the heap, so that a test can end it early. Otherwise it outlives the receivers, which are
    // declared after it and destroyed first.
    std::unique_ptr<OV::Sender<>> sender = std::make_unique<OV::Sender<>>();
    OV::Receiver a, b, c;
    std::string calls;
};

TEST_F (Signals, CallInOrderUntilEitherSideGoes)
{
    auto passing = std::make_unique<OV::Receiver>();
    connect (a, 'a');
    connect (*passing, 'p');
    connect (b, 'b');
    connect (a, 'A');
    EXPECT_EQ (emit(), "apbA");

    passing.reset();
    EXPECT_EQ (emit(), "abA");

    sender->disconnect (&a, true);
    EXPECT_EQ (emit(), "b");

    sender->disconnectAll();
    EXPECT_EQ (emit(), "");

    connect (c, 'c');
    // Here the sender goes while `c` is still connected; the receiver's later destruction must not
    // reach for it.
    sender.reset();
}

TEST_F (Signals, ConnectionsMadeInASlotWaitForTheNextEmission)
{
    connect (a, 'a',
             [&]
             {
                 // Adds many connections while the sender is going through its list. The second
                 // emission calls these twenty, but not the twenty more that it adds itself.
                 for (int i = 0; i < 20; ++i)
                     connect (b, 'b');
             });

    EXPECT_EQ (emit(), "a");
    EXPECT_EQ (emit(), "a" + std::string (20, 'b'));
}

TEST_F (Signals, ASlotMayDestroyItsReceiver)
{
    auto passing = std::make_unique<OV::Receiver>();
    connect (*passing, 'p', [&] { passing.reset(); });
    connect (a, 'a');
    connect (b, 'b');

    EXPECT_EQ (emit(), "pb");
    EXPECT_EQ (emit(), "ab");
}

TEST_F (Signals, ASlotMayDestroyTheSender)
{
    connect (a, 'a');
    connect (b, 'b', [&] { sender.reset(); });
    connect (c, 'c');

    // The sender is gone after the second slot, so the emission must stop without touching it
    // again, and `c` is not called.
    EXPECT_EQ (emit(), "ab");
}

TEST_F (Signals, MovedConnectionsKeepTheirPlaceAndCopiesGoLast)
{
    auto first = std::make_unique<OV::Receiver>();
    connect (*first, '1');
    connect (a, 'a');
    sender->moveConnections (first.get(), &b);
    first.reset();
    sender->copyConnections (&b, &c);
    // The moved connection keeps its place in front of `a`, though its first receiver is gone; the
    // copy for `c` comes last.
    EXPECT_EQ (emit(), "1a1");

    b.disconnectAll();
    EXPECT_EQ (emit(), "a1");

    c.disconnectAll();
    EXPECT_EQ (emit(), "a");
}

TEST_F (Signals, AReferenceCarriesAnAnswerBack)
{
    OV::Sender<bool&> query;
    query.connect (&a, [] (bool& flag) { flag = true; });

    auto answer = false;
    query.emit (answer);
    EXPECT_TRUE (answer);
}

std::vector<float> read (const OV::RingBuffer& ring, int start, int count)
{
    std::vector<float> samples (static_cast<size_t> (count));
    ring.read (samples.data(), start, count);
    return samples;
}

TEST (RingBuffer, WrapsAndKeepsUnreadSamplesWhenResized)
{
    const std::vector<float> samples { 1, 2, 3 };
    OV::RingBuffer ring (4);
    // Starts at 2 of 4, so three samples land at 2, 3 and 0, and the next write goes to 1.
    ring.readPosition = ring.writePosition = 2;
    ring.write (samples.data(), 3);
    EXPECT_EQ (ring.writePosition, 1);
    EXPECT_EQ (read (ring, 2, 3), samples);
    EXPECT_EQ (ring.wrap (-5), 3);

    auto grown = ring;
    // Unread samples move to the start: reading continues at 0, writing at 3, and the new space
    // holds zeros.
    grown.setSize (8);
    EXPECT_EQ (read (grown, 0, 4), (std::vector<float> { 1, 2, 3, 0 }));
    EXPECT_EQ (grown.readPosition, 0);
    EXPECT_EQ (grown.writePosition, 3);
    // The storage is aligned to 64 bytes, and must stay so after a resize.
    EXPECT_EQ (reinterpret_cast<std::uintptr_t> (grown.data()) % 64, 0u);

    // With room for only two of three unread samples, the oldest is dropped.
    ring.setSize (2);
    EXPECT_EQ (read (ring, 0, 2), (std::vector<float> { 2, 3 }));
}

TEST (ValueRamp, LandsOnItsTargetInTheGivenTime)
{
    OV::ValueRamp ramp;
    std::vector<float> values (441);

    // 441 samples take 10 ms at 44.1 kHz, half of the 20 ms given, so the ramp stands at 0.5.
    ramp.setTarget (1.0f, 0.02f, false);
    ramp.fillBuffer (values.data(), 441);
    EXPECT_NEAR (values.back(), 0.5f, 1e-4f);

    // Asks for the same target with 5 seconds. The request must not restart the ramp, which still
    // arrives after its original 882 samples.
    ramp.setTarget (1.0f, 5.0f, false);
    ramp.fillBuffer (values.data(), 441);
    EXPECT_LT (values[438], 1.0f);
    EXPECT_EQ (ramp.getNextValue (true), 1.0f) << "the same target again must not slow the ramp down";
    EXPECT_TRUE (ramp.isAtRest());

    // The last argument skips the ramp, so the very next value is the target.
    ramp.setTarget (-3.0f, 1.0f, true);
    EXPECT_EQ (ramp.getNextValue (true), -3.0f);
}

TEST (ChannelNames, GoFromJuceAbbreviationsToShortAndLongNames)
{
    const char* const cases[][3] { { "Tfl", "LTF", "Left Top Front" },
                                   { "Tsr", "RTM", "Right Top Mid" },
                                   { "Wr", "RW", "Right Wide" },
                                   { "ACN3", "A3", "Ambisonic X" },
                                   { "Lfe", "LFE", "LFE" },
                                   { "Lss", "LSS", "Left Surround Side" },
                                   { "C", "C", "Centre" } };

    for (const auto& [abbreviation, shortName, longName] : cases)
    {
        juce::String name (abbreviation);
        OV::toShortChannelName (name);
        EXPECT_EQ (name.toStdString(), shortName);
        // Works on the short name left by the call before and not on the abbreviation, so the two
        // conversions must run in this order.
        OV::toLongChannelName (name);
        EXPECT_EQ (name.toStdString(), longName);
    }
}
} // namespace
