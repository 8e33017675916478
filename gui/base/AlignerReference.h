#pragma once

#include <juce_graphics/juce_graphics.h>

namespace OV
{
/// Anything that a layout rectangle may be computed from: an element, or the editor itself.
class AlignerReference
{
public:
    virtual ~AlignerReference() = default;

    /// In the coordinates of its parent.
    virtual juce::Rectangle<int> getBounds() const = 0;

    /// Whether the bounds are final for the current layout pass.
    virtual bool isLaidOut() const = 0;
};
} // namespace OV
