/*
 * Keeps an array of floats in main memory and mirrors it in a texture, four floats to a texel.
 * write() notes the span that differs, stageChanges() copies that span into a second array under
 * the lock, and upload() sends the texels around it from there.
 */
#include "gl/OGLDataTexture.h"

namespace OV
{
namespace
{
constexpr int floatsPerTexel = 4;
constexpr int texelsPerRow = OGLDataTexture::floatsPerRow / floatsPerTexel;

int divideRoundingUp (int value, int divisor)
{
    return (value + divisor - 1) / divisor;
}
} // namespace

void OGLDataTexture::write (int offset, std::span<const float> values)
{
    if (offset < 0 || values.empty())
        return;

    const auto range = juce::Range<int>::withStartAndLength (offset, (int) values.size());
    const std::scoped_lock lock (dataLock);

    // A write that ends at 20000 makes two rows, 32768 floats, and the new ones start at zero.
    if ((size_t) range.getEnd() > data.size())
        data.resize ((size_t) divideRoundingUp (range.getEnd(), floatsPerRow) * floatsPerRow);

    const auto destination = data.begin() + offset;

    if (std::equal (values.begin(), values.end(), destination))
        return;

    std::copy (values.begin(), values.end(), destination);
    changed = changed.isEmpty() ? range : changed.getUnionWith (range);
}

juce::Range<int> OGLDataTexture::stageChanges()
{
    const std::scoped_lock lock (dataLock);

    // At least one row, so that the texture has a size before anything is written.
    staged.resize (std::max (data.size(), (size_t) floatsPerRow));
    std::copy_n (data.begin() + changed.getStart(), changed.getLength(), staged.begin() + changed.getStart());
    return std::exchange (changed, {});
}

void OGLDataTexture::upload()
{
    auto floats = stageChanges();

    // Catches growth too when the values written were zeros, which leave `changed` empty.
    if (texture.setSize (texelsPerRow, (int) staged.size() / floatsPerRow))
        floats = { 0, (int) staged.size() };

    if (floats.isEmpty())
    {
        texture.bind();
        return;
    }

    // Floats 5 to 8 have the end 9 and touch texels 1 and 2, so `first` is 1 and `end` is 3. A
    // span over several rows is widened to full rows, since a rectangle cannot begin and stop in
    // mid-row.
    const auto first = floats.getStart() / floatsPerTexel;
    const auto end = divideRoundingUp (floats.getEnd(), floatsPerTexel);
    const auto firstRow = first / texelsPerRow;
    const auto rows = divideRoundingUp (end, texelsPerRow) - firstRow;
    const auto area = rows == 1 ? juce::Rectangle (first % texelsPerRow, firstRow, end - first, 1)
                                : juce::Rectangle (0, firstRow, texelsPerRow, rows);

    texture.write (area, staged.data() + firstRow * floatsPerRow + area.getX() * floatsPerTexel, texelsPerRow);
}

void OGLDataTexture::release()
{
    texture.release();
}
} // namespace OV
