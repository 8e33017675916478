// The one place where the processor meets its editor.

#include "editor/QPPluginEditor.h"

juce::AudioProcessorEditor* QPPluginProcessor::createEditor()
{
    return buildEditor();
}
