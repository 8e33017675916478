/*
 * Packs rectangles into one texture by trial. For each sort key, pack() simulates the placing at a
 * series of texture sizes, bisecting towards a small one, and keeps the ordering that needs the
 * least area. Trials leave the rectangles untouched; place() then replays the chosen ordering once
 * and writes the positions. One FreeSpace serves all trials, and it is reset before each.
 */
#include "gl/TextureAtlasPacker.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace OV::TextureAtlasPacker
{
namespace
{
using Ordering = std::vector<PackRect*>;

template <typename Sized>
std::int64_t areaOf (const Sized& sized)
{
    // Widened before the multiplication, since 65536 x 65536 would overflow an int.
    return (std::int64_t) sized.width * sized.height;
}

/// Rectangles are placed in falling order of one of these.
constexpr std::array<double (*) (const PackRect&), 6> sortKeys {
    [] (const PackRect& r) { return (double) areaOf (r); },
    [] (const PackRect& r) { return 2.0 * (r.width + r.height); },
    [] (const PackRect& r) { return (double) std::max (r.width, r.height); },
    [] (const PackRect& r) { return (double) r.width; },
    [] (const PackRect& r) { return (double) r.height; },
    [] (const PackRect& r)
    {
        // Favours long strips: 8x2 scores 4 * 16 = 64, while 4x4 scores only 16. The division
        // relies on pack() having left out rectangles with a side of 0.
        const auto aspect = (float) std::max (r.width, r.height) / (float) std::min (r.width, r.height);
        return (double) (aspect * (float) areaOf (r));
    }
};

/// The space that is still free in a texture.
class FreeSpace
{
public:
    void reset (PackSize size) { freeRects.assign (1, { 0, 0, size.width, size.height }); }

    /// Cuts the rectangle's size from the corner of the newest free rectangle that holds it.
    std::optional<PackRect> take (const PackRect& rect)
    {
        const auto found = std::find_if (freeRects.rbegin(), freeRects.rend(),
                                         [&rect] (const PackRect& free)
                                         { return free.width >= rect.width && free.height >= rect.height; });

        if (found == freeRects.rend())
            return {};

        // Copied first, because the last entry now overwrites the slot. Filling the gap that way
        // avoids shifting the rest of the list.
        const auto free = *found;
        *found = freeRects.back();
        freeRects.pop_back();
        split (free, rect.width, rect.height);
        return PackRect { free.x, free.y, rect.width, rect.height };
    }

    // A dry run of place(): it starts from the same empty texture and takes the same steps in the
    // same order, so a size that passes here also succeeds there. It stops at the first misfit.
    bool holds (const Ordering& ordering, PackSize size)
    {
        reset (size);
        return std::ranges::all_of (ordering, [this] (const PackRect* rect) { return take (*rect).has_value(); });
    }

private:
    /// The cut runs so that the larger leftover stays in one piece.
    void split (const PackRect& free, int width, int height)
    {
        const auto spareWidth = free.width - width;
        const auto spareHeight = free.height - height;

        // Cutting 4x3 from a 10x8 space leaves 6 spare across and 5 down, so the right-hand piece
        // gets the full height, 6x8, and 4x5 remains below.
        if (spareWidth <= spareHeight)
        {
            keep ({ free.x, free.y + height, free.width, spareHeight });
            keep ({ free.x + width, free.y, spareWidth, height });
        }
        else
        {
            keep ({ free.x + width, free.y, spareWidth, free.height });
            keep ({ free.x, free.y + height, width, spareHeight });
        }
    }

    void keep (const PackRect& piece)
    {
        // An exact fit leaves a strip of zero width or height, which could never hold anything.
        if (areaOf (piece) > 0)
            freeRects.push_back (piece);
    }

    std::vector<PackRect> freeRects;
};

/// The sides that a search varies: 1 for yes, 0 for no.
struct Sides
{
    // Used as factors, so that one search can change both sides or hold one of them still.
    int width, height;
};

constexpr Sides bothSides { 1, 1 }, widthOnly { 1, 0 }, heightOnly { 0, 1 };

/// Bisects for the smallest size, up to `limit`, that holds the ordering.
std::optional<PackSize>
searchSize (FreeSpace& space, const Ordering& ordering, Sides sides, PackSize limit, int minStep)
{
    // Starts halfway along each varied side. With a limit of 1024, a minStep of 32 and a single
    // 300x300 square, the sides go 512, 0, 256, 384, 320, and 320 is returned.
    PackSize size { limit.width / (1 + sides.width), limit.height / (1 + sides.height) };

    for (auto step = (sides.width != 0 ? limit.width : limit.height) / 2;; step = std::max (step / 2, 1))
    {
        const auto fits = space.holds (ordering, size);

        // Only a size that has just been tested is returned. After a misfit the search goes on
        // even at the smallest step, growing until something fits or the limit is passed.
        if (fits && step <= minStep)
            return size;

        const auto change = fits ? -step : step;
        size = { size.width + change * sides.width, size.height + change * sides.height };

        if (size.width > limit.width || size.height > limit.height)
            return {};
    }
}

std::optional<PackSize> findSmallestSize (FreeSpace& space, const Ordering& ordering, PackSettings settings)
{
    // The step never falls below 1, so a minStep of 0 would keep the search from ever ending on a
    // fit.
    const auto minStep = std::max (settings.minStep, 1);
    // Finds a square first, then narrows its width, then its height at that new width. A narrowing
    // that fails keeps the size before it, which is known to fit.
    auto size = searchSize (space, ordering, bothSides, { settings.maxSize, settings.maxSize }, minStep);

    if (size.has_value())
        for (const auto sides : { widthOnly, heightOnly })
            size = searchSize (space, ordering, sides, *size, minStep).value_or (*size);

    return size;
}

PackSize place (FreeSpace& space, const Ordering& ordering, PackSize size)
{
    PackSize extent;
    space.reset (size);

    for (auto* rect : ordering)
    {
        const auto placed = space.take (*rect);

        if (! placed.has_value())
            break;

        *rect = *placed;
        // The extent covers only what was placed, so it can be smaller than the size that was
        // searched for.
        extent = { std::max (extent.width, rect->x + rect->width), std::max (extent.height, rect->y + rect->height) };
    }

    return extent;
}
} // namespace

PackSize pack (std::span<PackRect> rects, PackSettings settings)
{
    // Pointers into the caller's rectangles: sorting leaves the caller's order alone, and place()
    // writes straight into the originals.
    Ordering input;

    for (auto& rect : rects)
        if (rect.width > 0 && rect.height > 0)
            input.push_back (&rect);

    FreeSpace space;
    Ordering chosen;
    PackSize chosenSize { settings.maxSize, settings.maxSize };

    for (const auto key : sortKeys)
    {
        auto ordering = input;
        // Stable, so that rectangles with equal keys keep the caller's order and equal input gives
        // an equal result.
        std::ranges::stable_sort (ordering, std::greater(), [key] (const PackRect* rect) { return key (*rect); });

        const auto size = findSmallestSize (space, ordering, settings);

        // Among equal areas the later key wins. If nothing fits, the first ordering, by area, is
        // kept as a fallback at the maximum size, and any later ordering that does fit replaces
        // it.
        if (size.has_value() ? areaOf (*size) <= areaOf (chosenSize) : chosen.empty())
        {
            chosen = std::move (ordering);
            chosenSize = size.value_or (chosenSize);
        }
    }

    return place (space, chosen, chosenSize);
}
} // namespace OV::TextureAtlasPacker
