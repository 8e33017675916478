#pragma once

#include <juce_core/juce_core.h>

namespace OV
{
/// Rewrites JUCE's abbreviation of a channel type as our short name: "Tfl" as "LTF", "ACN3" as "A3", "Lfe" as "LFE".
void toShortChannelName (juce::String& name);

/// Rewrites one of our short names as the full one: "LTF" as "Left Top Front".
void toLongChannelName (juce::String& name);
} // namespace OV
