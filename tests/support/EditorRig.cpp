/*
 * Runs the plugin with its editor in a window while a second thread feeds it audio at about real
 * speed. Both ways of playing go through startAudioThread, which replaces any earlier thread and
 * waits until blocks are flowing, and stopAudio joins that thread before anything else touches the
 * processor's setup.
 */
#include "tests/support/EditorRig.h"

#include "dialogs/help/QPOverlays.h"
#include "gui/sliders/GUISlider.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUITextField.h"

#include <gtest/gtest.h>

void showHelpPagesAtStart (bool shouldShow)
{
    // The temporary file object writes the setting to disk as it is destroyed, at the end of this
    // line.
    juce::PropertiesFile (QPOverlays::getSettingsOptions()).setValue (QPOverlays::showAtStartKey, shouldShow);
}

EditorRig::EditorRig (const RigOptions& options, float scale) : ProcessorRig (options)
{
    showHelpPagesAtStart (false);
    openEditor (scale);
}

void EditorRig::openEditor (float scale)
{
    // The old editor has to go first, as JUCE hands out an existing one instead of creating
    // another.
    closeEditor();
    window = std::make_unique<EditorWindow> (processor, scale);
}

void EditorRig::startAudio (const Signal& signal)
{
    constexpr int blockSize = 512;

    startAudioThread ([this, signal] { render (signal, blockSize, blockSize); },
                      std::chrono::duration<double> (blockSize / processor.getSampleRate()));

    if (window != nullptr)
        window->settle();
}

void EditorRig::startEmptyBlocks (int intervalMs)
{
    // The lambda owns the empty buffer and the MIDI buffer and reuses them for each block.
    startAudioThread ([this, empty = juce::AudioBuffer<float> (processor.getTotalNumInputChannels(), 0),
                       midi = juce::MidiBuffer()]() mutable { processor.processBlock (empty, midi); },
                      std::chrono::milliseconds (intervalMs));
}

void EditorRig::startAudioThread (std::function<void()> playBlock, std::chrono::duration<double> interval)
{
    stopAudio();
    blocksPlayed = 0;
    audioThreadRuns = true;

    audioThread = std::jthread (
        [this, playBlock = std::move (playBlock), interval] (const std::stop_token& stop)
        {
            while (! stop.stop_requested())
            {
                // Taken before the block plays, so that its own duration counts towards the
                // interval. A block that overruns is followed by the next at once, without
                // catching up on lost time.
                const auto next = std::chrono::steady_clock::now() + interval;
                playBlock();
                ++blocksPlayed;
                std::this_thread::sleep_until (next);
            }
        });

    EXPECT_TRUE (TestDesktop::waitUntil ([this] { return blocksPlayed > 4; }));
}

void EditorRig::stopAudio()
{
    // Assigning an empty thread requests the stop and joins, so the flag below drops only after
    // the last block has ended.
    audioThread = {};
    audioThreadRuns = false;
}

void EditorRig::setLayout (const juce::AudioChannelSet& main, const juce::AudioChannelSet& sideChain)
{
    stopAudio();
    EXPECT_TRUE (processor.setBusesLayout ({ { main, sideChain }, { main } }));
    prepare (processor.getSampleRate());
}

void EditorRig::waitForFades()
{
    // The refresh in here starts the fades, so their time is counted from afterwards. The second
    // settle lets their end be drawn.
    window->settle();

    const auto end = juce::Time::getMillisecondCounterHiRes() + QPGUIDescription::Refresh::standardFadeMs;
    EXPECT_TRUE (TestDesktop::waitUntil ([end] { return juce::Time::getMillisecondCounterHiRes() > end; }));

    window->settle();
}

juce::String EditorRig::textOf (const juce::String& elementName) const
{
    // Sliders are tried first. For a name that is no slider the search gives null and the label is
    // read.
    if (const auto* slider = editor().findElement<OV::GUISlider> (elementName))
        return slider->textField->textEdit.getText();

    return window->get<OV::GUILabel> (elementName).getText().at (0);
}

juce::Rectangle<int> EditorRig::areaOf (const juce::String& elementName) const
{
    const auto& element = window->get (elementName);
    return element.getAreaInEditor (*element.components.at (0));
}
