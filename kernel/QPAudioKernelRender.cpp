/*
 * Renders one chunk of audio for the kernel while holding the render lock. Linked values and
 * parameters are brought up to date first, then the work channels are sorted into those to process
 * and those that feed the detector. From these the engine's settings are built, the engine runs,
 * and the main channels end up processed, faded or dry. The arrays filled while gathering are
 * packed in channel order, and the write-back relies on that order to match peaks to channels.
 */
#include "framework/AudioParameter.h"
#include "framework/PluginProcessorCommons.h"
#include "kernel/QPAudioKernel.h"
#include "kernel/dsp/ChannelPasses.h"

namespace
{
constexpr float inputGainSeconds = 0.01f;

/// A meter keeps its highest peak until it is read. One that is not finite would stay in the display's smoothing.
void raise (QP::MeterRecord& meter, float peak)
{
    const auto kept = meter.consumed ? 0.0f : meter.value;
    meter = { .consumed = false, .value = std::isfinite (peak) ? std::max (kept, peak) : kept };
}
} // namespace

void QPAudioKernel::renderAudio (int numSamples, bool, juce::MidiBuffer&)
{
    // The processor's timer hands a new latency to the host, from the message thread.
    processor.publishLatency (renderChunk ((size_t) numSamples));
}

// The steps depend on each other. Linked values are applied before the refresh so that they count
// in this chunk, the look-ahead depends on whether gathering found a detector input, and the
// write-back needs the peaks that the engine left behind.
int QPAudioKernel::renderChunk (size_t numFrames)
{
    const std::scoped_lock lock (renderLock);
    syncLinkGroup();
    values.refresh (parameters);
    advanceInputGain (numFrames);

    const auto chunk = gatherChannels (numFrames);
    const auto lookAhead = getLookAhead (! chunk.detector.empty());
    publishRouting();
    updateSettings (lookAhead);
    updateLevelEntries (chunk.main.size());
    updateFilters();

    runStage (chunk);
    writeBack (numFrames, lookAhead.delayFrames);
    return lookAhead.delayFrames;
}

void QPAudioKernel::syncLinkGroup()
{
    if (! product.getLinkMember().synchronise (*this, queuedValues))
        return;

    for (size_t entry = 0; entry < queuedValues.size(); ++entry)
        if (! juce::exactlyEqual (queuedValues[entry], QPLinkEntry::noValue))
            applyLinkedValue (entry, queuedValues[entry]);
}

// Undoes the scaling of the readers in `QPLinkGroup`: a switch is on above 0.5, and a time is a
// fraction of the full scale. The parameters come first in the entry order, so there the entry
// number is also the parameter's index.
void QPAudioKernel::applyLinkedValue (size_t entry, float value)
{
    const auto isOn = value > 0.5f;

    if (entry < QPParam::count)
    {
        parameters[entry]->applyValue (value, { .notifyReceivers = true });
    }
    else if (entry == QPLinkGroup::topologyEntry)
    {
        applyTopology (isOn ? threeDetectors : singleDetector);
        processor.postToMessageThread ([this] { topologyChanged.emit (switchedFadeMs); });
    }
    else if (entry == QPLinkGroup::latencyHoldEntry)
    {
        latencyHold = isOn;
    }
    else
    {
        // What remains are the detectors' blocks, one after another: the quotient picks the
        // detector, the remainder its setting. An offset of exactly one block length gives
        // detector index 1 and remainder 0.
        const auto offset = entry - QPLinkGroup::firstDetectorEntry;
        auto& times = detectorTimes[offset / QPLinkGroup::entriesPerDetector];

        switch (offset % QPLinkGroup::entriesPerDetector)
        {
            case QPLinkGroup::rmsTimeEntry: times.rmsTime = value * QPLinkGroup::fullScaleMs; break;
            case QPLinkGroup::linkRmsLookAheadEntry: times.linkRmsLookAhead = isOn; break;
            case QPLinkGroup::lookAheadTimeEntry: times.lookAheadTime = value * QPLinkGroup::fullScaleMs; break;
            default: break;
        }
    }
}

void QPAudioKernel::advanceInputGain (size_t numFrames)
{
    inputGainRamp.setTarget (values.gain (QPParam::ingain), inputGainSeconds, /* jump */ false);
    // Tested before the buffer is filled, so the chunk in which the ramp arrives still uses the
    // gain per frame.
    inputGainIsMoving = ! inputGainRamp.isAtRest();

    if (inputGainIsMoving)
        inputGainRamp.fillBuffer (gainVector.data(), (int) numFrames);
}

/// Gives the input gain to every main channel in its work buffer, in the pass that measures its peak and, unless the
/// processor's bypass keeps the same input, keeps the untouched input for the channel's bypass.
QP::DynamicsEngine::Chunk QPAudioKernel::gatherChannels (size_t numFrames)
{
    const size_t numMain = numMainChannels;
    const bool isExternal = externalSideChain;
    const bool isListening = engine.sideChainListen;
    const auto gain = inputGainRamp.getCurrentValue();
    const QP::InputGain inputGain { .perFrame = inputGainIsMoving ? gainVector.data() : nullptr, .steady = gain };
    size_t numProcessed = 0, numDetected = 0;

    const auto addToDetector = [&] (size_t source, const float* samples, float peak)
    {
        // Read once, so that the engine and the meter use the same gain. Slots are counted by
        // detector inputs, not by source channel: with sources 0 and 2 selected, source 2 lands in
        // slot 1.
        const float mixerGain = scInputGain[source];
        engine.settings.channelDetectorGain[numDetected] = mixerGain;
        raise (sideChainMeters[numDetected], peak * gain * mixerGain);
        detectorChannels[numDetected++] = samples;
    };

    for (size_t channel = 0; channel < numMain; ++channel)
    {
        const std::span samples (getWorkChannel (channel), numFrames);
        const bool isProcessed = inputSelected[channel];

        // While the detector input is heard, nothing of the main input is.
        const auto kept =
            channelBypasses[channel].claimInput (numFrames, getStoredInput (channel), /* silent */ isListening);
        const auto peak = QP::takeInput (samples, kept, inputGain);
        // The peak is that of the untouched input, hence the factor for processed channels: a peak
        // of 0.5 at a gain of 2 shows as 1 when the channel is selected and as 0.5 when it is not.
        raise (inputMeters[channel], isListening ? 0.0f : (isProcessed ? peak * gain : peak));

        if (isProcessed)
            processedChannels[numProcessed++] = samples.data();

        if (! isExternal && scInputSelected[channel])
            addToDetector (channel, samples.data(), peak);
    }

    // The external channels follow the main ones in the work buffer, but use the same selection
    // flags and mixer gains, counted from 0.
    for (size_t channel = 0; isExternal && channel < numSideChainChannels; ++channel)
        if (const auto* samples = getWorkChannel (numMain + channel); scInputSelected[channel])
            addToDetector (channel, samples, QP::peakOf ({ samples, numFrames }));

    const auto processed = std::span (processedChannels).first (numProcessed);

    // With no detector input there is nothing to listen to, and the main input must not be heard
    // in its place.
    if (isListening && numDetected == 0)
        for (auto* samples : processed)
            std::fill_n (samples, numFrames, 0.0f);

    return { (int) numFrames, processed, std::span (detectorChannels).first (numDetected) };
}

void QPAudioKernel::updateSettings (const LookAhead& lookAhead)
{
    auto& settings = engine.settings;
    values.writeTo (settings);
    settings.delayFrames = lookAhead.delayFrames;

    for (size_t d = 0; d < detectorTimes.size(); ++d)
    {
        settings.detectors[d].rmsMs = detectorTimes[d].rmsTime;
        settings.detectors[d].lookAheadFrames = lookAhead.detectorFrames[d];
    }

    // Comes after `writeTo`, so that this unity gain holds whatever the parameters say.
    if (topology == singleDetector)
        settings.detectorGain[0] = 1.0f;
}

void QPAudioKernel::updateLevelEntries (size_t numProcessed)
{
    auto& entries = engine.settings.levelEntries;
    // Cleared first, so that a level does not stay behind at a position that is no longer an LFE
    // channel. A negative position is passed over.
    std::fill_n (entries.begin(), numProcessed, QP::LevelEntry {});

    const auto setLevel = [&entries] (int position, float level)
    {
        if (position >= 0)
            entries[(size_t) position] = { .level = level, .flag = true };
    };

    if (product.moduleHostOption)
    {
        for (const auto& channel : moduleChannelLevels)
            setLevel (channel.position, gainFromDb (channel.levelDb));
    }
    else
    {
        setLevel (engine.lfeChannel, values.gain (QPParam::LFEMK));
        setLevel (engine.lfe2Channel, values.gain (QPParam::LFEMK2));
    }
}

void QPAudioKernel::updateFilters()
{
    const auto drive = [this] (Filter& filter, QPParam::Filter source)
    { filter.set (Filter::slopeIndexFor (values.plain (source.slope)), values.plain (source.cutoff)); };

    // The link counts only while `filt` is on as well. One flag switches both the curves and the
    // engine, so the side-chain display shows the main filters just when the side-chain filters
    // follow the main settings.
    const auto linked = values.isOn (QPParam::linkf) && values.isOn (QPParam::filt);
    scHighPassCurve.setSource (linked ? mainFilters : sideChainFilters);
    scLowPassCurve.setSource (linked ? mainFilters : sideChainFilters);

    drive (engine.scHighPass, linked ? QPParam::mainHighPass : QPParam::scHighPass);
    drive (engine.scLowPass, linked ? QPParam::mainLowPass : QPParam::scLowPass);
    drive (engine.mainHighPass, QPParam::mainHighPass);
    drive (engine.mainLowPass, QPParam::mainLowPass);
}

void QPAudioKernel::runStage (const DynamicsEngine::Chunk& gathered)
{
    auto chunk = gathered;
    chunk.outputPeaks = std::span (processedPeaks).first (chunk.main.size());

    auto editorIsOpen = false;
    processor.editorOpenQuery.emit (editorIsOpen);
    engineMeters.restartConsumedDetectorMeters();

    if (topology == threeDetectors)
        editorIsOpen ? engine.processThreeDetectorsMetered (chunk, engineMeters) : engine.processThreeDetectors (chunk);
    else
        editorIsOpen ? engine.processSingleDetectorMetered (chunk, engineMeters) : engine.processSingleDetector (chunk);

    outputFeedSender.emit (engineMeters.outputFeed.data(), chunk.numFrames);
    sideChainFeedSender.emit (engineMeters.sideChainFeed.data(), chunk.numFrames);
}

/// The engine took each processed channel's peak as it wrote the output; only a fade, or the dry input, asks for a pass
/// of its own.
void QPAudioKernel::writeBack (size_t numFrames, int delayFrames)
{
    // `processed` counts selected channels only. With channel 1 of three deselected, channel 0
    // takes peak 0 and channel 2 takes peak 1. The selection must be the one that `gatherChannels`
    // saw, or peaks reach the wrong meters.
    for (size_t channel = 0, processed = 0; channel < numMainChannels; ++channel)
    {
        const std::span samples (getWorkChannel (channel), numFrames);
        auto& bypass = channelBypasses[channel];

        if (inputSelected[channel] && ! bypass.isFading())
        {
            raise (outputMeters[channel], processedPeaks[processed++]);
            continue;
        }

        if (inputSelected[channel])
        {
            bypass.fadeToProcessed (samples, delayFrames);
            // The engine's peak is not used, as the fade altered the signal, but its slot still
            // has to be counted.
            ++processed;
        }
        else
        {
            bypass.playDry (samples, delayFrames);
        }

        raise (outputMeters[channel], QP::peakOf (samples));
    }
}
