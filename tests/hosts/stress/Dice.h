/*
 * Draws each throw from a single juce::Random, so a seed and the order of the calls settle every
 * choice; one throw more or less changes those that follow.
 */
#pragma once

#include <juce_core/juce_core.h>

/// Seeded choices, for one thread.
class Dice
{
public:
    explicit Dice (juce::int64 seed) : random (seed) {}

    /// Dice for another thread, whose throws follow from this one's.
    Dice split() { return Dice (random.nextInt64()); }

    int nextInt (int limit) { return random.nextInt (limit); }
    float nextFloat() { return random.nextFloat(); }

    bool oneIn (int cases) { return nextInt (cases) == 0; }

    /// Both ends included.
    int between (int lowest, int highest) { return lowest + nextInt (highest - lowest + 1); }

    template <typename Choices>
    auto pick (const Choices& choices)
    {
        return *(std::begin (choices) + nextInt (static_cast<int> (std::size (choices))));
    }

    // A braced list cannot deduce Choices, so it lands here. The explicit argument then selects
    // the overload above instead of this one again.
    template <typename Choice>
    Choice pick (std::initializer_list<Choice> choices)
    {
        return pick<std::initializer_list<Choice>> (choices);
    }

    void pause (int shortestMs, int longestMs) { juce::Thread::sleep (between (shortestMs, longestMs)); }

private:
    juce::Random random;
};
