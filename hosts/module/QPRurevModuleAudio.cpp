// The audio side of QPRurevModule: buses, preparation and the way of a block to the processor and back.

#include "hosts/module/QPRurevModule.h"
#include "product/QPPluginProcessor.h"

namespace
{
using Vector = juce::FloatVectorOperations;

constexpr int maxChannelsOfAKind = 128;

QPPluginProcessor::BusName describe (const DUZA::BusInfo& bus)
{
    return { DUZA::toString (bus.name), static_cast<int> (bus.id), bus.numChannels };
}
} // namespace

void QPRurevModule::getMaxChannelCounts (std::int32_t* inputs, std::int32_t* outputs, std::int32_t* sideChain)
{
    *inputs = *outputs = *sideChain = maxChannelsOfAKind;
}

// Sums the channels of each kind over the host's buses and offers the processor one discrete bus
// for each sum, so side chains of 2 and 4 channels become one of 6. The totals are kept even if
// the layout is refused, because `passThrough` goes by them.
void QPRurevModule::configureBuses (std::int32_t inputs, std::int32_t outputs, std::int32_t sideChains)
{
    numInputBuses = inputs;
    numSideChainBuses = sideChains;
    numInputChannels = numSideChainChannels = numOutputChannels = 0;
    processor->inputBusNames.clear();
    processor->sideChainBusName = {};

    for (int index = 0; index < inputs; ++index)
        numInputChannels += processor->inputBusNames.emplace_back (describe (*getInputBusInfo (index))).channelCount;

    for (int index = 0; index < sideChains; ++index)
    {
        // Each pass overwrites the name, so the last side chain's stays, while the channel counts
        // add up.
        processor->sideChainBusName = describe (*getSideChainBusInfo (index));
        numSideChainChannels += processor->sideChainBusName.channelCount;
    }

    for (int index = 0; index < outputs; ++index)
        numOutputChannels += host->getOutputBusInfo (this, index)->numChannels;

    const auto discrete = juce::AudioChannelSet::discreteChannels;
    layoutAccepted = processor->setBusesLayout (
        { { discrete (numInputChannels), discrete (numSideChainChannels) }, { discrete (numOutputChannels) } });

    // The LFE channels can move while the totals, which are all that JUCE compares, stay the same.
    processor->rebuildLfeChannelList();
    // The work buffer depends on the channel totals, so a new layout needs a new preparation.
    // Before the host's first `prepare` this returns without doing anything.
    prepareProcessor();
}

void QPRurevModule::prepare (std::int32_t rate, std::int32_t maximumBlockSize)
{
    sampleRate = rate;
    maxBlockSize = maximumBlockSize;
    prepareProcessor();
}

void QPRurevModule::prepareProcessor()
{
    if (! isReady())
        return;

    // The processor works in place, so the buffer must hold whichever side is wider: 2 inputs with
    // 2 side-chain channels and 6 outputs take 6 channels.
    buffer.setSize (std::max (numInputChannels + numSideChainChannels, numOutputChannels), maxBlockSize);
    processor->setRateAndBufferSizeDetails (sampleRate, maxBlockSize);
    processor->prepareToPlay (sampleRate, maxBlockSize);
    processor->getKernel().updateLatency (/* notify */ true);
}

std::int32_t QPRurevModule::getLatencySamples()
{
    // What is passed through is not delayed.
    return isReady() ? processor->getLatencySamples() : 0;
}

void QPRurevModule::process (Channels inputs, Channels sideChain, Channels outputs, const std::int32_t& numSamples)
{
    processBlock (inputs, sideChain, outputs, numSamples, /* bypassed */ false);
}

void QPRurevModule::processBypassed (Channels inputs,
                                     Channels sideChain,
                                     Channels outputs,
                                     const std::int32_t& numSamples)
{
    processBlock (inputs, sideChain, outputs, numSamples, /* bypassed */ true);
}

void QPRurevModule::processBlock (Channels inputs, Channels sideChain, Channels outputs, int numSamples, bool bypassed)
{
    if (! isReady())
    {
        passThrough (inputs, outputs, std::max (numSamples, 0));
        return;
    }

    // Cuts the host's block into slices that fit the prepared size: with a `maxBlockSize` of 512,
    // 1100 samples go through as 512, 512 and 76.
    for (int start = 0; start < numSamples; start += maxBlockSize)
    {
        const auto length = std::min (numSamples - start, maxBlockSize);
        // A slice is never longer than the length allocated in `prepareProcessor`, so this changes
        // the buffer's length and keeps its memory.
        buffer.setSize (buffer.getNumChannels(), length, false, false, /* avoidReallocating */ true);

        // The slice's inputs are all copied before an output is written, so a channel's input and
        // output may be the same memory.
        for (int channel = 0; channel < numInputChannels; ++channel)
            buffer.copyFrom (channel, 0, inputs[channel] + start, length);

        // JUCE lays the buses out one after another, so bus 1 starts right after the last input
        // channel.
        for (int channel = 0; channel < numSideChainChannels; ++channel)
            buffer.copyFrom (numInputChannels + channel, 0, sideChain[channel] + start, length);

        if (bypassed)
            processor->processBlockBypassed (buffer, midi);
        else
            processor->processBlock (buffer, midi);

        for (int channel = 0; channel < numOutputChannels; ++channel)
            Vector::copy (outputs[channel] + start, buffer.getReadPointer (channel), length);
    }
}

void QPRurevModule::passThrough (Channels inputs, Channels outputs, int numSamples) const
{
    for (int channel = 0; channel < numOutputChannels; ++channel)
    {
        // Outputs without an input are silenced: with 2 inputs and 6 outputs, channels 2 to 5 are
        // cleared. Where both pointers are equal, the audio is already in place.
        if (channel >= numInputChannels)
            Vector::clear (outputs[channel], numSamples);
        else if (outputs[channel] != inputs[channel])
            Vector::copy (outputs[channel], inputs[channel], numSamples);
    }
}
