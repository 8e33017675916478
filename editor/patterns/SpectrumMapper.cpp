/*
 * Draws a spectrum's points as a smoothed curve in three passes. The points are first thinned out
 * into segments, then the segments are drawn as straight lines into `raw`, and finally `raw` is
 * averaged into `smoothed` with a radius that grows with the distance between points. Both arrays
 * live on between calls, which is why a column outside all segments keeps its value.
 */
#include "editor/patterns/SpectrumMapper.h"

#include <algorithm>
#include <cmath>

namespace
{
/// The smoothing radius as a fraction of the distance between two kept points.
constexpr float smoothing = 0.4f;
} // namespace

// There must be a level for each position. A `minSpacing` above zero keeps a segment's ends apart,
// and interpolate() divides by their distance.
void SpectrumMapper::map (std::span<const float> positions,
                          std::span<const float> levels,
                          std::span<float> columns,
                          float minSpacing)
{
    if (smoothed.size() != columns.size())
    {
        // With a spacing of at least one column there are no more segments than columns, so the
        // reserved room is enough.
        raw.assign (columns.size(), 0.0f);
        smoothed.assign (columns.size(), 0.0f);
        segments.reserve (columns.size());
    }

    const auto numColumns = static_cast<int> (columns.size());
    const auto toColumn = [&] (float position)
    { return std::clamp (position, 0.0f, 1.0f) * static_cast<float> (numColumns); };

    segments.clear();
    auto keptX = positions.empty() ? 0.0f : toColumn (positions.front());
    auto keptLevel = levels.empty() ? 0.0f : levels.front();
    auto peak = 0.0f;

    for (size_t i = 1; i < positions.size(); ++i)
    {
        // Merged points pass on their peak. With a spacing of 2, points at columns 10, 11 and 12.5
        // with levels 0.2, 0.9 and 0.4 give one segment from 0.2 to 0.9.
        peak = std::max (peak, levels[i]);
        const auto x = toColumn (positions[i]);

        if (x < keptX + minSpacing)
            continue;

        // Only whole columns inside the segment count: 10.2 to 14.7 covers 11 to 14, and 10.2 to
        // 10.8 covers none, as `first` is then 11 and `last` 10. Position 1 maps to one past the
        // last column, hence the limit.
        segments.push_back ({ .startX = keptX,
                              .endX = x,
                              .startLevel = keptLevel,
                              .endLevel = peak,
                              .first = static_cast<int> (std::ceil (keptX)),
                              .last = std::min (static_cast<int> (x), numColumns - 1) });
        keptX = x;
        keptLevel = peak;
        peak = 0.0f;
    }

    // All segments are drawn before any is smoothed, because the averages reach into the
    // neighbours.
    for (const auto& segment : segments)
        interpolate (segment);

    auto radius = smoothing;

    for (const auto& segment : segments)
    {
        // Each segment starts with the radius that the one before ended with, so the smoothing
        // does not jump at a point.
        const auto endRadius = (segment.endX - segment.startX) * smoothing;
        smooth (segment, radius, endRadius);
        radius = endRadius;
    }

    std::ranges::copy (smoothed, columns.begin());
}

void SpectrumMapper::interpolate (const Segment& segment)
{
    const auto slope = (segment.endLevel - segment.startLevel) / (segment.endX - segment.startX);
    const auto levelAt = [&] (int column)
    { return (static_cast<float> (column) - segment.startX) * slope + segment.startLevel; };

    // A peak between two columns would be drawn too low: lift the segment until one column reaches it.
    const auto top = std::max (segment.startLevel, segment.endLevel);
    // On a straight line the highest column is the first or the last. From level 0 at 10.5 to 1 at
    // 12.5, columns 11 and 12 get 0.25 and 0.75, and a lift of 0.25 brings the second to 1.
    const auto lift = std::min (1.0f, top - std::max (levelAt (segment.first), levelAt (segment.last)));

    for (auto column = segment.first; column <= segment.last; ++column)
        raw[static_cast<size_t> (column)] = levelAt (column) + lift;
}

void SpectrumMapper::smooth (const Segment& segment, float startRadius, float endRadius)
{
    // A segment of a single column would otherwise divide by zero.
    const auto step = (endRadius - startRadius) / static_cast<float> (std::max (segment.last - segment.first, 1));

    for (auto column = segment.first; column <= segment.last; ++column)
        smoothed[static_cast<size_t> (column)] =
            weightedMean (column, startRadius + step * static_cast<float> (column - segment.first));
}

float SpectrumMapper::weightedMean (int column, float radius) const
{
    // The weights fall off linearly: a radius of 2.5 gives 0.2, 0.6, 1, 0.6, 0.2. Below 1 the
    // column stands alone and keeps its value. Columns beyond the right edge are left out of the
    // weights too, so they do not pull the curve down.
    const auto reach = static_cast<int> (radius);
    const auto last = std::min (column + reach, static_cast<int> (raw.size()) - 1);
    auto sum = 0.0f;
    auto weights = 0.0f;

    // Columns left of the display count as silence.
    for (auto other = column - reach; other <= last; ++other)
    {
        const auto weight = 1.0f - static_cast<float> (std::abs (column - other)) / radius;
        sum += other >= 0 ? weight * raw[static_cast<size_t> (other)] : 0.0f;
        weights += weight;
    }

    return sum / weights;
}
