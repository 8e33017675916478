#include "product/QPPluginProcessor.h"

/// JUCE's VST3 and AAX clients call this for each instance, and own the result.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new QPPluginProcessor();
}
