#pragma once

#include "tests/support/TestDesktop.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

/// Deletes an editor of JUCE's VST3 host, round two faults of JUCE's own.
inline void closeVst3Editor (std::unique_ptr<juce::AudioProcessorEditor>& editor)
{
    if (editor == nullptr)
        return;

    // The host's window posts messages with a bare pointer to itself, so it has to go after those.
    juce::MessageManager::callAsync ([&editor] { editor.reset(); });
    EXPECT_TRUE (TestDesktop::waitUntil ([&editor] { return editor == nullptr; }));

    // The client leaves the message thread before it shuts JUCE down with the last instance, and then asserts if the
    // mouse's update for the vanished window is still waiting.
    TestDesktop::handlePendingEvents();
}
