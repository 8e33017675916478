/*
 * Resizes images of four 8-bit channels with a Lanczos filter, first along the rows into a float
 * buffer, then down its columns. Each axis has a table that gives, for each destination pixel, the
 * first source pixel and the filter to apply from there. A table must be updated before it filters
 * a line, and is rebuilt only when the geometry changes. Tables and work buffers stay in the
 * object between calls, so two threads must not share one at the same time.
 */
#include "gl/ImageResampler.h"

#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace OV
{
namespace
{
constexpr size_t numChannels = 4;
constexpr double lanczosLobes = 3.0;
// A position between two pixels is rounded down to one of these steps, so that pixels can share
// filters.
constexpr int numFractions = 607;

/// The cut-off, as a fraction of the source's Nyquist frequency.
double cutOffFor (double step)
{
    // Shrinking by 2 halves the cut-off, since finer detail would alias; enlarging keeps the full
    // band.
    return step <= 1.0 ? 1.0 : 1.0 / step;
}

struct Stepping
{
    double step, offset;
};

Stepping resolveStepping (double step, double offset, int sourceLength, int destinationLength)
{
    // A negative step passes its size on and takes the offset as given, without the centring
    // below.
    if (step < 0.0)
        return { -step, offset };

    const auto actual = step > 0.0 ? step : (double) sourceLength / destinationLength;
    // Aligns pixel centres: 400 pixels to 100 give a step of 4 and add 1.5 to the offset, the
    // middle of source pixels 0 to 3.
    return { actual, offset + (actual - 1.0) * 0.5 };
}
} // namespace

bool ImageResampler::FilterBank::update (double newStep)
{
    if (juce::exactlyEqual (step, newStep))
        return false;

    step = newStep;
    // A step of 2 gives 3 / 0.5 = 6, thus 12 taps; an enlargement has 6 taps.
    halfLength = (int) std::ceil (lanczosLobes / cutOffFor (step));
    // The extra slot serves a fraction of exactly 1, which arises when a position lies so little
    // below a whole number that the subtraction rounds up.
    storage.resize ((size_t) halfLength * 2 * (numFractions + 1));
    // The old taps belong to another step. Each filter is built again when first asked for.
    built.assign (numFractions + 1, false);
    return true;
}

const float* ImageResampler::FilterBank::getFilter (double fraction)
{
    const auto index = (size_t) (numFractions * fraction);
    auto* taps = storage.data() + index * 2 * (size_t) halfLength;

    if (! built[index])
    {
        // Puts tap halfLength - 1 on the whole pixel left of the position. With fraction 0 and no
        // shrinking, that tap gets weight 1 and the others practically none.
        build (taps, 1.0 - (double) index / numFractions);
        built[index] = true;
    }

    return taps;
}

void ImageResampler::FilterBank::build (float* taps, double offset) const
{
    const auto cutOff = cutOffFor (step);
    // Near zero the quotient would become 0 / 0, so its limit is used.
    const auto sinc = [] (double x)
    { return std::abs (x) <= 1.0e-13 ? 1.0 : std::sin (std::numbers::pi * x) / (std::numbers::pi * x); };

    const auto length = 2 * halfLength;

    for (int tap = 0; tap < length; ++tap)
    {
        const auto x = (tap - halfLength + offset) * cutOff;
        taps[tap] = std::abs (x) > lanczosLobes ? 0.0f : (float) (sinc (x) * sinc (x / lanczosLobes));
    }

    // Makes the taps add up to 1, so that a flat area keeps its value.
    const auto gain = 1.0 / std::accumulate (taps, taps + length, 0.0);
    std::transform (taps, taps + length, taps, [gain] (float tap) { return (float) (tap * gain); });
}

void ImageResampler::SampleTable::update (double step, double offset, int sourceLength, int destinationLength)
{
    // Comes first because the half length below depends on it, and because a changed bank makes
    // the stored filter pointers stale.
    const auto bankChanged = bank.update (step);
    const std::tuple newKey { offset, sourceLength, destinationLength };

    if (std::exchange (key, newKey) == newKey && ! bankChanged)
        return;

    const auto reachLeft = bank.getHalfLength() - 1;
    const auto lastPixel = (int) std::floor ((destinationLength - 1) * step + offset) + bank.getHalfLength();

    length = sourceLength;
    // A filter starts reachLeft pixels before its whole position. With step 4 and offset 1.5 the
    // reach is 11, so 10 pixels of padding put the first filter's start at index 0.
    padLeft = std::max (0, reachLeft - (int) std::floor (offset));
    span.resize ((size_t) (padLeft + std::max (sourceLength, lastPixel + 1)) * numChannels);
    samples.clear();

    for (int i = 0; i < destinationLength; ++i)
    {
        const auto position = i * step + offset;
        const auto whole = std::floor (position);
        samples.push_back ({ (size_t) (padLeft - reachLeft + (int) whole), bank.getFilter (position - whole) });
    }
}

template <typename Value>
void ImageResampler::SampleTable::filterLine (const Value* line, size_t stride, float* result)
{
    float* const padded = span.data();
    const auto paddedLength = (int) (span.size() / numChannels);

    for (int i = 0; i < paddedLength; ++i)
    {
        // Repeats the edge pixels into the padding, so the filter loop needs no bounds checks.
        const auto* pixel = line + (size_t) std::clamp (i - padLeft, 0, length - 1) * stride;

        for (size_t channel = 0; channel < numChannels; ++channel)
            padded[(size_t) i * numChannels + channel] = (float) pixel[channel];
    }

    const auto numTaps = 2 * bank.getHalfLength();

    for (const auto& sample : samples)
    {
        const float* pixel = padded + sample.firstPixel * numChannels;
        float sums[numChannels] {};

        for (int tap = 0; tap < numTaps; ++tap, pixel += numChannels)
            for (size_t channel = 0; channel < numChannels; ++channel)
                sums[channel] += sample.filter[tap] * pixel[channel];

        std::memcpy (result, sums, sizeof (sums));
        result += numChannels;
    }
}

void ImageResampler::resample (const std::uint8_t* source,
                               int sourceWidth,
                               int sourceHeight,
                               std::uint8_t* destination,
                               int destinationWidth,
                               int destinationHeight,
                               double kx,
                               double ky,
                               double ox,
                               double oy)
{
    if (destinationWidth <= 0 || destinationHeight <= 0)
        return;

    const auto rowSize = (size_t) destinationWidth * numChannels;

    if (sourceWidth <= 0 || sourceHeight <= 0)
    {
        // Without source pixels the result is fully transparent.
        std::fill_n (destination, rowSize * (size_t) destinationHeight, std::uint8_t { 0 });
        return;
    }

    const auto x = resolveStepping (kx, ox, sourceWidth, destinationWidth);
    const auto y = resolveStepping (ky, oy, sourceHeight, destinationHeight);
    horizontal.update (x.step, x.offset, sourceWidth, destinationWidth);
    vertical.update (y.step, y.offset, sourceHeight, destinationHeight);
    // As wide as the destination but as high as the source: 400 x 300 to 100 x 50 needs 100 x 300
    // pixels here.
    intermediate.resize (rowSize * (size_t) sourceHeight);
    column.resize ((size_t) destinationHeight * numChannels);

    for (size_t row = 0; row < (size_t) sourceHeight; ++row)
        horizontal.filterLine (source + row * (size_t) sourceWidth * numChannels, numChannels,
                               intermediate.data() + row * rowSize);

    for (size_t start = 0; start < rowSize; start += numChannels)
    {
        // A stride of one whole row makes the filter walk down a column.
        vertical.filterLine (intermediate.data() + start, rowSize, column.data());
        // The filter's negative lobes can overshoot, so values are clamped as they are rounded:
        // 260.2 becomes 255 and -3 becomes 0.
        const float* value = column.data();

        for (size_t row = 0; row < (size_t) destinationHeight; ++row)
            for (size_t channel = 0; channel < numChannels; ++channel)
                destination[row * rowSize + start + channel] =
                    (std::uint8_t) std::clamp (*value++ + 0.5f, 0.0f, 255.0f);
    }
}

juce::Image ImageResampler::resampled (const juce::Image& source, int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};

    // A software ARGB image has no gaps between its rows, which resample() needs when it writes
    // straight into the pixels.
    juce::Image result (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());

    if (source.isNull())
        return result;

    // The source may be a part of a larger image, whose rows are longer.
    const auto argb = source.convertedToFormat (juce::Image::ARGB);
    const juce::Image::BitmapData from (argb, juce::Image::BitmapData::readOnly);
    const auto rowSize = (size_t) from.width * numChannels;
    std::vector<std::uint8_t> packed (rowSize * (size_t) from.height);

    for (int row = 0; row < from.height; ++row)
        std::copy_n (from.getLinePointer (row), rowSize, packed.data() + (size_t) row * rowSize);

    const juce::Image::BitmapData to (result, juce::Image::BitmapData::writeOnly);
    ImageResampler().resample (packed.data(), from.width, from.height, to.data, width, height);
    return result;
}
} // namespace OV
