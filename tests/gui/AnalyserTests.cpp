/*
 * Tests the spectrum analyser from its parts up to the screen: the level calculation, the sample
 * history, and the whole element fed with sines. In the element tests play() emits blocks through
 * signal, the analyser collects them, and curveWriter turns the levels into data that the curve
 * layer draws in green. The model is shared by the fixture and the analyser, so changing its
 * fields changes a running display.
 */
#include "gui/displays/GUIFrequencyAnalyser.h"
#include "gui/displays/SampleHistory.h"
#include "gui/displays/SpectrumAnalysis.h"
#include "tests/gui/AnalyserModel.h"
#include "tests/gui/DisplayTest.h"

#include <numeric>
#include <thread>

namespace
{
using namespace OV;
using namespace OV::Displays;

// The frequency is given relative to the sample rate, so 1500 Hz at 48 kHz is 1500.0 / 48000.0.
// The phase starts at zero in each call.
void fillWithSine (std::span<float> samples, double cyclesPerSample, float decibels)
{
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = juce::Decibels::decibelsToGain (decibels)
                     * (float) std::sin (juce::MathConstants<double>::twoPi * cyclesPerSample * (double) i);
}

TEST (Spectrum, HasTheModelsScalesAndRelease)
{
    const AnalyserModel model;
    SpectrumAnalysis analysis;

    const auto analyse = [&] (float decibels)
    {
        // 64 whole cycles in 2048 samples put the peak exactly on bin 64.
        fillWithSine (analysis.prepare (model, 48000.0f), 64.0 / 2048.0, decibels);
        analysis.analyse (model);
        return analysis.getLevels()[64];
    };

    // On the model's scale -60 dB is (-60 + 108) / 96 = 0.5, while 0 dB lies above the maximum and
    // is held at 1.
    EXPECT_NEAR (analyse (-60.0f), 0.5f, 1e-3f);
    EXPECT_EQ (analysis.getLevels()[500], 0.0f);
    EXPECT_EQ (analyse (0.0f), 1.0f);
    // A release of 0.5 s at 60 frames per second is 30 frames, so one silent analysis takes away
    // 1/30 of the level.
    EXPECT_NEAR (analyse (-200.0f), 29.0f / 30.0f, 1e-5f);

    // NaN input has to count as silence: the level falls by the same factor again instead of
    // becoming NaN for good.
    std::ranges::fill (analysis.prepare (model, 48000.0f), std::numeric_limits<float>::quiet_NaN());
    analysis.analyse (model);
    EXPECT_NEAR (analysis.getLevels()[64], juce::square (29.0f / 30.0f), 1e-5f);

    EXPECT_EQ (analysis.getPositions()[0], 0.0f);
    // Bin 1024 is half the sample rate, 24000 Hz, and so the right edge. The position after it is
    // beyond the spectrum and stays 0.
    EXPECT_FLOAT_EQ (analysis.getPositions()[1024], 1.0f);
    EXPECT_EQ (analysis.getPositions()[1025], 0.0f);
}

TEST (SampleHistory, KeepsTheLatestSamplesWhateverTheBlocks)
{
    SampleHistory history (4);
    std::vector<float> ramp (100), latest (4);
    std::iota (ramp.begin(), ramp.end(), 1.0f);

    history.write (std::span (ramp).first (2), 48000.0f);
    history.readLatest (latest);
    EXPECT_EQ (latest, (std::vector { 0.0f, 0.0f, 1.0f, 2.0f }));

    // The blocks are shorter than, equal to and longer than the capacity of 4, so writes start at
    // different offsets and wrap around. Their total, 69 with the first two, stays within the ramp
    // of 100.
    for (size_t written = 2; const auto block : { 3u, 4u, 1u, 50u, 3u, 3u, 3u })
    {
        history.write (std::span (ramp).subspan (written, block), 48000.0f);
        written += block;
        history.readLatest (latest);
        EXPECT_TRUE (std::ranges::equal (latest, std::span (ramp).first (written).last (4))) << written;
    }
}

class Analyser : public DisplayTest
{
protected:
    static constexpr int width = 200;

    // The window closes here because the analyser holds pointers to model and signal, which are
    // destroyed right after this body.
    ~Analyser() override { close(); }

    FrequencyAnalyserDescriptor describeAnalyser()
    {
        const auto configure = [this] (GUIFrequencyAnalyser& analyser)
        {
            analyser.model = &model;
            signal.connect (&analyser,
                            [&analyser] (const float* samples, int count) { analyser.pushSamples (samples, count); });

            analyser.curveWriter = [this] (const float* positions, const float* values, float* curve, int length)
            {
                // Only the loudest bin is drawn, as a single column, so a test can compare one
                // exact rectangle instead of a whole curve.
                const auto peak = std::max_element (values, values + model.size / 2) - values;
                std::fill_n (curve, length, 0.0f);
                curve[(int) (std::max (0.0f, positions[peak]) * (float) (length - 1))] = values[peak];
            };
        };

        return { inPanel ("analyser", fixedLayout ({ 0, 0, width, 100 })), "background", "curve", configure };
    }

    void openAnalyser()
    {
        // Without a release the previous peak vanishes at once and cannot be found beside the new
        // one.
        model.releaseTime = 0.0f;
        processor.setRateAndBufferSizeDetails (48000.0, 512);

        openPanel (
            [this] (Description& description)
            {
                description.addDrawing ("background", "color = vec4 (0, 0, 1, 1);");

                auto& curve = description.addDrawing ("curve", R"(
                    float height = 1.0 - (reso.y - gl_FragCoord.y / scrScale - bnds.y) / bnds.w;
                    if (height < getDValue (int (gl_FragCoord.x - bnds.x * scrScale))) color = vec4 (0, 1, 0, 1);)");

                curve.useBounds = curve.useDataTexture = true;
                description.add (describeAnalyser());
            });
    }

    /// A sine at -60 dB, halfway up the display, in blocks of the given length.
    void play (double cyclesPerSample, int blockSize)
    {
        // blockSize must divide 9000, as 300 and 4500 do, because each emit passes a full block.
        std::vector<float> samples (9000);
        fillWithSine (samples, cyclesPerSample, -60.0f);

        for (size_t start = 0; start < samples.size(); start += (size_t) blockSize)
        {
            // The audio lock is taken anew for each block, so another thread can add or remove the
            // analyser between blocks.
            const std::scoped_lock lock (*processor.getAudioKernel()->getLock());
            signal.emit (samples.data() + start, blockSize);
        }
    }

    // Frequencies are spread logarithmically from 10 to 24000 Hz, a ratio of 2400. For 1500 Hz
    // that is 200 * ln 150 / ln 2400 = 128, so x = 228, and the level of 0.5 fills the lower 50 of
    // 100 pixels.
    static Area peakAt (double hertz)
    {
        return { 100 + (int) (width * std::log (hertz / 10.0) / std::log (2400.0)), 100, 1, 50 };
    }

    AnalyserModel model;
    Sender<const float*, int> signal;
};

TEST_F (Analyser, ASinePeaksAtItsFrequency)
{
    openAnalyser();
    EXPECT_EQ (find (blue), Area (100, 50, width, 100));
    EXPECT_TRUE (find (green).isEmpty());

    play (1500.0 / 48000.0, 300);
    EXPECT_EQ (find (green), peakAt (1500.0));
    window->savePicture ("analyser");

    // Samples from before a change of rate are not shown at the new one.
    processor.setRateAndBufferSizeDetails (96000.0, 512);
    // Read at the new rate, the old samples would show a peak at 3000 Hz, so the peak must stay
    // where it was.
    EXPECT_EQ (find (green), peakAt (1500.0));

    model.size = 512;
    window->settle();
    play (6000.0 / 96000.0, 4500);
    EXPECT_EQ (find (green), peakAt (6000.0));
    expectFollowsPanelAndLeaves ("analyser", green);
}

using AnalyserThreads = Analyser;

TEST_F (AnalyserThreads, ComesAndGoesWhileAudioRuns)
{
    openAnalyser();

    // As a local, the thread is stopped and joined before the fixture closes the window.
    const std::jthread audio (
        [this] (const std::stop_token& stop)
        {
            for (; ! stop.stop_requested(); std::this_thread::sleep_for (std::chrono::milliseconds (1)))
                play (1500.0 / 48000.0, 4500);
        });

    // 1500 Hz falls on a whole bin at each of these sizes, 32, 128 and 8, so the same column is
    // expected every time.
    for (const auto size : { 1024, 4096, 256 })
    {
        editor().removeElement ("analyser");
        editor().addAndInit (describeAnalyser());
        model.size = size;
        EXPECT_TRUE (TestDesktop::waitUntil ([this] { return find (green) == peakAt (1500.0); }));
    }
}
} // namespace
