#pragma once

#include <span>

namespace OV
{
struct PackRect
{
    int x = 0, y = 0, width = 0, height = 0;

    bool operator== (const PackRect&) const = default;
};

struct PackSize
{
    int width = 0, height = 0;

    bool operator== (const PackSize&) const = default;
};

struct PackSettings
{
    int maxSize = 0; ///< the longest side the texture may have
    int minStep = 1; ///< the search for a size stops at steps this small
};

/// A guillotine packer that tries six orderings and keeps the one that needs the smallest texture.
namespace TextureAtlasPacker
{
/// Writes the rectangles' positions, edge to edge, and returns the extent they cover. Empty rectangles are left alone.
/// If not all fit, the largest are placed up to the first misfit and the rest keep their positions. Any thread.
PackSize pack (std::span<PackRect>, PackSettings);
} // namespace TextureAtlasPacker
} // namespace OV
