#pragma once

#include <juce_core/juce_core.h>

namespace OV
{
/// Parses the text of a state or a preset; null when it is damaged.
///
/// JUCE's parser trusts its input: it takes an element that breaks off for a whole one, reads past a broken character
/// reference, and recurses or loops without end on deep nesting, entities and processing instructions. So it is given
/// only well-formed text of the kind that we write or a user edits: a declaration, comments, shallow elements and text.
std::unique_ptr<juce::XmlElement> parseStoredXml (const juce::String& text);

/// The same for a chunk made by juce::AudioProcessor::copyXmlToBinary().
std::unique_ptr<juce::XmlElement> parseStoredChunk (const void* data, int sizeInBytes);
} // namespace OV
