/*
 * Translates channel names in two steps: JUCE's abbreviations into short names, and those into
 * full ones. Both functions share one table for the channels named differently, and what isn't in
 * it is left to JUCE's own naming.
 */
#include "framework/ChannelNames.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace OV
{
namespace
{
/// The channels that we name differently from JUCE.
struct OwnName
{
    const char* abbreviation;
    const char* shortName;
    const char* longName;
};

// The abbreviations stand in capitals because toShortChannelName() compares them after converting
// the name to capitals.
constexpr OwnName ownNames[] {
    { "WL", "LW", "Left Wide" },         { "WR", "RW", "Right Wide" },       { "TFL", "LTF", "Left Top Front" },
    { "TFR", "RTF", "Right Top Front" }, { "TSL", "LTM", "Left Top Mid" },   { "TSR", "RTM", "Right Top Mid" },
    { "TRL", "LTR", "Left Top Rear" },   { "TRR", "RTR", "Right Top Rear" },
};

constexpr auto ambisonicAbbreviation = "ACN";
} // namespace

void toShortChannelName (juce::String& name)
{
    name = name.toUpperCase();

    for (const auto& own : ownNames)
        if (name == own.abbreviation)
            name = own.shortName;

    if (name.contains (ambisonicAbbreviation))
        name = "A" + name.fromFirstOccurrenceOf (ambisonicAbbreviation, false, false);
}

void toLongChannelName (juce::String& name)
{
    for (const auto& own : ownNames)
    {
        if (name == own.shortName)
        {
            name = own.longName;
            return;
        }
    }

    const auto rest = name.substring (1);
    // Restores the spelling that JUCE looks up: "A3" becomes "ACN3", and "LFE" becomes "Lfe".
    const auto abbreviation =
        name.startsWithChar ('A') ? ambisonicAbbreviation + rest : name.substring (0, 1) + rest.toLowerCase();

    using Set = juce::AudioChannelSet;
    name = Set::getChannelTypeName (Set::getChannelTypeFromAbbreviation (abbreviation));
}
} // namespace OV
