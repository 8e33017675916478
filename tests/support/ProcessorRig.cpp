/*
 * Generates test signals and plays them through a product processor in blocks, as a host would.
 * Signals are pure functions of channel and frame, so a measurement can compute the input again
 * instead of recording it. `position` ties the calls together: each render starts at that frame
 * and moves it on, and preparing again does not reset it.
 */
#include "tests/support/ProcessorRig.h"

#include <gtest/gtest.h>

Signal steadyLevels (std::vector<float> levelsDb)
{
    std::ranges::transform (levelsDb, levelsDb.begin(), gainFromDb);
    return [levels = std::move (levelsDb)] (int channel, int)
    { return channel < std::ssize (levels) ? levels[(size_t) channel] : 0.0f; };
}

Signal sine (float hz, float peakDb, double sampleRate)
{
    // A tone of 12000 Hz at a rate of 48000 steps by a quarter turn, so frames 0 to 3 give about
    // 0, peak, 0 and -peak.
    return [step = juce::MathConstants<double>::twoPi * hz / sampleRate, peak = gainFromDb (peakDb)] (int, int frame)
    { return peak * (float) std::sin (step * frame); };
}

Signal noise (float peak)
{
    return [peak] (int channel, int frame)
    {
        // Hashes the frame and channel with wrapping unsigned arithmetic and keeps no state.
        // Adding 1 to the channel keeps frame 0 of channel 0 from hashing to zero.
        auto bits = (juce::uint32) frame * 2654435761u + (juce::uint32) (channel + 1) * 2246822519u;
        bits = (bits ^ (bits >> 15)) * 3266489917u;
        // Read as signed and divided by 2 to the power of 31, the bits span -peak to peak.
        return peak * (float) (juce::int32) (bits ^ (bits >> 13)) / 2147483648.0f;
    };
}

ProcessorRig::ProcessorRig (const RigOptions& options)
    : instance (std::make_unique<QPPluginProcessor> (options.hostedAsModule, options.moduleHostOption, false))
{
    EXPECT_TRUE (processor.setBusesLayout ({ { options.layout, options.sideChain }, { options.layout } }));
    prepare (options.sampleRate);
}

void ProcessorRig::prepare (double sampleRate)
{
    // Makes `getSampleRate` report the new rate, from which `settle` and `measureGainsDb` work out
    // their lengths.
    processor.setRateAndBufferSizeDetails (sampleRate, 512);
    processor.prepareToPlay (sampleRate, 512);
}

void ProcessorRig::set (QPParameterId id, float plainValue)
{
    kernel.getParameter (id).applyValue (plainValue, { .notifyReceivers = true, .valueIsPlain = true });
}

float ProcessorRig::get (QPParameterId id) const
{
    return kernel.getParameter (id).getPlainValue();
}

void ProcessorRig::makeStatic()
{
    for (const auto id : { QPParam::automakeup, QPParam::filt, QPParam::filterssc })
        set (id, 0.0f);

    for (const auto& detector : QPParam::detectors)
    {
        set (detector.attack, 0.0f);
        set (detector.release, 0.0f);
    }
}

juce::AudioBuffer<float> ProcessorRig::play (const Signal& signal, int numFrames, int blockSize)
{
    if (audioThreadRuns)
        throw std::logic_error ("Two threads would render at once: the test plays while the rig's audio thread runs");

    return render (signal, numFrames, blockSize);
}

juce::AudioBuffer<float> ProcessorRig::render (const Signal& signal, int numFrames, int blockSize)
{
    // Sized for the inputs, side chain included. The main output has the main input's layout, so
    // it fits in the same buffer.
    juce::AudioBuffer<float> audio (processor.getTotalNumInputChannels(), numFrames);
    juce::MidiBuffer midi;

    for (auto channel = 0; channel < audio.getNumChannels(); ++channel)
        std::generate_n (audio.getWritePointer (channel), numFrames,
                         [&, frame = position]() mutable { return signal (channel, frame++); });

    for (auto start = 0; start < numFrames; start += blockSize)
    {
        // Refers to the memory of `audio`, so the output replaces the input in place. With 1200
        // frames and blocks of 512, the blocks hold 512, 512 and 176.
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                        std::min (blockSize, numFrames - start));
        processor.processBlock (block, midi);
    }

    position += numFrames;
    // Drops the side chain's channels: stereo with a stereo side chain goes from four channels to
    // two.
    audio.setSize (processor.getTotalNumOutputChannels(), numFrames, /* keepExistingContent */ true);
    return audio;
}

void ProcessorRig::settle (const Signal& signal)
{
    play (signal, juce::roundToInt (0.25 * processor.getSampleRate()));
}

std::vector<float> ProcessorRig::measureGainsDb (const Signal& signal)
{
    settle (signal);

    // Read after settling, so that the input's level is taken over the same frames as the
    // output's: 2400 of them at 48000 Hz.
    const auto start = position;
    const auto numFrames = juce::roundToInt (0.05 * processor.getSampleRate());
    const auto output = play (signal, numFrames);
    std::vector<float> gains;

    for (auto channel = 0; channel < output.getNumChannels(); ++channel)
    {
        auto inputEnergy = 0.0;

        for (auto frame = start; frame < position; ++frame)
            inputEnergy += juce::square (signal (channel, frame));

        // The signal must not be silent on a main channel, since this level is the divisor below.
        const auto inputRms = (float) std::sqrt (inputEnergy / numFrames);
        // An output at half the input's level gives about -6 dB; a silent output gives -100 dB,
        // JUCE's floor.
        gains.push_back (juce::Decibels::gainToDecibels (output.getRMSLevel (channel, 0, numFrames) / inputRms));
    }

    return gains;
}

void ProcessorRig::pretendEditorIsOpen()
{
    const std::scoped_lock lock (*kernel.getLock());
    processor.editorOpenQuery.connect (this, [] (bool& isOpen) { isOpen = true; });
}

void ProcessorRig::selectInput (int channel, bool shouldBeProcessed)
{
    const std::scoped_lock lock (*kernel.getLock());
    kernel.selectInput (channel, shouldBeProcessed);
}

juce::XmlElement ProcessorRig::saveState()
{
    juce::MemoryBlock data;
    processor.getStateInformation (data);
    // The parsed element is owned by a temporary that dies with this statement, so it is returned
    // as a copy.
    return *juce::AudioProcessor::getXmlFromBinary (data.getData(), (int) data.getSize());
}

void ProcessorRig::restoreState (const juce::XmlElement& state)
{
    juce::MemoryBlock data;
    juce::AudioProcessor::copyXmlToBinary (state, data);
    processor.setStateInformation (data.getData(), (int) data.getSize());
}
