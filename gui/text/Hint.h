#pragma once

#include "gui/base/GUIElement.h"

namespace OV
{
/// The help bubble of a widget: it appears a while after `show` and goes after `hide`, fading where OpenGL draws it.
/// While it is up it consists of three elements of the editor, named after the owner with "hint", "hintimg" and
/// "hintlabel" appended. Message thread only.
class Hint final : private juce::Timer
{
public:
    /// The delay of the widgets that do not let their caller choose one.
    static constexpr int standardDelayMs = 1000;

    /// @param owner       must outlive the hint
    /// @param bounds      the bubble's offset from the owner's top-left corner, and its size
    /// @param layerName   the OpenGL component target that draws the bubble; may be empty
    /// @param parentName  the element that holds, and so clips, the bubble; empty for the owner's own parent
    Hint (const GUIElement& owner,
          juce::Rectangle<int> bounds,
          const juce::String& layerName,
          const std::vector<juce::String>& lines,
          const juce::String& parentName,
          int delayMs,
          juce::Colour backgroundColour,
          juce::Colour textColour);

    /// Takes a bubble that is still up out of the editor.
    ~Hint() override;

    /// Starts, or restarts, the delay. For the owner's mouse-enter handler.
    void show();

    /// Cancels a bubble that is due and dismisses one that is up. For the owner's mouse-exit and press handlers.
    void hide();

private:
    void timerCallback() override;

    void addBubble();
    void removeBubble();
    juce::Component& getComponentOf (const juce::String& elementName) const;
    juce::Image paintBubble() const;

    const GUIElement& owner;
    PluginEditorCommons& editor;
    const juce::Rectangle<int> bounds;
    const juce::String layerName;
    const std::vector<juce::String> lines;
    const juce::String parentName;
    const int delayMs;
    const juce::Colour backgroundColour, textColour;

    bool shouldShow = false;
    ElementPointer<GUIElement> container; ///< The bubble while it is up; the editor owns it.

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Hint)
};
} // namespace OV
