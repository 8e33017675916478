#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/// What goes into the host's window: the editor keeps its logical size inside it, and is scaled by a transform.
class ScaledContainer final : public juce::Component
{
public:
    explicit ScaledContainer (std::unique_ptr<juce::AudioProcessorEditor> editorToOwn)
        : editor (std::move (editorToOwn))
    {
        setOpaque (true);
        addAndMakeVisible (*editor);
    }

    juce::AudioProcessorEditor& getEditor() noexcept { return *editor; }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }

private:
    const std::unique_ptr<juce::AudioProcessorEditor> editor;
};
