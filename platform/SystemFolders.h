#pragma once

#include <juce_core/juce_core.h>

namespace OV
{
/// Where installers put the data that all plug-in formats share: "Common Files" in the Program Files directory on
/// Windows (no file when the registry names none), elsewhere $XDG_DATA_HOME or its default, ~/.local/share.
juce::File getSharedDataFolder();
} // namespace OV
