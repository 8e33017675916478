// Photographs the running editor for the help pages and the README. The pictures go to $BRONTEL_PICTURES.

#include "platform/SystemFolders.h"
#include "tests/support/EditorRig.h"

#include <gtest/gtest.h>

namespace
{
using ChannelSet = juce::AudioChannelSet;

constexpr double sampleRate = 48000.0;

/// Something like music: a beat twice a second over a chord and a little noise, at another level on each channel.
Signal programme()
{
    // The init capture makes one noise source when the signal is built, and the returned function
    // keeps it for every channel and frame it is asked for.
    return [hiss = noise (0.12f)] (int channel, int frame)
    {
        const auto seconds = frame / sampleRate;
        // The level jumps to 1.0 at each half second and falls to about 0.24 just before the next,
        // since 0.78 * exp (-3.5) adds only 0.02 to the floor of 0.22.
        const auto beat = 0.22 + 0.78 * std::exp (-7.0 * std::fmod (seconds, 0.5));
        double sample = hiss (channel, frame);

        // Higher partials are quieter: 55 Hz enters at 0.3 and 1760 Hz, 32 times higher, at a
        // quarter of that, 0.075.
        for (const auto hz : { 55.0, 110.0, 277.0, 659.0, 1760.0 })
            sample += 0.3 * std::pow (55.0 / hz, 0.4) * std::sin (juce::MathConstants<double>::twoPi * hz * seconds);

        // Channels 0 to 6 get the exponents 0, 5, 3, 1, 6, 4 and 2, so neighbours differ clearly:
        // channel 0 plays at full level and channel 1 at 0.37. From channel 7 on the pattern
        // repeats.
        return (float) (sample * beat * std::pow (0.82, channel * 5 % 7));
    };
}

// Each picture gets a rig of its own, so no setting or curve carries over from the one before.
// Only the layout and the topology differ between pictures.
void photograph (const juce::String& name, const ChannelSet& layout, int topology)
{
    constexpr int framesToFillTheRunningCurve = 150;

    EditorRig rig ({ .layout = layout, .sampleRate = sampleRate }, /* scale */ 2.0f);

    for (const auto& [id, value] : { std::pair { QPParam::threshAbove, -24.0f },
                                     { QPParam::ratioAbove, 2.5f },
                                     { QPParam::kneeAbove, 12.0f },
                                     { QPParam::threshBelow, -48.0f },
                                     { QPParam::automakeup, 0.0f },
                                     { QPParam::makeup, 2.0f },
                                     { QPParam::MS, 1.0f },
                                     { QPParam::mhp, 25.0f },
                                     { QPParam::mhpo, 12.0f },
                                     { QPParam::linkf, 0.0f },
                                     { QPParam::schp, 60.0f },
                                     { QPParam::sclp, 9000.0f },
                                     { QPParam::attackFast, 5.0f },
                                     { QPParam::releaseFast, 80.0f },
                                     { QPParam::releaseMid, 250.0f },
                                     { QPParam::attackSlow, 80.0f },
                                     { QPParam::releaseSlow, 900.0f } })
        rig.set (id, value);

    // These times are written straight into the kernel, not through rig.set(). The loop variable
    // must be a reference, or only copies would change.
    for (auto& times : rig.kernel.detectorTimes)
    {
        times.rmsTime = 10.0f;
        times.lookAheadTime = 5.0f;
    }

    rig.kernel.setTopology (topology, QPAudioKernel::restoredFadeMs);

    // A sixtieth of a second for each refresh, however slowly this machine draws.
    for (int frame = 0; frame < framesToFillTheRunningCurve; ++frame)
    {
        // The cast binds before the division, so each turn plays 48000 / 60 = 800 frames. The 150
        // turns add up to 2.5 seconds of signal.
        rig.play (programme(), (int) sampleRate / 60);
        rig.window->waitForFrames (1);
    }

    rig.startAudio (programme());
    rig.window->savePicture (name);
}

// The assertion ends the test before the first picture if the folder cannot be made; a folder that
// already exists counts as success.
TEST (Scenes, Photograph)
{
    // With a preset folder the top row shows a name.
    ASSERT_TRUE (OV::getSharedDataFolder().getChildFile ("Orvane Audio/Brontel/Presets").createDirectory());

    // The 7.1.4 set already has one LFE among its 12 channels, so adding LFE2 makes 13.
    auto twoLfe = ChannelSet::create7point1point4();
    twoLfe.addChannel (ChannelSet::LFE2);

    photograph ("stereo", ChannelSet::stereo(), QPAudioKernel::singleDetector);
    photograph ("one-lfe", ChannelSet::create5point1(), QPAudioKernel::singleDetector);
    photograph ("two-lfe", twoLfe, QPAudioKernel::singleDetector);
    photograph ("three-detectors", ChannelSet::create7point1point4(), QPAudioKernel::threeDetectors);
}
} // namespace
