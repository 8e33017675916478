#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <vector>

namespace OV
{
/// Scales images of four 8-bit channels with a separable Lanczos filter (a = 3). The channels are treated alike.
/// An object that is kept allocates nothing for further images of the same sizes. One thread at a time.
class ImageResampler
{
public:
    /// Rows have no padding. `kx` and `ky` are source pixels per destination pixel (0 fits the image), `ox` and `oy`
    /// the source position of destination pixel 0. The offset is corrected to keep the image centred unless the
    /// step is given as a negative number. An empty source clears the destination.
    void resample (const std::uint8_t* source,
                   int sourceWidth,
                   int sourceHeight,
                   std::uint8_t* destination,
                   int destinationWidth,
                   int destinationHeight,
                   double kx = 0.0,
                   double ky = 0.0,
                   double ox = 0.0,
                   double oy = 0.0);

    /// A software ARGB image of the given size; a null image if that is empty.
    static juce::Image resampled (const juce::Image& source, int width, int height);

private:
    /// The filters for one step, one for each quantised fraction of a pixel, built when first needed.
    class FilterBank
    {
    public:
        /// True if the step is new, which discards the filters.
        bool update (double newStep);

        /// `fraction` is in [0, 1). The taps sum to 1 and stay where they are until the step changes.
        const float* getFilter (double fraction);
        int getHalfLength() const { return halfLength; }

    private:
        void build (float* taps, double offset) const;

        double step = -1.0;
        int halfLength = 0;
        std::vector<float> storage;
        std::vector<bool> built;
    };

    /// For each destination pixel along one axis: where to read, and with which filter.
    class SampleTable
    {
    public:
        void update (double step, double offset, int sourceLength, int destinationLength);

        /// Filters one line whose pixels are `stride` values apart into packed floats.
        template <typename Value>
        void filterLine (const Value* line, size_t stride, float* result);

    private:
        struct Sample
        {
            size_t firstPixel; ///< In `span`.
            const float* filter;
        };

        FilterBank bank;
        std::tuple<double, int, int> key { 0.0, -1, -1 };
        int padLeft = 0, length = 0;
        std::vector<float> span; ///< One source line, its edge pixels repeated.
        std::vector<Sample> samples;
    };

    SampleTable horizontal, vertical;
    std::vector<float> intermediate, column;
};
} // namespace OV
