#pragma once

#include <juce_core/juce_core.h>

namespace OV
{
/// The content of preset files. Message thread.
class PresetDataSource
{
public:
    virtual ~PresetDataSource() = default;

    /// Applies an element that has the preset tag.
    virtual void loadPreset (const juce::XmlElement& preset) = 0;

    /// The current values, under the preset tag.
    virtual juce::XmlElement createPreset() = 0;
};
} // namespace OV
