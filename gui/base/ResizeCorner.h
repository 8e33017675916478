#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace OV
{
class PluginEditorCommons;

/// The invisible handle in the bottom-right corner of a resizable editor. Unlike JUCE's it can keep the proportions.
class ResizeCorner : public juce::Component
{
public:
    /// The constrainer may be null.
    ResizeCorner (PluginEditorCommons* editorToResize, juce::ComponentBoundsConstrainer* sizeConstrainer);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    /// The triangle below the rising diagonal, widened by a quarter of the height.
    bool hitTest (int x, int y) override;

private:
    juce::Rectangle<int> getDraggedBounds (juce::Point<int> distance) const;

    PluginEditorCommons* const editor;
    juce::ComponentBoundsConstrainer* const constrainer;
    juce::Rectangle<int> startBounds;
};
} // namespace OV
