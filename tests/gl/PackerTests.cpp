/*
 * Checks the atlas packer, first against lists with known placements and then against many random
 * sizes. pack() writes positions into the rectangles it is given and returns the extent they use,
 * so both results are compared.
 */
#include "gl/TextureAtlasPacker.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

namespace
{
using Rects = std::vector<OV::PackRect>;

TEST (Packer, PlacesKnownLists)
{
    struct Case
    {
        const char* name;
        int maxSize;
        Rects given, placed;
        OV::PackSize extent;
    };

    const Rects four { { 1, 1, 30, 20 }, { 1, 1, 16, 24 }, { 1, 1, 10, 42 }, { 1, 1, 25, 12 } };
    const Rects empties { { 5, 6, 0, 9 }, { 7, 8, -3, 4 } };
    // The first rectangle is wider than 64, so the second keeps its old position too, although it
    // would fit.
    const Rects tooWide { { 1, 1, 65, 10 }, { 2, 2, 5, 5 } };

    const std::vector<Case> cases {
        { "all fit",
          64,
          four,
          { { 10, 0, 30, 20 }, { 10, 32, 16, 24 }, { 0, 0, 10, 42 }, { 10, 20, 25, 12 } },
          { 40, 56 } },
        { "stops at the first misfit", 48, four, { { 0, 0, 30, 20 }, four[1], four[2], four[3] }, { 30, 20 } },
        { "exact fit in an odd size", 63, { { 1, 1, 63, 63 } }, { { 0, 0, 63, 63 } }, { 63, 63 } },
        { "too wide", 64, tooWide, tooWide, {} },
        { "empty rectangles", 64, empties, empties, {} },
        { "no rectangles", 64, {}, {}, {} },
    };

    // Each case is copied because pack() changes the list it gets.
    for (auto test : cases)
    {
        SCOPED_TRACE (test.name);
        EXPECT_EQ (OV::TextureAtlasPacker::pack (test.given, { .maxSize = test.maxSize }), test.extent);
        EXPECT_EQ (test.given, test.placed);
    }
}

TEST (Packer, PacksManyLabelsTightlyAndWithoutOverlap)
{
    // A fixed seed gives the same sizes on every run: widths from 20 to 319 and heights from 20 to
    // 59.
    juce::Random random (1);
    Rects rects (200);

    for (auto& rect : rects)
        rect = { 0, 0, 20 + random.nextInt (300), 20 + random.nextInt (40) };

    const auto extent = OV::TextureAtlasPacker::pack (rects, { .maxSize = 65536 });

    juce::RectangleList<int> covered;
    int usedArea = 0;

    for (const auto& rect : rects)
    {
        const juce::Rectangle area (rect.x, rect.y, rect.width, rect.height);
        ASSERT_FALSE (covered.intersects (area));
        covered.addWithoutMerging (area);
        usedArea += rect.width * rect.height;
    }

    // The extent must be exactly the bounds of what was placed, starting at the origin.
    EXPECT_EQ (covered.getBounds(), juce::Rectangle (extent.width, extent.height));
    EXPECT_GT (usedArea, 0.8 * extent.width * extent.height);
}
} // namespace
