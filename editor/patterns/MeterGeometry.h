#pragma once

#include <juce_graphics/juce_graphics.h>

/// Where the parts of a multichannel level meter lie, in logical pixels from the meter's top left.
///
/// Collapsed, all channels share the width of the view, in two rows beyond 64 channels. Expanded, each has a column
/// with room for its name below, and the meter scrolls once it is wider than the view.
struct MeterGeometry
{
    static constexpr int viewWidth = 64;
    static constexpr int viewHeight = 150;
    static constexpr int labelSize = 20;

    int numChannels = 0;
    bool expanded = false;

    bool operator== (const MeterGeometry&) const = default;

    juce::Rectangle<int> bounds() const;
    juce::Rectangle<int> bar (int channel) const;
    juce::Rectangle<int> overMarker (int channel) const;

    /// What a meter widget means by `index`: 0 is the meter, then come each channel's bar and its over marker.
    juce::Rectangle<int> part (int index) const;

    /// The area of the threshold lines over bar row 0 or 1. Its height is 0 for a row that is not in use.
    juce::Rectangle<int> thresholdArea (int row) const;

    /// The radius of the bars' top corners.
    float cornerRadius() const;

    /// True when the last collapsed bar does. The plate behind gives up a pixel then, to keep its margins even.
    bool endsOnOddPixel() const;
};
