/*
 * Computes the rectangles of a level meter purely from its channel count and expanded flag.
 * barsOf() decides how many columns there are and how wide they and their gaps are; the bars,
 * markers, threshold areas and corner radius all follow from that. Nothing is stored, so equal
 * inputs give equal layouts.
 */
#include "editor/patterns/MeterGeometry.h"

namespace
{
constexpr int collapsedHeight = 148;
constexpr int expandedHeight = 130;
constexpr int scrollBarHeight = 8;
constexpr int maxCollapsedBarWidth = 10;
constexpr int barTop = 5;
constexpr int twoRowBarHeight = 66;
constexpr int secondRowOffset = 77;
constexpr int overMarkerRise = 4;
constexpr int overMarkerHeight = 2;

/// One row of bars.
struct Bars
{
    int count, width, gap;

    // There is one gap fewer than bars: four bars of 10 with gaps of 1 span 43, so the first
    // starts at (64 - 43) / 2 = 10. Wider rows start at 0.
    int span() const { return count * (width + gap) - gap; }
    int x (int column) const { return std::max (0, (MeterGeometry::viewWidth - span()) / 2) + column * (width + gap); }
};

bool hasTwoRows (const MeterGeometry& meter)
{
    return ! meter.expanded && meter.numChannels > MeterGeometry::viewWidth;
}

Bars barsOf (const MeterGeometry& meter)
{
    // Rounds up, so 65 channels make rows of 33 and 32. At least 1, because bar() divides by it
    // even without channels.
    const auto count = std::max (1, hasTwoRows (meter) ? (meter.numChannels + 1) / 2 : meter.numChannels);

    if (meter.expanded)
        return { count, MeterGeometry::labelSize, 1 };

    // With 32 channels, bars and gaps are 1 wide and span 63. With 40, the gap is dropped and the
    // width held at 1.
    return { count, std::clamp (MeterGeometry::viewWidth / count - 1, 1, maxCollapsedBarWidth),
             2 * count <= MeterGeometry::viewWidth ? 1 : 0 };
}
} // namespace

juce::Rectangle<int> MeterGeometry::bounds() const
{
    if (! expanded)
        return { viewWidth, collapsedHeight };

    // Three columns span 62 and fit; four span 83, so the meter scrolls and gives up 8 of its
    // height to the scroll bar.
    const auto width = std::max (barsOf (*this).span(), viewWidth);
    return { width, width > viewWidth ? expandedHeight - scrollBarHeight : expandedHeight };
}

juce::Rectangle<int> MeterGeometry::bar (int channel) const
{
    const auto bars = barsOf (*this);

    // The integer division comes first and yields the row: of 65 channels, channel 40 is in row 1,
    // column 7, at y = 5 + 77 = 82.
    return { bars.x (channel % bars.count), barTop + channel / bars.count * secondRowOffset, bars.width,
             hasTwoRows (*this) ? twoRowBarHeight : bounds().getHeight() - barTop };
}

juce::Rectangle<int> MeterGeometry::overMarker (int channel) const
{
    return bar (channel).translated (0, -overMarkerRise).withHeight (overMarkerHeight);
}

juce::Rectangle<int> MeterGeometry::part (int index) const
{
    if (index == 0 || numChannels == 0)
        return bounds();

    // Indices 3 and 4 both give channel 1: odd is its bar, even its marker.
    const auto channel = (index - 1) / 2;
    return index % 2 == 1 ? bar (channel) : overMarker (channel);
}

juce::Rectangle<int> MeterGeometry::thresholdArea (int row) const
{
    const auto inUse = row == 0 || hasTwoRows (*this);
    return { 0, barTop + row * secondRowOffset, viewWidth, inUse ? bar (0).getHeight() - 1 : 0 };
}

float MeterGeometry::cornerRadius() const
{
    return std::min (2.0f, 0.3f * static_cast<float> (barsOf (*this).width));
}

bool MeterGeometry::endsOnOddPixel() const
{
    // Measured collapsed even when expanded, so expanding does not change the answer. A single bar
    // runs from 27 to 37, which is odd.
    const MeterGeometry collapsed { numChannels, false };
    return numChannels > 0 && collapsed.bar (numChannels - 1).getRight() % 2 == 1;
}
