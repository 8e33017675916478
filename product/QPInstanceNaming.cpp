/*
 * Compares each track name with the last one seen or restored, so that only a real change renames
 * the instance.
 */
#include "product/QPInstanceNaming.h"

std::optional<juce::String> QPInstanceNaming::followTrack (const juce::String& trackName)
{
    auto name = trackName;

    if (isGenericLive)
    {
        // "Brontel/Drums" becomes "Drums"; "Brontel/" alone becomes empty and falls back to the
        // last name, so it counts as no change.
        if (constexpr auto ownFolder = "Brontel/"; name.contains (ownFolder))
            name = name.fromFirstOccurrenceOf (ownFolder, /* includeSubString */ false, /* ignoreCase */ false);

        if (name.isEmpty())
            name = lastTrackName;
    }

    // The name is remembered even when a fixed instance name keeps it from being used.
    const auto isNew = std::exchange (lastTrackName, name) != name;
    return isNew && ! instanceNameFixed ? std::optional (name) : std::nullopt;
}

std::optional<juce::String> QPInstanceNaming::restore (const juce::String& storedName)
{
    lastTrackName = storedName;
    return std::exchange (skipFirstNameRestore, false) ? std::nullopt : std::optional (storedName);
}
