#pragma once

#include "kernel/QPParameterIds.h"

#include <atomic>
#include <functional>
#include <mutex>

class QPAudioKernel;

/// One value that the members of a link group can share.
struct QPLinkEntry
{
    static constexpr float noValue = -1.0f;

    /// Written on the message thread; the members notice at their next chunk.
    std::atomic<bool> linked { false };

    juce::String name;

    /// 0..1, or `noValue` until a member has supplied one. Guarded by the group's lock.
    float value = noValue;

    /// Reads a kernel setting in the form of `value`. Empty for the parameters' entries.
    std::function<float (QPAudioKernel&)> reader;
};

/// The values that a set of instances share: an entry for each parameter (at the parameter's index), then the
/// topology, three for each detector's times, and the latency hold. Saved projects address entries by index.
struct QPLinkGroup
{
    /// The order of a detector's entries.
    enum DetectorEntry : size_t
    {
        rmsTimeEntry,
        linkRmsLookAheadEntry,
        lookAheadTimeEntry,
        entriesPerDetector
    };

    static constexpr size_t topologyEntry = QPParam::count;
    static constexpr size_t firstDetectorEntry = topologyEntry + 1;

    /// Linked in every new group and never shown, so that the members' latencies stay equal during a drag.
    static constexpr size_t latencyHoldEntry = firstDetectorEntry + QPParam::detectors.size() * entriesPerDetector;
    static constexpr size_t numEntries = latencyHoldEntry + 1;

    /// The detector time that an entry's value of 1 stands for.
    static constexpr float fullScaleMs = 100.0f;

    /// Takes the names of the parameters' entries from the given kernel's parameters.
    QPLinkGroup (const juce::String& groupName, const QPAudioKernel&);

    /// Guarded by the link manager's lock.
    juce::String name;

    std::array<QPLinkEntry, numEntries> entries;

    /// Held by a member's audio thread while it compares values; taken after that member's render lock.
    std::mutex lock;
};
