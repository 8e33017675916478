#pragma once

#include "framework/AudioParameter.h"

class QPPluginProcessor;

/// The records from which the processor makes the product's parameters, in the order of their indexes.
struct QPPluginParameterList
{
    /// The processor is not complete yet; it is only reached later, for its undo histories.
    explicit QPPluginParameterList (QPPluginProcessor*);

    std::vector<OV::AudioParameterDescriptor> descriptors;
};
