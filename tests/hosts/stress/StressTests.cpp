// Everything that a host and a user can do, all at once, to the built module and the built VST3.
//
// BRONTEL_STRESS_SEED and BRONTEL_STRESS_SECONDS choose a run. The seed fixes what each thread does, though not how
// the threads interleave.

#include "kernel/QPParameterIds.h"
#include "tests/hosts/stress/PluginHost.h"
#include "tests/hosts/stress/RandomUser.h"
#include "tests/support/EditorRig.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <csignal>
#include <span>

namespace
{
struct Counts
{
    std::atomic<int> instances, layouts, editors, blocks, states, messageTurns;
};

int getSetting (const char* name, int fallback)
{
    return juce::SystemStats::getEnvironmentVariable (name, juce::String (fallback)).getIntValue();
}

/// Ends the program when it is not fed. The message thread sooner or later joins every other, so it alone feeds it.
class Watchdog
{
public:
    void feed() { fed = true; }

private:
    void watch (const std::stop_token& stop)
    {
        using namespace std::chrono_literals;
        auto lastFed = std::chrono::steady_clock::now();

        for (; ! stop.stop_requested(); std::this_thread::sleep_for (100ms))
        {
            if (const auto now = std::chrono::steady_clock::now(); fed.exchange (false))
            {
                lastFed = now;
            }
            else if (now - lastFed > 90s)
            {
                std::cerr << "The message thread hangs\n";
                pthread_kill (messageThread, SIGABRT); // So that a debugger or a core file shows where.
            }
        }
    }

    const pthread_t messageThread = pthread_self();
    std::atomic<bool> fed { false };
    std::jthread thread { [this] (const std::stop_token& stop) { watch (stop); } };
};

/// While it lives, the editor finds no native file chooser, and a file manager that does nothing.
class WithoutDesktopPrograms
{
public:
    WithoutDesktopPrograms()
    {
        const auto folder = juce::File ("~/bin");
        EXPECT_TRUE (folder.createDirectory());
        EXPECT_TRUE (juce::File ("/bin/true").createSymbolicLink (folder.getChildFile ("xdg-open"), true));
        EXPECT_TRUE (juce::File ("/bin/false").createSymbolicLink (folder.getChildFile ("which"), true));
        setenv ("PATH", folder.getFullPathName().toRawUTF8(), 1);
    }

    ~WithoutDesktopPrograms() { setenv ("PATH", path.toRawUTF8(), 1); }

private:
    const juce::String path = juce::SystemStats::getEnvironmentVariable ("PATH", {});
};

/// The same state in another link group or none, and with other values for the settings that are no parameters.
juce::MemoryBlock varyState (const juce::MemoryBlock& saved, Dice& dice)
{
    const auto state = juce::AudioProcessor::getXmlFromBinary (saved.getData(), static_cast<int> (saved.getSize()));
    juce::MemoryBlock varied;

    if (state == nullptr)
    {
        ADD_FAILURE() << "A saved state cannot be read";
        return varied;
    }

    for (auto* set : state->getChildIterator())
    {
        for (auto* entry : set->getChildIterator())
        {
            const auto isAnyOf = [key = entry->getTagName()] (const juce::StringArray& keys)
            { return keys.contains (key); };

            if (isAnyOf ({ "InstanceGroup" }))
                entry->setAttribute ("value", dice.pick ({ "", "Stems", "Stems", "Stems", "Beds" }));
            else if (isAnyOf ({ "grpParam", "m_inputSelected", "m_scInputSelected" }))
                entry->setAttribute ("value", dice.oneIn (4) ? 0 : 1);
            else if (isAnyOf ({ "ExtSC", "InputSelectorLinked", "Topology", "lrms1", "lrms2", "lrms3" }))
                entry->setAttribute ("value", dice.between (0, 1));
            else if (isAnyOf ({ "rms1", "rms2", "rms3", "lookAhead1", "lookAhead2", "lookAhead3" }))
                entry->setAttribute ("value", dice.pick ({ 0, 100, dice.between (0, 100) }));
        }
    }

    juce::AudioProcessor::copyXmlToBinary (*state, varied);
    return varied;
}

/// Silence, denormals, music or far too much, each channel for itself.
void fillWithNoise (juce::AudioBuffer<float>& audio, std::span<const float> noise, Dice& dice)
{
    for (auto channel = 0; channel < audio.getNumChannels(); ++channel)
    {
        const auto start = dice.between (0, static_cast<int> (noise.size()) - audio.getNumSamples());
        const auto level = dice.pick ({ 0.0f, 1e-40f, 1e-4f, 0.1f, 0.1f, 1.0f, 1.0f, 100.0f });
        audio.copyFrom (channel, 0, noise.data() + start, audio.getNumSamples(), level);
    }
}

bool isFinite (const juce::AudioBuffer<float>& audio)
{
    for (auto channel = 0; channel < audio.getNumChannels(); ++channel)
        for (const auto sample : std::span (audio.getReadPointer (channel), (size_t) audio.getNumSamples()))
            if (! std::isfinite (sample))
                return false;

    return true;
}

/// An instance, with a thread for its audio and one for its states.
class Track
{
public:
    Track (PluginHost& host, Dice& dice, Counts& totals) : plugin (host.createInstance (dice)), counts (totals)
    {
        ++counts.instances;
        stateThread =
            std::jthread ([this] (const std::stop_token& stop, Dice own) { saveAndRestore (stop, own); }, dice.split());
        reconfigure (dice);
    }

    void reconfigure (Dice& dice)
    {
        audioThread = {};
        ++counts.layouts;

        const auto sampleRate = dice.pick ({ 8000, 44100, 48000, 48000, 96000, 192000, 384000 });
        const auto maxBlockSize = dice.pick ({ 32, 441, 512, 2048, 5000 });
        const auto numChannels = plugin->configure (dice, sampleRate, maxBlockSize);

        audioThread = std::jthread ([=, this] (const std::stop_token& stop, Dice own)
                                    { play (stop, own, numChannels, maxBlockSize); },
                                    dice.split());
    }

    void showEditor (Dice& dice)
    {
        ++counts.editors;
        showHelpPagesAtStart (dice.oneIn (10));
        plugin->showEditor (dice.pick ({ 0.75f, 1.0f, 1.0f, 1.0f, 1.25f, 1.5f, 2.0f }));
    }

    void closeEditor() { plugin->closeEditor(); }

private:
    void play (const std::stop_token& stop, Dice& dice, int numChannels, int maxBlockSize)
    {
        juce::AudioBuffer<float> storage (numChannels, maxBlockSize);
        std::vector<float> noise (4 * static_cast<size_t> (maxBlockSize));
        std::ranges::generate (noise, [&] { return 2.0f * dice.nextFloat() - 1.0f; });
        auto bypassed = false;

        for (; ! stop.stop_requested(); dice.pause (1, 20), ++counts.blocks)
        {
            for (auto changes = dice.pick ({ 0, 0, 0, 1, 2 }); changes > 0; --changes)
            {
                const auto index = dice.nextInt (static_cast<int> (QPParam::count));
                plugin->automate (index, dice.pick ({ 0.0f, 1.0f, dice.nextFloat(), dice.nextFloat() }));
            }

            if (dice.oneIn (bypassed ? 20 : 200))
                bypassed = ! bypassed;

            const auto length = dice.pick ({ dice.between (0, 4), dice.between (1, maxBlockSize), maxBlockSize });
            juce::AudioBuffer<float> audio (storage.getArrayOfWritePointers(), numChannels, length);
            fillWithNoise (audio, noise, dice);
            plugin->process (audio, bypassed);
            ASSERT_TRUE (isFinite (audio));
        }
    }

    void saveAndRestore (const std::stop_token& stop, Dice& dice)
    {
        for (auto lastTurn = -1; ! stop.stop_requested(); dice.pause (0, 300))
        {
            const auto saved = plugin->saveState();

            // The message thread applies them, and a sanitised one could not keep up with more than one a turn.
            if (dice.oneIn (4) && std::exchange (lastTurn, counts.messageTurns.load()) != counts.messageTurns)
            {
                plugin->restoreState (varyState (saved, dice));
                ++counts.states;
            }
        }
    }

    const std::unique_ptr<HostedPlugin> plugin;
    Counts& counts;
    std::jthread stateThread, audioThread;
};

using Tracks = std::array<std::optional<Track>, 3>;

void changeSomething (Tracks& tracks, PluginHost& host, Dice& dice, Counts& counts)
{
    auto& track = tracks[(size_t) dice.nextInt (static_cast<int> (tracks.size()))];

    // The last instance takes the library's JUCE and the link groups with it.
    if (dice.oneIn (40))
        std::ranges::for_each (tracks, [] (auto& each) { each.reset(); });

    if (! track.has_value())
        track.emplace (host, dice, counts);
    else if (dice.oneIn (8))
        track.reset();
    else if (dice.oneIn (4))
        track->reconfigure (dice);
    else if (dice.oneIn (3))
        track->closeEditor();
    else
        track->showEditor (dice);
}

void stress (std::unique_ptr<PluginHost> (*loadHost)())
{
    // However slow the machine, a run is this long. It goes on, up to the limit, until the user has moved a control.
    constexpr int minSteps = 10, maxStepsToFirstGesture = 200;
    constexpr int turnMs = 15;

    const auto now = juce::Time::getMillisecondCounterHiRes;
    const auto seed = getSetting ("BRONTEL_STRESS_SEED", 1);
    const auto end = now() + 1000.0 * getSetting ("BRONTEL_STRESS_SECONDS", 5);
    std::cout << "Seed " << seed << std::endl;

    const WithoutDesktopPrograms desktopPrograms;
    ASSERT_TRUE (juce::File ("~/.local/share/Orvane Audio/Brontel/Presets").createDirectory());

    Watchdog watchdog;
    Dice dice (seed);
    Counts counts;
    const auto host = loadHost();
    RandomUser user (dice.split());
    Tracks tracks;

    const auto goesOn = [&] (int step)
    { return step < (host->numGestures > 0 ? minSteps : maxStepsToFirstGesture) || now() < end; };

    for (auto step = 0; goesOn (step) && ! testing::Test::HasFailure(); ++step)
    {
        changeSomething (tracks, *host, dice, counts);

        const auto stepEnd = now() + dice.pick ({ 0, 20, 300, 600, 1200 });

        while (now() < stepEnd)
        {
            host->runMessages (turnMs);
            ++counts.messageTurns;
            user.programResponded();
            watchdog.feed();
        }
    }

    EXPECT_GT (host->numGestures, 0);

    std::cout << counts.instances << " instances, " << counts.layouts << " layouts, " << counts.editors
              << " editors opened or rescaled, " << counts.blocks << " blocks, " << counts.states
              << " states restored, " << user.getNumActions() << " actions of the user, " << host->numGestures
              << " gestures\n";
}

TEST (StressThreads, Module)
{
    stress (PluginHost::forModule);
}

TEST (StressThreads, Vst3)
{
    stress (PluginHost::forVst3);
}
} // namespace
