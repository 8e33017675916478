#pragma once

#include "gui/base/GUIElementDescriptor.h"

#include <array>

namespace OV
{
/// The frames of a button's sprite, stacked from the top, and which of them shows which state.
class ButtonFrames
{
public:
    /// A descriptor's `frameMode`. Any other number stands for two frames: off and on.
    enum Mode : int
    {
        offOverOn = 1,
        offDownOnDown = 2,
        offOverDownOn = 3
    };

    struct State
    {
        bool toggles = false;
        bool on = false; ///< Of a button that does not toggle: it has been clicked and is still held.
        bool over = false;
        bool down = false;
    };

    /// A sprite that is no frame strip has one frame in every mode.
    ButtonFrames (const ImageReference& sprite, int frameMode);

    int getCount() const { return count; }

    /// In sheet pixels.
    juce::Rectangle<float> getFirstFrame() const;

    /// The frame that a mesh shows.
    int select (State) const;

    /// The frames that JUCE paints, in the order of juce::DrawableButton::setImages().
    std::array<int, 8> getDrawableFrames() const;

private:
    juce::Rectangle<int> area;
    int mode;
    int count;
};
} // namespace OV
