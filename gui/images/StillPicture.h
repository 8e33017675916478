#pragma once

#include "gui/base/GUIElementDescriptor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <span>

namespace OV
{
/// An element's first image as a picture for JUCE to show where OpenGL does not: its sprite at `size` times `scale`, or
/// else its drawing at the artwork's scale. Null if it has neither or `size` is empty.
juce::Image renderStillPicture (const GUIElementDescriptor&,
                                std::span<juce::Image* const> sheets,
                                std::span<juce::Drawable* const> drawings,
                                juce::Rectangle<int> size,
                                float scale);
} // namespace OV
