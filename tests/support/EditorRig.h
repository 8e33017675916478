#pragma once

#include "editor/QPPluginEditor.h"
#include "tests/support/EditorWindow.h"
#include "tests/support/ProcessorRig.h"

#include <thread>

/// The help pages of a first start cover the controls. Holds for the built module and VST3 too.
void showHelpPagesAtStart (bool shouldShow);

/// The product with its editor in a real window, and an audio thread. While that runs, ProcessorRig's own `play`,
/// `settle` and `measureGainsDb` throw.
class EditorRig : public ProcessorRig
{
public:
    /// Switches the help pages off and opens the editor; no audio runs yet.
    explicit EditorRig (const RigOptions& = {}, float scale = 1.0f);

    /// In place of the one that is open, if any.
    void openEditor (float scale = 1.0f);
    void closeEditor() { window.reset(); }
    QPPluginEditor& editor() const { return window->getEditor<QPPluginEditor>(); }

    /// Plays the signal at about its real speed, in place of an earlier one. Returns when the editor has seen some.
    void startAudio (const Signal&);

    /// In place of any audio, hands the processor a block of no samples every `intervalMs`, as hosts do to flush
    /// parameters while their engine is idle. Returns after a few.
    void startEmptyBlocks (int intervalMs);

    void stopAudio();

    /// As a host does it: stops the audio, which stays stopped, and prepares again.
    void setLayout (const juce::AudioChannelSet& main,
                    const juce::AudioChannelSet& sideChain = juce::AudioChannelSet::stereo());

    /// Waits until the refresh has applied what changed and the fades that it started are over.
    void waitForFades();

    /// The first line of a label, or the value that a slider shows.
    juce::String textOf (const juce::String& elementName) const;

    /// Where an element is, in the editor's logical pixels.
    juce::Rectangle<int> areaOf (const juce::String& elementName) const;

    std::unique_ptr<EditorWindow> window;

private:
    void startAudioThread (std::function<void()> playBlock, std::chrono::duration<double> interval);

    std::atomic<int> blocksPlayed { 0 };
    std::jthread audioThread;
};
