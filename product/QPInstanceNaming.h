#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/// Decides when an instance takes its name from its track, and when from a restored state. Message thread.
class QPInstanceNaming
{
public:
    struct Host
    {
        /// It sends a path through the plug-in as the track's name, and a name once given is to stay.
        bool isGenericLive = false;

        /// The first state it restores may come from another track, whose name would be wrong here.
        bool isAax = false;
    };

    explicit QPInstanceNaming (Host host) : isGenericLive (host.isGenericLive), skipFirstNameRestore (host.isAax) {}

    /// These two return the instance's new name, if it is to change.
    std::optional<juce::String> followTrack (const juce::String& trackName);
    std::optional<juce::String> restore (const juce::String& storedName);

    /// To be called whenever the instance was given a name, by whomever.
    void nameWasSet() { instanceNameFixed = isGenericLive; }

private:
    const bool isGenericLive;
    bool skipFirstNameRestore;
    bool instanceNameFixed = false;
    juce::String lastTrackName;
};
