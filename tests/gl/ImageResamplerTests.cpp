/*
 * Compares the resampler's bytes with a slow filter in double precision. lanczosWeights gives the
 * weights along one axis, and expectedValue combines a row's and a column's into one channel of
 * one pixel. The first test holds resample against that, and the second covers empty sizes and
 * clipped images.
 */
#include "gl/ImageResampler.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
using Bytes = std::vector<std::uint8_t>;

struct Case
{
    int sourceWidth, sourceHeight, width, height;
    // A kx of 0 stands for sourceWidth / width, and ox moves the first sample along the row. A
    // negative kx steps by its absolute value, but without the half-pixel centring.
    double kx = 0.0, ox = 0.0;
};

/// The weight of every source pixel in one destination pixel, straight from the definition.
std::vector<double> lanczosWeights (double position, double step, int length)
{
    const auto sinc = [] (double x)
    { return std::abs (x) < 1e-9 ? 1.0 : std::sin (std::numbers::pi * x) / (std::numbers::pi * x); };
    const auto stretch = std::max (1.0, step);
    std::vector<double> weights ((size_t) length);
    double sum = 0.0;

    // Halving a width gives step 2 and, for the first pixel, position 0.5, so i runs from -5 to 6.
    // The six values up to 0 all count for source pixel 0, as the edge pixel stands in for what
    // lies outside.
    for (auto i = (int) std::ceil (position - 3.0 * stretch); i <= position + 3.0 * stretch; ++i)
    {
        const auto x = (i - position) / stretch;
        weights[(size_t) std::clamp (i, 0, length - 1)] += sinc (x) * sinc (x / 3.0);
        sum += sinc (x) * sinc (x / 3.0);
    }

    for (auto& weight : weights)
        weight /= sum;

    return weights;
}

double expectedValue (const Case& c, const Bytes& source, int x, int y, size_t channel)
{
    const auto kx = juce::exactlyEqual (c.kx, 0.0) ? (double) c.sourceWidth / c.width : std::abs (c.kx);
    const auto ky = (double) c.sourceHeight / c.height;
    const auto across = lanczosWeights (x * kx + c.ox + (c.kx < 0.0 ? 0.0 : (kx - 1.0) / 2), kx, c.sourceWidth);
    const auto down = lanczosWeights (y * ky + (ky - 1.0) / 2, ky, c.sourceHeight);
    double value = 0.0;

    for (size_t row = 0; row < down.size(); ++row)
        for (size_t column = 0; column < across.size(); ++column)
            value += down[row] * across[column] * source[(row * across.size() + column) * 4 + channel];

    return std::clamp (value, 0.0, 255.0);
}
} // namespace

TEST (ImageResampler, MatchesTheLanczosFilterWhateverItDidBefore)
{
    // One resampler takes these in order, so nothing it keeps from one case may show in the next.
    // The third repeats the second's sizes with new pixels.
    const Case cases[] { { 12, 9, 12, 9 },         { 20, 14, 10, 7 },      { 20, 14, 10, 7 },
                         { 21, 9, 14, 20 },        { 1, 5, 9, 5 },         { 1000, 1, 10, 1 },
                         { 20, 3, 10, 3, 2.0 },    { 20, 3, 10, 3, -2.0 }, { 8, 3, 10, 3, -1.0, -7.25 },
                         { 8, 3, 10, 3, 1.5, 9.0 } };
    OV::ImageResampler resampler;
    juce::Random random (1);

    for (const auto& c : cases)
    {
        // Black and white only, so that the filter overshoots.
        Bytes source ((size_t) (c.sourceWidth * c.sourceHeight * 4)), result ((size_t) (c.width * c.height * 4));
        std::ranges::generate (source, [&] { return std::uint8_t (random.nextBool() ? 255 : 0); });
        resampler.resample (source.data(), c.sourceWidth, c.sourceHeight, result.data(), c.width, c.height, c.kx, 0.0,
                            c.ox);

        // Byte 45 of a result 10 pixels wide is channel 1 of column 1 in row 1.
        for (size_t i = 0; i < result.size(); ++i)
            ASSERT_NEAR (result[i], expectedValue (c, source, (int) i / 4 % c.width, (int) i / 4 / c.width, i % 4), 1.5)
                << "case " << &c - cases << ", byte " << i;
    }
}

TEST (ImageResampler, HandlesEmptyImagesAndPartsOfImages)
{
    const Bytes source (16, 200);
    Bytes result (16, 7);

    // An empty destination leaves the buffer as it was, while an empty source clears it to 0.
    OV::ImageResampler().resample (source.data(), 2, 2, result.data(), 0, 2);
    EXPECT_EQ (result, Bytes (16, 7));
    OV::ImageResampler().resample (source.data(), 0, 2, result.data(), 2, 2);
    EXPECT_EQ (result, Bytes (16, 0));

    juce::Image sheet (juce::Image::ARGB, 30, 10, true);
    sheet.clear ({ 10, 0, 10, 10 }, juce::Colours::red);
    // The red part has clear pixels on both sides, so a filter that read past the clip would
    // change the corners.
    const auto part = OV::ImageResampler::resampled (sheet.getClippedImage ({ 10, 0, 10, 10 }), 5, 5);
    EXPECT_TRUE (part.getPixelAt (0, 0) == juce::Colours::red && part.getPixelAt (4, 4) == juce::Colours::red);
}
