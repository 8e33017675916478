/*
 * Renders WAV files through the host's render command and compares the result with the input
 * sample by sample, or checks how it fails. The fixture writes a reproducible noise file, reads
 * the output back and keeps both files in the home directory. Failing renders have to throw a
 * Failure with a telling reason and leave the earlier output file as it was.
 */
#include "tools/host/Commands.h"
#include "tools/host/Failure.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <filesystem>

namespace
{
struct Render : testing::Test
{
    static constexpr int length = 3000;

    /// Noise, well below the default threshold.
    juce::AudioBuffer<float> writeInput (const juce::AudioChannelSet& layout) const
    {
        juce::AudioBuffer<float> audio (layout.size(), length);
        juce::Random random (1);

        for (int channel = 0; channel < layout.size(); ++channel)
            std::generate_n (audio.getWritePointer (channel), length,
                             [&] { return 0.02f * random.nextFloat() - 0.01f; });

        // JUCE's output stream appends to an existing file, so the old input has to go first.
        input.deleteFile();
        // The writer takes over the released stream, and its destruction at the end of the
        // function completes the file.
        const std::unique_ptr<juce::AudioFormatWriter> writer (
            juce::WavAudioFormat().createWriterFor (input.createOutputStream().release(), 48000.0, layout, 32, {}, 0));
        writer->writeFromAudioSampleBuffer (audio, 0, length);
        return audio;
    }

    juce::AudioBuffer<float> readOutput() const
    {
        const std::unique_ptr<juce::AudioFormatReader> reader (
            juce::WavAudioFormat().createReaderFor (output.createInputStream().release(), true));
        juce::AudioBuffer<float> audio (static_cast<int> (reader->numChannels),
                                        static_cast<int> (reader->lengthInSamples));
        reader->read (audio.getArrayOfWritePointers(), audio.getNumChannels(), 0, audio.getNumSamples());
        return audio;
    }

    void expectFailure (const juce::StringArray& settings, const char* reason) const
    {
        try
        {
            StandIn::render (input, output, settings);
            ADD_FAILURE() << "no failure for: " << reason;
        }
        catch (const StandIn::Failure& failure)
        {
            EXPECT_TRUE (juce::String (failure.what()).contains (reason)) << failure.what();
        }

        // Callers must have put this text into the output beforehand; it shows that a failed
        // render did not touch the file.
        EXPECT_EQ (output.loadFileAsString(), "earlier");
    }

    const juce::File home { std::getenv ("HOME") };
    const juce::File input = home.getChildFile ("in.wav"), output = home.getChildFile ("out.wav");
};

TEST_F (Render, LinesTheOutputUpWithTheInputFromItsFirstSample)
{
    // The look-ahead is no parameter, so it has to come from the default preset.
    const auto preset =
        juce::File (std::getenv ("XDG_DATA_HOME")).getChildFile ("Orvane Audio/Brontel/Presets/Init.xml");
    ASSERT_TRUE (preset.create());
    ASSERT_TRUE (preset.replaceWithText (R"(<orvaneAudioQPCPreset lookaheadFast="15"/>)"));

    // Ratios of 1 leave the level alone, so only the make-up of +6 dB remains. On the LFE channel
    // the -6 dB cancels it, hence the 0 dB expected there.
    const juce::StringArray settings { "threshAbove=0", "ratioAbove=1", "ratioBelow=1", "automakeup=0", "filt=0",
                                       "mix=100",       "ingain=0",     "makeup=+6",    "LFEMK=-6" };

    for (const auto& layout : { juce::AudioChannelSet::mono(), juce::AudioChannelSet::create5point1(),
                                juce::AudioChannelSet::discreteChannels (128) })
    {
        const auto before = writeInput (layout);
        StandIn::render (input, output, settings);
        const auto after = readOutput();
        ASSERT_EQ (after.getNumChannels(), layout.size());
        ASSERT_EQ (after.getNumSamples(), length);

        for (int channel = 0; channel < layout.size(); ++channel)
        {
            const auto isLfe = layout.getTypeOfChannel (channel) == juce::AudioChannelSet::LFE;
            const auto gain = juce::Decibels::decibelsToGain (isLfe ? 0.0f : 6.0f);

            // Both files are compared at the same index, so a look-ahead delay left in the output
            // would fail here, as would a missing end.
            for (int i = 0; i < length; ++i)
                ASSERT_NEAR (after.getSample (channel, i), gain * before.getSample (channel, i), 1e-5f)
                    << channel << ", " << i;
        }
    }
}

TEST_F (Render, RefusesBadInputAndLeavesTheOutputAlone)
{
    ASSERT_TRUE (output.replaceWithText ("earlier"));
    // No input file exists yet at this point; the next case has one that is not audio.
    expectFailure ({}, "cannot read");

    ASSERT_TRUE (input.replaceWithText ("no sound"));
    expectFailure ({}, "cannot read");

    writeInput (juce::AudioChannelSet::discreteChannels (129));
    expectFailure ({}, "129 channels");

    writeInput (juce::AudioChannelSet::stereo());
    expectFailure ({ "volume=1" }, "unknown parameter 'volume'");
    expectFailure ({ "mix=half" }, "id=number");
    expectFailure ({ "ratioAbove=0" }, "from 0.1 to 100");
    EXPECT_THROW (StandIn::render (input, home.getChildFile ("nowhere/out.wav"), {}), StandIn::Failure);

    // Stereo with 3000 samples of 32 bits needs 24000 bytes, so after the cut to 5000 the header
    // promises more than the file holds.
    std::filesystem::resize_file (input.getFullPathName().toStdString(), 5000);
    expectFailure ({}, "shorter");
    // Only the input and the output may be left, so a failed render must not leave a temporary
    // file beside them.
    EXPECT_EQ (home.getNumberOfChildFiles (juce::File::findFiles), 2);
}
} // namespace
