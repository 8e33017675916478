#pragma once

#include "product/QPPluginProcessor.h"

/// The sample of an input channel (main channels first, then the side chain's) at a frame.
using Signal = std::function<float (int channel, int frame)>;

/// A constant on each channel; channels beyond the list are silent.
Signal steadyLevels (std::vector<float> levelsDb);

/// The same on every channel.
Signal sine (float hz, float peakDb, double sampleRate = 48000.0);

/// Independent on each channel, and the same whenever it is asked again.
Signal noise (float peak = 0.5f);

struct RigOptions
{
    juce::AudioChannelSet layout = juce::AudioChannelSet::stereo();
    juce::AudioChannelSet sideChain = juce::AudioChannelSet::stereo();
    double sampleRate = 48000.0;
    bool hostedAsModule = false;
    bool moduleHostOption = false;
};

/// A product processor, prepared, with the part of a host that plays audio through it.
class ProcessorRig : public OV::Receiver
{
public:
    explicit ProcessorRig (const RigOptions& = {});

    void prepare (double sampleRate);

    void set (QPParameterId, float plainValue);
    float get (QPParameterId) const;

    /// Makes the gain a plain function of the level: no attack, release, filters or automatic make-up. With the default
    /// curve, a steady -6 dB is then turned down by `usualReductionDb`.
    void makeStatic();
    static constexpr float usualReductionDb = -9.6f;

    /// Plays the next frames of the signal and returns the main output. Frames count on from call to call. Throws while
    /// an audio thread of the rig's plays, since two threads must never render at once; so do the two below.
    juce::AudioBuffer<float> play (const Signal&, int numFrames, int blockSize = 512);

    /// Plays long enough for every fade and glide to end.
    void settle (const Signal&);

    /// Settles, then gives each main channel's RMS level at the output less that at the input.
    std::vector<float> measureGainsDb (const Signal&);

    /// Has the kernel meter as it does for an open editor.
    void pretendEditorIsOpen();

    void selectInput (int channel, bool shouldBeProcessed);

    juce::XmlElement saveState();
    void restoreState (const juce::XmlElement&);

protected:
    /// `play` for the rig's own audio thread, which says that it runs.
    juce::AudioBuffer<float> render (const Signal&, int numFrames, int blockSize);
    std::atomic<bool> audioThreadRuns { false };

private:
    const std::unique_ptr<QPPluginProcessor> instance;

public:
    QPPluginProcessor& processor = *instance;
    QPAudioKernel& kernel = processor.getKernel();

    /// The frame that `play` starts with.
    int position = 0;
};
