#pragma once

#include "gui/base/AlignerReference.h"

#include <functional>
#include <vector>

namespace OV
{
/// A sprite of a sheet, or the size of an area in a component target (twice the logical size).
struct ImageReference
{
    juce::String imageSet {};     ///< The name of an OpenGL layer; empty for none.
    juce::Rectangle<int> area {}; ///< In sheet pixels.
    int frameStrip = 0;           ///< 0 for one picture; otherwise a strip of frames, read as the widget sees fit.
};

/// The resolved `references` of a descriptor, in their order. No entry is null.
using LayoutReferences = std::vector<const AlignerReference*>;

/// Gives an element's bounds in its parent. The int numbers the parts of a widget that has several; otherwise it is 0.
using LayoutFunction = std::function<juce::Rectangle<int> (int, const LayoutReferences&)>;

/// The layout of an element whose place depends on nothing.
inline LayoutFunction fixedLayout (juce::Rectangle<int> bounds)
{
    return [bounds] (int, const LayoutReferences&) { return bounds; };
}

/// What every widget's descriptor begins with.
struct GUIElementDescriptor
{
    juce::String name {};                    ///< Unique in the editor.
    std::vector<juce::String> references {}; ///< The elements that `layout` needs; an empty name is the editor.
    LayoutFunction layout {};
    juce::String parent {}; ///< Empty for the editor.
    int layer = 0;          ///< Higher layers lie on top.
    std::vector<ImageReference> images {};
};
} // namespace OV
