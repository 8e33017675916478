// These open real windows: run them under tools/with-display.

#include "tests/support/EditorRig.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

double getThreadSeconds()
{
    timespec time {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &time);
    return (double) time.tv_sec + 1.0e-9 * (double) time.tv_nsec;
}

double getResidentMegabytes()
{
    double totalPages = 0.0, residentPages = 0.0;
    std::ifstream ("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * (double) sysconf (_SC_PAGESIZE) / 1.0e6;
}

/// From nothing to an editor that has been refreshed and drawn several times. "first" includes starting OpenGL and
/// making the instance.
void editorOpening (benchmark::State& state)
{
    const auto firstStart = Clock::now();
    EditorRig rig;
    state.counters["first"] = Seconds (Clock::now() - firstStart).count();

    rig.startAudio (noise());
    int openings = 0;

    for (auto _ : state)
    {
        rig.closeEditor();

        const auto start = Clock::now();
        rig.openEditor();
        state.SetIterationTime (Seconds (Clock::now() - start).count());

        if (++openings == 10 || openings == 100)
            state.counters["MB_after_" + std::to_string (openings)] = getResidentMegabytes();
    }
}

BENCHMARK (editorOpening)->UseManualTime()->Iterations (100)->Repetitions (1)->Unit (benchmark::kMillisecond);

/// The message thread's processor time for one refresh while audio runs. "elapsed" adds its waits for locks, mostly for
/// the frame that is being drawn.
void editorRefresh (benchmark::State& state, int numChannels)
{
    EditorRig rig ({ .layout = juce::AudioChannelSet::canonicalChannelSet (numChannels) });
    rig.startAudio (noise());

    auto& editor = rig.editor();
    editor.stopTimer();
    Seconds elapsed {};

    const auto timeRefreshIfDue = [&]
    {
        const auto refreshes = editor.getRefreshCount();
        const auto start = Clock::now();
        const auto threadStart = getThreadSeconds();
        editor.timerCallback();

        if (editor.getRefreshCount() == refreshes)
            return false;

        state.SetIterationTime (getThreadSeconds() - threadStart);
        elapsed += Clock::now() - start;
        return true;
    };

    for (auto _ : state)
        if (! TestDesktop::waitUntil (timeRefreshIfDue))
            throw std::runtime_error ("The editor is not being refreshed");

    state.counters["elapsed"] = { elapsed.count(), benchmark::Counter::kAvgIterations };
}

BENCHMARK_CAPTURE (editorRefresh, stereo, 2)->UseManualTime()->Iterations (200)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (editorRefresh, 128, 128)->UseManualTime()->Iterations (200)->Unit (benchmark::kMillisecond);
} // namespace
