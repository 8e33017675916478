/*
 * Measures what audio blocks cost. `Instance` builds a processor for a given load, plays it past
 * its start-up and then replays one fixed block of noise. `block` times that call in a loop, once
 * for each registered load, while `longestBlockDuring` runs it on a second thread and reports the
 * slowest block around a topology or snapshot change. The last benchmark times making and
 * preparing a processor. Inside `Instance` the order counts: layout and settings come before
 * `prepareToPlay`, and the warm-up after it.
 */
#include "product/QPPluginProcessor.h"

#include <benchmark/benchmark.h>
#include <thread>

namespace
{
constexpr int sampleRate = 48000;

/// What differs from the usual settings: the defaults, with 10 ms of RMS time and 5 ms of look-ahead.
struct Load
{
    int channels = 2;
    int blockFrames = 512;
    bool halfLinked = false;
    bool heaviest = false; ///< Three detectors, and all four filters at their steepest.
    bool midSide = false;
    bool metered = false; ///< As with an editor open.
    bool silent = false;  ///< The signal has ended, and every state has had time to decay.
};

/// A prepared processor and noise loud enough to be compressed.
class Instance : private OV::Receiver
{
public:
    explicit Instance (const Load& load)
        : source (load.channels, load.blockFrames), buffer (load.channels, load.blockFrames)
    {
        setLayout (load.channels);
        setUp (load);
        processor->setRateAndBufferSizeDetails (sampleRate, load.blockFrames);
        processor->prepareToPlay (sampleRate, load.blockFrames);

        // The fixed seed gives every run the same noise. Samples lie from -0.5 up to just under
        // 0.5.
        juce::Random random (1);

        for (int channel = 0; channel < load.channels; ++channel)
            for (int frame = 0; frame < load.blockFrames; ++frame)
                source.setSample (channel, frame, random.nextFloat() - 0.5f);

        playSeconds (1);

        if (load.silent)
        {
            // Muted only after the warm-up, so that the processor has had a signal to decay from.
            source.applyGain (0.0f);
            playSeconds (10);
        }
    }

    /// The copy of the input is timed too; it is a small part of the whole.
    void processBlock()
    {
        // `processBlock` works in place on `buffer`, so without a fresh copy each block would
        // process the result of the one before.
        buffer.makeCopyOf (source, /* avoidReallocating */ true);
        processor->processBlock (buffer, midi);
    }

    // Must stay declared before `kernel`, which is initialised through it; members are built in
    // the order of declaration, whatever the constructor's list says.
    const std::unique_ptr<QPPluginProcessor> processor = std::make_unique<QPPluginProcessor>();
    QPAudioKernel& kernel = static_cast<QPAudioKernel&> (*processor->getAudioKernel());

private:
    void setLayout (int channels)
    {
        const auto speakers = channels == 2    ? juce::AudioChannelSet::stereo()
                              : channels == 12 ? juce::AudioChannelSet::create7point1point4()
                                               : juce::AudioChannelSet::discreteChannels (channels);

        auto layout = processor->getBusesLayout();
        layout.inputBuses.fill (juce::AudioChannelSet::disabled());
        layout.inputBuses.set (0, speakers);
        layout.outputBuses.set (0, speakers);

        // A refused layout could leave the channel count different from the buffer's, and the
        // figures would stand under the wrong name.
        if (! processor->setBusesLayout (layout))
            throw std::runtime_error ("The processor refused the layout");
    }

    void setUp (const Load& load)
    {
        const auto set = [this] (QPParameterId id, float value)
        { kernel.getParameter (id).applyValue (value, { .valueIsPlain = true }); };

        for (auto& times : kernel.detectorTimes)
        {
            times.rmsTime = 10.0f;
            times.lookAheadTime = 5.0f;
        }

        set (QPParam::link, load.halfLinked ? 50.0f : 100.0f);
        set (QPParam::MS, load.midSide ? 1.0f : 0.0f);

        if (load.heaviest)
        {
            kernel.setTopology (QPAudioKernel::threeDetectors, QPAudioKernel::restoredFadeMs);

            for (const auto slope : { QPParam::mhpo, QPParam::mlpo, QPParam::schpo, QPParam::sclpo })
                set (slope, 36.0f);
        }

        if (load.metered)
            processor->editorOpenQuery.connect (this, [] (bool& isOpen) { isOpen = true; });
    }

    void playSeconds (int seconds)
    {
        // Rounds up to whole blocks: one second at 512 frames is 94 blocks, or 48128 frames.
        for (int played = 0; played < seconds * sampleRate; played += buffer.getNumSamples())
            processBlock();
    }

    juce::AudioBuffer<float> source, buffer;
    juce::MidiBuffer midi;
};

/// "per_sample" is the processor time for one sample of one channel.
void block (benchmark::State& state, Load load)
{
    // Made outside the loop, so that neither the construction nor the warm-up is timed.
    Instance instance (load);

    for (auto _ : state)
        instance.processBlock();

    // The rate is samples times iterations divided by the time, and the inversion makes it seconds
    // per sample. With 2 channels of 512 frames, a block that takes 10.24 µs gives 10 ns.
    state.counters["per_sample"] = { static_cast<double> (load.channels * load.blockFrames),
                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert };
}

BENCHMARK_CAPTURE (block, stereo, Load {});
BENCHMARK_CAPTURE (block, stereo_silence, Load { .silent = true });
BENCHMARK_CAPTURE (block, stereo_metered, Load { .metered = true });
BENCHMARK_CAPTURE (block, stereo_32_frames, Load { .blockFrames = 32 });
BENCHMARK_CAPTURE (block, mid_side, Load { .midSide = true });
BENCHMARK_CAPTURE (block, mid_side_metered, Load { .midSide = true, .metered = true });
BENCHMARK_CAPTURE (block, 7_1_4, Load { .channels = 12 });
BENCHMARK_CAPTURE (block, 7_1_4_metered, Load { .channels = 12, .metered = true });
BENCHMARK_CAPTURE (block, 7_1_4_32_frames, Load { .channels = 12, .blockFrames = 32 });
BENCHMARK_CAPTURE (block, 64, Load { .channels = 64 });
BENCHMARK_CAPTURE (block, 64_half_linked, Load { .channels = 64, .halfLinked = true });
// The heaviest loads are half linked as well, so their counterpart is the half-linked run of the
// same channel count, not the plain one.
BENCHMARK_CAPTURE (block, 64_heaviest, Load { .channels = 64, .halfLinked = true, .heaviest = true });
BENCHMARK_CAPTURE (block, 128, Load { .channels = 128 });
BENCHMARK_CAPTURE (block, 128_metered, Load { .channels = 128, .metered = true });
BENCHMARK_CAPTURE (block, 128_32_frames, Load { .channels = 128, .blockFrames = 32 });
BENCHMARK_CAPTURE (block, 128_half_linked, Load { .channels = 128, .halfLinked = true });
BENCHMARK_CAPTURE (block, 128_heaviest, Load { .channels = 128, .halfLinked = true, .heaviest = true });
BENCHMARK_CAPTURE (block,
                   128_heaviest_metered,
                   Load { .channels = 128, .halfLinked = true, .heaviest = true, .metered = true });

void changeTopology (Instance& instance)
{
    // Flips between topologies 0 and 1, so that every iteration makes a real change. It relies on
    // the current one being either of those.
    instance.kernel.setTopology (1 - instance.kernel.topology, QPAudioKernel::switchedFadeMs);
}

void switchSnapshot (Instance& instance)
{
    auto& handler = instance.processor->getStateHandler();
    handler.switchToSnapshot (1 - handler.getCurrentSnapshot());
}

/// Times, by the clock on the wall, the longest block of a stereo instance's audio thread while this thread makes a
/// change. "Time" is the mean over the changes and "worst" the longest of all, which a busy machine inflates.
void longestBlockDuring (benchmark::State& state, void (*change) (Instance&))
{
    using Clock = std::chrono::steady_clock;

    Instance instance ({});
    double worstSeconds = 0.0;

    for (auto _ : state)
    {
        // Needs no atomic: the audio thread alone uses it until `join` returns, and joining orders
        // its writes before the reads below.
        std::chrono::duration<double> longest {};
        std::atomic<bool> playing { false };

        std::jthread audio (
            [&] (std::stop_token changed)
            {
                // The last block starts after the change, and pays for whatever that left to do.
                for (bool last = false; ! last; playing = true)
                {
                    // Read before the block begins. A stop that arrives during a block therefore
                    // leads to one more, which lies wholly after the change.
                    last = changed.stop_requested();
                    const auto start = Clock::now();
                    instance.processBlock();
                    longest = std::max<decltype (longest)> (longest, Clock::now() - start);
                    std::this_thread::sleep_for (std::chrono::microseconds (20));
                }
            });

        // `playing` is set after the first complete block, so the change meets a thread that is
        // already running.
        while (! playing)
            std::this_thread::yield();

        change (instance);
        audio.request_stop();
        audio.join();

        state.SetIterationTime (longest.count());
        worstSeconds = std::max (worstSeconds, longest.count());
    }

    // A plain counter in seconds, unlike the time column, which the registrations below set to
    // microseconds: 0.0005 here is 500 µs there.
    state.counters["worst"] = worstSeconds;
}

BENCHMARK_CAPTURE (longestBlockDuring, topology_change, changeTopology)
    ->UseManualTime()
    ->Iterations (50)
    ->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (longestBlockDuring, snapshot_switch, switchSnapshot)
    ->UseManualTime()
    ->Iterations (20)
    ->Unit (benchmark::kMicrosecond);

void createAndPrepare (benchmark::State& state)
{
    // The temporary is destroyed at the end of the statement, so each iteration includes the
    // destructor.
    for (auto _ : state)
        std::make_unique<QPPluginProcessor>()->prepareToPlay (sampleRate, 512);
}

BENCHMARK (createAndPrepare)->UseRealTime()->Unit (benchmark::kMillisecond);
} // namespace
