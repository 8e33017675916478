/*
 * Ties the engine to its surroundings: it binds the parameters, follows the buses and selections,
 * works out the latency and hands out the meter readings. Construction selects every channel, and
 * `initialise` must run before a parameter is read. Changes to the rate or to the input selection
 * end in `publishDisplayState`, which refreshes the values, then the routing, then the filters.
 * The latency follows from the routing, the topology and the detector times. `renderLock` guards
 * the engine and the meters, so a method that takes it must not be called with it held.
 */
#include "kernel/QPAudioKernel.h"

#include "framework/AudioParameter.h"
#include "framework/PluginProcessorCommons.h"
#include "kernel/QPPresetFormat.h"

static_assert (OV::AudioKernelCommons::maxChunkSize == QP::maxChunkFrames);

namespace
{
// Given a channel's own index as `numChannels`, this yields its position among the selected ones:
// with channels 0, 2 and 3 selected, channel 3 has two before it and sits at position 2.
int countSelected (const QPAudioKernel::PerChannel<std::atomic<bool>>& selection, size_t numChannels)
{
    return (int) std::count (selection.begin(), selection.begin() + numChannels, true);
}
} // namespace

QPAudioKernel::QPAudioKernel (OV::PluginProcessorCommons& owningProcessor, QPKernelOwner& owningProduct)
    : OV::AudioKernelCommons (&owningProcessor),
      OV::PluginStateDataSource (owningProcessor.getStateHandler()),
      processor (owningProcessor),
      product (owningProduct)
{
    // The arrays start out as false and 0, which would leave no channel selected and every linear
    // gain at zero.
    std::ranges::fill (inputSelected, true);
    std::ranges::fill (scInputSelected, true);
    std::ranges::fill (scInputGain, 1.0f);
}

void QPAudioKernel::initialise()
{
    for (size_t i = 0; i < parameters.size(); ++i)
        parameters[i] = static_cast<OV::AudioParameter*> (processor.getParameters()[(int) i]);

    mainFilters = { &getParameter (QPParam::mhp), &getParameter (QPParam::mlp), &engine.mainHighPass,
                    &engine.mainLowPass };
    sideChainFilters = { &getParameter (QPParam::schp), &getParameter (QPParam::sclp), &engine.scHighPass,
                         &engine.scLowPass };

    presetHandler = std::make_unique<OV::PresetHandler> (this, "Brontel/Presets", QPPresetFormat::rootTag,
                                                         /* notifyOnLoad */ true, "Init.xml", "Orvane Audio");
    presetHandler->setPresetName ("Init");

    processor.getStateHandler().copySnapshot (0, 1);

    // Taken only now, because `loadPreset` takes this lock through `setTopology`: a preset loaded
    // by the handler above would deadlock if the lock were already held.
    const std::scoped_lock lock (renderLock);
    publishDisplayState();
}

void QPAudioKernel::setSampleRate (int rate)
{
    OV::AudioKernelCommons::setSampleRate (rate);

    {
        const std::scoped_lock lock (renderLock);
        sampleRate = rate;
        engine.setSampleRate (rate);
        inputGainRamp.setSampleRate ((float) rate);
        resizeInputBuffers();
        publishDisplayState();
    }

    // This may run on the audio thread, so it leaves the host to the processor's prepare or its timer.
    processor.publishLatency (computeLatency());
}

void QPAudioKernel::resizeInputBuffers()
{
    numMainChannels = (size_t) processor.getChannelCountOfBus (/* isInput */ true, 0);
    numSideChainChannels = (size_t) processor.getChannelCountOfBus (/* isInput */ true, 1);
    // Sized for the wider bus, so that switching `externalSideChain` needs no new capacity: 2 main
    // and 6 side-chain channels give 6.
    engine.setChannelCapacity ((int) std::max<size_t> (numMainChannels, numSideChainChannels));

    for (auto& bypass : std::span (channelBypasses).first (numMainChannels))
        bypass.prepare (sampleRate);
}

void QPAudioKernel::setTopology (int newTopology, int fadeMs)
{
    const std::scoped_lock lock (renderLock);
    applyTopology (newTopology);
    // The lock is still held here, so a receiver must not call what takes it, such as the meter
    // reads.
    topologyChanged.emit (fadeMs);
}

void QPAudioKernel::applyTopology (int newTopology)
{
    // Any value but `threeDetectors` falls back to `singleDetector`, so a preset with an unknown
    // number still gives a valid topology.
    topology = newTopology == threeDetectors ? threeDetectors : singleDetector;
    engine.reset();

    if (topology == singleDetector)
        product.selectedDetector = 1;
}

void QPAudioKernel::selectInput (int channel, bool shouldBeProcessed)
{
    const auto index = (size_t) channel;

    // The engine is told before the flag changes, since it gets the channel's position and the old
    // count. With channels 0, 1 and 3 selected, adding channel 2 passes position 2 and count 3. A
    // channel beyond the main bus has no audio to move, and only its flag is stored.
    if (index < numMainChannels && inputSelected[index] != shouldBeProcessed)
        engine.reinterleaveChannels (countSelected (inputSelected, index), shouldBeProcessed,
                                     countSelected (inputSelected, numMainChannels));

    inputSelected[index] = shouldBeProcessed;
    publishLfeChannels();
}

void QPAudioKernel::publishLfeChannels()
{
    // Room for every entry is made here, so that `locateLfeChannels`, which each later publication
    // runs, can refill the list without allocating.
    moduleChannelLevels.reserve (product.lfeChannels.size());
    publishDisplayState();

    for (size_t channel = 0; channel < numMainChannels; ++channel)
        if (! inputSelected[channel])
            inputMeters[channel] = {};
}

void QPAudioKernel::publishDisplayState()
{
    // There are no parameters to read before `initialise`.
    const auto hasParameters = parameters.back() != nullptr;

    if (hasParameters)
        values.refresh (parameters);

    publishRouting();

    if (hasParameters)
        updateFilters();
}

/// The counts are those that `gatherChannels` finds, since the selections change only under the lock.
void QPAudioKernel::publishRouting()
{
    constexpr auto relaxed = std::memory_order_relaxed;
    const auto numProcessed = countSelected (inputSelected, numMainChannels);
    const auto numDetected = countSelected (scInputSelected, getNumDetectorSources());
    const auto isStereoPair = numDetected == 2 && numProcessed == 2;
    // Mid/side also needs both buses to be stereo: two channels selected out of six on each side
    // count as a stereo pair, but leave mid/side off.
    const auto busesAreStereo = numMainChannels == 2 && getNumDetectorSources() == 2;

    detectorChannelCount.store (numDetected, relaxed);
    singleDetectorChannel.store (numDetected <= 1, relaxed);
    detectorFollowsInput.store (numDetected == numProcessed, relaxed);
    stereoPairAvailable.store (isStereoPair, relaxed);
    engine.midSideActive.store (values.isOn (QPParam::MS) && busesAreStereo && isStereoPair, relaxed);
    locateLfeChannels();
}

void QPAudioKernel::locateLfeChannels()
{
    const auto positionOf = [this] (const QPKernelOwner::LfeEntry& entry)
    {
        // A negative index turns into a huge unsigned one, so it fails the range check below and
        // yields -1.
        const auto channel = (size_t) entry.index;

        if (channel >= numMainChannels || ! inputSelected[channel])
            return -1;

        return countSelected (inputSelected, channel);
    };

    const auto& entries = product.lfeChannels;
    engine.lfeChannel.store (entries.empty() ? -1 : positionOf (entries[0]), std::memory_order_relaxed);
    engine.lfe2Channel.store (entries.size() == 2 ? positionOf (entries[1]) : -1, std::memory_order_relaxed);

    if (! product.hostedAsModule)
        return;

    moduleChannelLevels.clear();

    for (const auto& entry : entries)
        if (const auto position = positionOf (entry); position >= 0)
            moduleChannelLevels.push_back ({ position, entry.levelDb });

    numModuleChannelLevels = (int) moduleChannelLevels.size();
}

size_t QPAudioKernel::getNumDetectorSources() const
{
    return externalSideChain ? numSideChainChannels : numMainChannels;
}

QPAudioKernel::LookAhead QPAudioKernel::getLookAhead (bool hasDetectorChannel) const
{
    LookAhead lookAhead;

    // Without a detector channel nothing is delayed, even while `latencyHold` is set.
    if (! hasDetectorChannel)
        return lookAhead;

    const int rate = sampleRate;
    const size_t numInUse = topology == threeDetectors ? detectorTimes.size() : 1;

    for (size_t d = 0; d < numInUse; ++d)
        lookAhead.detectorFrames[d] = detectorTimes[d].getLookAheadFrames (rate);

    // A fixed delay ignores the detector times: 0.1 s at 48 kHz is 4800 frames. Otherwise the
    // longest look-ahead in use decides, so 48, 240 and 96 frames give 240 with three detectors,
    // but 48 with one, as the unused entries stay 0.
    const auto isFixed = latencyHold || product.moduleHostOption;
    lookAhead.delayFrames =
        isFixed ? (int) ((double) QP::maxLookAheadSeconds * rate) : std::ranges::max (lookAhead.detectorFrames);
    return lookAhead;
}

int QPAudioKernel::computeLatency() const
{
    const auto hasDetectorChannel = countSelected (scInputSelected, getNumDetectorSources()) > 0;
    return getLookAhead (hasDetectorChannel).delayFrames;
}

void QPAudioKernel::updateLatency (bool notify)
{
    processor.setLatencySamples (computeLatency());

    if (notify)
        processor.requestHostRefresh();
}

QPAudioKernel::MeterRecord QPAudioKernel::consume (MeterRecord& meter)
{
    const std::scoped_lock lock (renderLock);
    // Copied before the mark is set, so the caller can tell from `consumed` whether an earlier
    // read already had this record.
    const auto reading = meter;
    meter.consumed = true;
    return reading;
}

QPAudioKernel::MeterRecord QPAudioKernel::readInputMeter (int channel)
{
    return consume (inputMeters[(size_t) channel]);
}

QPAudioKernel::MeterRecord QPAudioKernel::readOutputMeter (int channel)
{
    return consume (outputMeters[(size_t) channel]);
}

// Leaves the record unmarked, so that looking at it does not use up the reading meant for
// `readOutputMeter`.
QPAudioKernel::MeterRecord QPAudioKernel::peekOutputMeter (int channel)
{
    const std::scoped_lock lock (renderLock);
    return outputMeters[(size_t) channel];
}

QPAudioKernel::MeterRecord QPAudioKernel::readSideChainMeter (int detectorChannel)
{
    return consume (sideChainMeters[(size_t) detectorChannel]);
}

QPAudioKernel::MeterRecord QPAudioKernel::readGainMeter()
{
    return consume (engineMeters.gainMeter);
}

QPAudioKernel::MeterRecord QPAudioKernel::readDetectorMeter (int slot)
{
    return consume (engineMeters.detectorMeters[(size_t) slot]);
}

QPAudioKernel::MeterRecord QPAudioKernel::readLfeMeter (int slot)
{
    return consume (engineMeters.lfeMeters[(size_t) slot]);
}
