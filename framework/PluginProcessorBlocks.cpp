// The audio side of PluginProcessorCommons: channel order, preparation and block processing.

#include "framework/AudioKernelCommons.h"
#include "framework/PluginProcessorCommons.h"

#include <numeric>

namespace OV
{
namespace
{
using ChannelSet = juce::AudioChannelSet;

/// A loudspeaker whose channel type differs between the two kinds of layout.
struct Speaker
{
    // One row pairs the two types that stand for the same loudspeaker, so a lookup can go either
    // way.
    ChannelSet::ChannelType itu, wide;
};

// `left` and `right` stand in both columns: an ITU `left` becomes `wideLeft`, while an ITU
// `leftCentre` becomes the wide `left`. So a type must be translated just once, and in the right
// direction.
constexpr Speaker renamedSpeakers[] {
    { ChannelSet::left, ChannelSet::wideLeft },
    { ChannelSet::right, ChannelSet::wideRight },
    { ChannelSet::leftSurround, ChannelSet::leftSurroundRear },
    { ChannelSet::rightSurround, ChannelSet::rightSurroundRear },
    { ChannelSet::leftCentre, ChannelSet::left },
    { ChannelSet::rightCentre, ChannelSet::right },
};

using SpeakerType = ChannelSet::ChannelType Speaker::*;

// Searches the column `from` and answers from the column `to` of the same row. From `itu` to
// `wide`, `leftSurround` gives `leftSurroundRear`; a type without a row, such as `centre`, comes
// back unchanged.
ChannelSet::ChannelType translate (ChannelSet::ChannelType type, SpeakerType from, SpeakerType to)
{
    const auto* speaker = std::ranges::find (renamedSpeakers, type, from);
    return speaker != std::end (renamedSpeakers) ? speaker->*to : type;
}

/// Every channel in its own place, but for those of a main bus in ITU order.
std::vector<int> makeChannelMap (int numChannels, const ChannelSet& mainBus, int (*reorder) (int, const ChannelSet&))
{
    // The cap keeps the map within the kernel's channel limit, however many channels the buses add
    // up to.
    std::vector<int> map (static_cast<size_t> (std::min (numChannels, AudioKernelCommons::maxTotalChannels)));
    std::iota (map.begin(), map.end(), 0);

    // The main bus comes first in the host's buffer, so its channel numbers index the map
    // directly. Channels of further buses keep their identity entries.
    if (PluginProcessorCommons::isItuLayout (mainBus))
        for (int channel = 0; channel < mainBus.size(); ++channel)
            map[static_cast<size_t> (channel)] = reorder (channel, mainBus);

    return map;
}
} // namespace

bool PluginProcessorCommons::isItuLayout (const ChannelSet& layout)
{
    return layout.getDescription().contains ("(ITU)");
}

ChannelSet PluginProcessorCommons::toWideSpeakerLayout (const ChannelSet& layout)
{
    // The four layouts have 13, 14, 15 and 16 channels, so the size alone picks one.
    for (const auto& wide : { ChannelSet::create9point0point4(), ChannelSet::create9point1point4(),
                              ChannelSet::create9point0point6(), ChannelSet::create9point1point6() })
        if (wide.size() == layout.size())
            return wide;

    return layout;
}

int PluginProcessorCommons::getItuChannelIndex (int hostChannel, const ChannelSet& layout)
{
    // The type is renamed before the search, because the wide layout knows the speaker only by its
    // other name: ITU `left` is looked up as `wideLeft`.
    const auto type = translate (layout.getTypeOfChannel (hostChannel), &Speaker::itu, &Speaker::wide);
    return toWideSpeakerLayout (layout).getChannelIndexForType (type);
}

int PluginProcessorCommons::getItuOutputChannelIndex (int kernelChannel, const ChannelSet& layout)
{
    // Here the index counts in the wide layout, so the type is read there first, then renamed and
    // sought in the host's layout.
    const auto type = toWideSpeakerLayout (layout).getTypeOfChannel (kernelChannel);
    return layout.getChannelIndexForType (translate (type, &Speaker::wide, &Speaker::itu));
}

// Needs the kernel to exist and `cachedSampleRate` to be current, since it passes both the rate
// and the channel counts on.
void PluginProcessorCommons::prepareChannels()
{
    const auto inputs = getTotalNumInputChannels();
    const auto outputs = getTotalNumOutputChannels();

    // The two maps run in opposite directions: this one is indexed by host channel and holds
    // kernel inputs, the next is indexed by kernel output and holds host channels.
    kernelInputOfHostChannel = makeChannelMap (inputs, getChannelLayoutOfBus (true, 0), getItuChannelIndex);
    hostChannelOfKernelOutput = makeChannelMap (outputs, getChannelLayoutOfBus (false, 0), getItuOutputChannelIndex);
    dryPath.prepare (cachedSampleRate, inputs, outputs, AudioKernelCommons::maxChunkSize);
    getAudioKernel()->setChannelCounts (inputs, outputs);
}

void PluginProcessorCommons::processorLayoutsChanged()
{
    prepareChannels();
    layoutChanged.emit();
}

void PluginProcessorCommons::prepareToPlay (double sampleRate, int)
{
    // Must come before prepareChannels(), which prepares the dry path with this rate.
    cachedSampleRate = sampleRate;
    prepareChannels();
    getAudioKernel()->setSampleRate (static_cast<int> (sampleRate));
    // Raised last, when the channel counts and the rate are already in place.
    getAudioKernel()->preparePending = true;

    // A host reads the latency as soon as it has prepared.
    handLatencyToHost();
}

void PluginProcessorCommons::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    process (buffer, midi, false);
}

void PluginProcessorCommons::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    process (buffer, midi, true);
}

void PluginProcessorCommons::process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, bool bypassed)
{
    const juce::ScopedNoDenormals noDenormals;
    auto& kernel = *getAudioKernel();

    // A block without samples renders no chunk, so it publishes nothing for the editor. Hosts send them to flush
    // parameters while their engine is idle, which is no audio running.
    if (buffer.getNumSamples() > 0)
        noteAudioRunning();

    // A changed rate reaches the kernel here even without a new prepare. Zero, which JUCE reports
    // until a rate has been set, is ignored.
    if (const auto rate = getSampleRate(); rate > 0.0 && ! juce::exactlyEqual (rate, cachedSampleRate))
    {
        cachedSampleRate = rate;
        kernel.setSampleRate (static_cast<int> (rate));
    }

    // The pointers belong to this buffer, so they are handed over again for every block.
    connectKernel (buffer);

    // An empty block still lets the kernel acknowledge a prepare.
    if (buffer.getNumSamples() == 0)
        kernel.process (0, bypassed && dryPath.isFullyDry(), midi);

    // Read once, so that all chunks of a block use the same delay even if a new latency is
    // published while the kernel runs.
    const auto blockLatency = getLatencySamples();

    // The last chunk takes what is left: if the limit were 512, a block of 1200 samples would run
    // as 512, 512 and 176.
    for (int start = 0; start < buffer.getNumSamples(); start += AudioKernelCommons::maxChunkSize)
    {
        const auto numSamples = std::min (buffer.getNumSamples() - start, AudioKernelCommons::maxChunkSize);
        // Inputs and outputs share the host's buffer, so the input must be stored before the
        // kernel overwrites it, and the mix comes last because it needs both. The kernel is told
        // of bypass only once the dry path is fully dry; until then the fade still needs the
        // processed signal.
        dryPath.storeInput (buffer, start, numSamples, blockLatency);
        kernel.noteInputStored (numSamples);
        kernel.process (numSamples, bypassed && dryPath.isFullyDry(), midi, start);
        dryPath.mixInto (buffer, start, numSamples, bypassed);
    }
}

void PluginProcessorCommons::noteAudioRunning()
{
    anyBlockCame.store (true, std::memory_order_relaxed);

    // The exchange resets the count and shows whether the timer had already reported silence.
    // After a pause the first block reads 2 or more and posts the change; the next one reads less
    // and posts nothing. Posting keeps the receivers off the audio thread.
    if (idleTimerTicks.exchange (0) >= idleTicksUntilStopped)
        tasks.post ([this] { audioRunningChanged.emit (true); });
}

bool PluginProcessorCommons::isAudioRunning() const
{
    // The tick count starts at 0, which alone would look like running audio before the first
    // block.
    return anyBlockCame.load (std::memory_order_relaxed) && idleTimerTicks < idleTicksUntilStopped;
}

void PluginProcessorCommons::connectKernel (juce::AudioBuffer<float>& buffer)
{
    auto& kernel = *getAudioKernel();
    auto* const* channels = buffer.getArrayOfWritePointers();
    // The maps were sized at the last prepare, so a buffer may have fewer channels than they name;
    // those get a null pointer.
    const auto hostChannel = [&] (int index) { return index < buffer.getNumChannels() ? channels[index] : nullptr; };

    for (int host = 0; const auto input : kernelInputOfHostChannel)
    {
        // This call must stay ahead of the next, which advances `host` once it has used it.
        kernel.setInputChannel (input, hostChannel (host));
        kernel.setStoredInput (input, dryPath.findLineOf (host++, buffer.getNumChannels()));
    }

    for (int output = 0; const auto host : hostChannelOfKernelOutput)
        kernel.setOutputChannel (output++, hostChannel (host));
}
} // namespace OV
