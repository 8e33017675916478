#pragma once

#include <span>
#include <vector>

/// Turns the points of a spectrum into one value per pixel column: it holds the peaks where points crowd together and
/// smooths where they are sparse. Allocates only when the number of columns changes.
class SpectrumMapper
{
public:
    /// `positions` are fractions of the width. They are limited to 0..1, and a point that lies less than `minSpacing`
    /// columns right of the last one kept is merged into the next. Columns that no point reaches keep the value of the
    /// previous call.
    void
    map (std::span<const float> positions, std::span<const float> levels, std::span<float> columns, float minSpacing);

private:
    /// From one kept point to the next. It covers the columns `first` to `last`, which may be none.
    struct Segment
    {
        float startX, endX, startLevel, endLevel;
        int first, last;
    };

    void interpolate (const Segment&);
    void smooth (const Segment&, float startRadius, float endRadius);
    float weightedMean (int column, float radius) const;

    std::vector<Segment> segments;
    std::vector<float> raw, smoothed;
};
