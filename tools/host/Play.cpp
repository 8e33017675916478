/*
 * Runs one or more instances on a generated signal at the pace of real time and reports their
 * levels before and after. play() sets up the tracks on the calling thread, which then handles
 * messages and windows while a second thread makes the audio. That thread touches only each
 * track's instance and levels, and the calling thread its window, until the audio thread has ended
 * and the levels can be read.
 */
#include "tools/host/Commands.h"
#include "tools/host/HostWindow.h"
#include "tools/host/Instance.h"
#include "tools/host/Levels.h"

#include <deque>
#include <thread>

namespace StandIn
{
namespace
{
constexpr int sampleRate = 48000;
// Tested at the start of each block, so 282 blocks of 512 samples are played, just over three
// seconds.
constexpr double secondsWithoutDisplay = 3.0;

/// Something like a beat: a tone and noise, struck twice a second and swelling every four, in each channel its own way.
class Signal
{
public:
    void fill (juce::AudioBuffer<float>& audio, double startSeconds)
    {
        constexpr auto twoPi = juce::MathConstants<double>::twoPi;

        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        {
            // Tones are multiples of 55 Hz: channel 0 has 110 Hz, channel 11 has 715 Hz, and
            // channel 12 starts again at 110 Hz.
            const auto toneHz = 55.0 * (2 + channel % 12);
            const auto levelAt = [channel] (double seconds)
            {
                // The swell moves 9 dB up and down, and each channel runs a quarter of a second
                // ahead of the one before it. The decay reaches -18 dB just before the next
                // strike. Channel 0 therefore starts at -12 + 9 = -3 dB.
                const auto swellDb = 9.0 * std::cos (twoPi * (seconds / 4.0 + channel / 16.0));
                const auto decayDb = -36.0 * std::fmod (seconds, 0.5);
                return static_cast<float> (juce::Decibels::decibelsToGain (-12.0 + swellDb + decayDb));
            };

            auto* samples = audio.getWritePointer (channel);
            // The phase comes from the absolute time, so the tone runs on smoothly between blocks
            // and rounding errors from the repeated multiplication last no longer than one block.
            auto phasor = std::polar (0.7, twoPi * toneHz * startSeconds);
            const auto turn = std::polar (1.0, twoPi * toneHz / sampleRate);

            // The tone reaches 0.7 and the noise 0.3, so their sum stays within 1.0 before the
            // gain.
            for (int i = 0; i < audio.getNumSamples(); ++i, phasor *= turn)
                samples[i] = static_cast<float> (phasor.imag()) + 0.6f * (random.nextFloat() - 0.5f);

            const auto endSeconds = startSeconds + audio.getNumSamples() / static_cast<double> (sampleRate);
            audio.applyGainRamp (channel, 0, audio.getNumSamples(), levelAt (startSeconds), levelAt (endSeconds));
        }
    }

private:
    // The fixed seed repeats the same noise in each run. Channels draw from it in turn, so their
    // noise differs.
    juce::Random random { 1 };
};

// The window is declared after the instance and so is destroyed first, closing the editor while
// its module still exists. Tracks live in a deque because an Instance cannot move: its module
// holds its address.
struct Track
{
    explicit Track (const ModuleLibrary& library) : instance (library) {}

    Instance instance;
    std::optional<HostWindow> window;
    juce::String name;
    LevelChange levels;
};

void playInRealTime (std::deque<Track>& tracks,
                     int numMain,
                     int numSideChain,
                     const std::function<bool (double)>& isOver)
{
    constexpr auto blockSize = Instance::blockSize;
    const auto start = std::chrono::steady_clock::now();
    juce::AudioBuffer<float> source (numMain + numSideChain, blockSize), audio (source);
    Signal signal;

    for (auto seconds = 0.0; ! isOver (seconds); seconds += blockSize / static_cast<double> (sampleRate))
    {
        // Waiting for a time counted from the start keeps delays from adding up; after a late
        // block the next ones follow without a pause until the clock is caught up.
        std::this_thread::sleep_until (start + std::chrono::duration<double> (seconds));
        signal.fill (source, seconds);

        for (auto& track : tracks)
        {
            // Processing overwrites the buffer, so each track starts from a fresh copy of the same
            // signal. The levels leave out the side chain's channels.
            audio.makeCopyOf (source, true);
            track.levels.before.add (audio, numMain, 0, blockSize);
            track.instance.process (audio, blockSize);
            track.levels.after.add (audio, numMain, 0, blockSize);
        }
    }
}

/// True once none is left open.
bool closeWindowsOnRequest (std::deque<Track>& tracks)
{
    for (auto& track : tracks)
        if (track.window.has_value() && track.window->takeCloseRequest())
            track.window.reset();

    // Also true when no window was ever opened, so without a display a stop is requested at the
    // first poll.
    return std::ranges::none_of (tracks, [] (const Track& track) { return track.window.has_value(); });
}
} // namespace

juce::String play (const juce::String& layoutName, int numInstances)
{
    const auto buses = findLayout (layoutName);
    const Buses sideChain { Bus::ofSpeakers ("Key", "L R") };
    const auto hasDisplay = HostWindow::isDisplayAvailable();
    // Declared before the tracks so that it is unloaded after their modules are gone.
    const ModuleLibrary library;
    std::deque<Track> tracks;

    for (int number = 1; number <= numInstances; ++number)
    {
        auto& track = tracks.emplace_back (library);
        track.name = "Track " + juce::String (number);
        track.instance.getModule().setInstanceName (track.name.toRawUTF8());
        track.instance.start (buses, sampleRate, sideChain);

        if (hasDisplay)
            track.window.emplace (track.instance.getModule(),
                                  juce::String (library.getModuleName()) + " - " + track.name);
    }

    const auto audio = [&] (const std::stop_token& stop)
    {
        // Without a display the stop token must be ignored, as it is set almost at once, and the
        // time alone decides.
        const auto isOver = [&] (double seconds)
        { return hasDisplay ? stop.stop_requested() : seconds >= secondsWithoutDisplay; };
        playInRealTime (tracks, countChannels (buses), countChannels (sideChain), isOver);
    };

    library.runAudioThread (audio, [&] { return closeWindowsOnRequest (tracks); });

    juce::String report;

    for (const auto& track : tracks)
        report << track.name << ", " << countChannels (buses) << " channels\n" << track.levels.toString();

    return report;
}
} // namespace StandIn
