/*
 * Keeps a sheet, the rectangles shown of it and a texture made from it for one scale. Setting a
 * sheet uploads nothing: setSourceImage() and release() clear `initialised`, and the next bind()
 * resamples and loads through setScale(). Rectangles are divided by the size of the sheet present
 * when they are added, so after a change to a sheet of another size they must be added again.
 */
#include "gl/OpenGLTextureAtlas.h"

#include "gl/ImageResampler.h"
#include "gl/OpenGLHost.h"

using namespace juce::gl;

namespace OV
{
OpenGLTextureAtlas::OpenGLTextureAtlas (const OGLPictureDescriptor& layer, juce::Image sheet)
    : descriptor (layer), sourceImage (std::move (sheet))
{
}

void OpenGLTextureAtlas::setSourceImage (juce::Image sheet)
{
    sourceImage = std::move (sheet);
    initialised = false;
}

int OpenGLTextureAtlas::addImageRect (juce::Rectangle<float> rect, int index)
{
    // A rectangle of 32 by 32 at (64, 0) on a sheet of 256 by 128 becomes (0.25, 0) with size
    // 0.125 by 0.25.
    const auto normalised = rect / getSheetSize();

    // An index that is not in the list yet falls through to the search, so the result can differ
    // from the index asked for.
    if (juce::isPositiveAndBelow (index, imageRects.size()))
    {
        imageRects[(size_t) index] = normalised;
        return index;
    }

    // Sharing equal entries keeps the list from growing as overlays come and go.
    const auto known = std::ranges::find (imageRects, normalised);
    // Taken before push_back(), which may invalidate the iterator. If nothing was found it is the
    // old size, which is where the new entry goes.
    const auto position = (int) (known - imageRects.begin());

    if (known == imageRects.end())
        imageRects.push_back (normalised);

    return position;
}

std::optional<TextureCorners> OpenGLTextureAtlas::getTextureCoords (int index) const
{
    if (! juce::isPositiveAndBelow (index, imageRects.size()))
        return {};

    const auto rect = imageRects[(size_t) index];
    // Images count y downwards and textures upwards: a top of 0.25 becomes 0.75.
    return TextureCorners { { rect.getX(), 1.0f - rect.getY() }, { rect.getRight(), 1.0f - rect.getBottom() } };
}

juce::Point<float> OpenGLTextureAtlas::normaliseOffset (juce::Point<int> offset) const
{
    // y changes sign for the same reason: (32, 16) on a sheet of 256 by 128 gives (0.125, -0.125).
    return juce::Point (offset.x, -offset.y).toFloat() / getSheetSize();
}

juce::Point<float> OpenGLTextureAtlas::getSheetSize() const
{
    // A missing image counts as 1 by 1, which avoids a division by zero.
    return juce::Point (std::max (sourceImage.getWidth(), 1), std::max (sourceImage.getHeight(), 1)).toFloat();
}

juce::Image OpenGLTextureAtlas::resample (const juce::Image& sheet, float scale, ResampleQuality quality)
{
    // The sheet is already at artworkScale, so that scale needs no resampling.
    if (quality == ResampleQuality::none || juce::exactlyEqual (scale, artworkScale))
        return sheet;

    // Rounds down but keeps at least one pixel: 101 at half of artworkScale gives 50.
    const auto resize = [scale] (int length) { return std::max (1, (int) ((float) length * scale / artworkScale)); };
    const auto width = resize (sheet.getWidth());
    const auto height = resize (sheet.getHeight());

    if (quality == ResampleQuality::lanczos)
        return ImageResampler::resampled (sheet, width, height);

    return sheet.rescaled (width, height, juce::Graphics::highResamplingQuality);
}

void OpenGLTextureAtlas::setScale (float newScale)
{
    // Without resampling, one texture serves every scale.
    if (initialised && (juce::exactlyEqual (newScale, scale) || descriptor.resampleQuality == ResampleQuality::none))
        return;

    scale = newScale;
    texture.loadImage (resample (sourceImage, scale, descriptor.resampleQuality));
    initialised = true;

    // Must follow loadImage(), which leaves the texture bound and sets filters of its own.
    const auto filter = descriptor.linearFiltering ? GL_LINEAR : GL_NEAREST;
    glTexParameteri (GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri (GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

bool OpenGLTextureAtlas::bind (float displayScale)
{
    if (! sourceImage.isValid())
        return false;

    const auto factor = descriptor.scaleFactor != nullptr ? descriptor.scaleFactor() : 1.0f;

    // Loading and binding both act on the active unit, so it is selected first.
    glActiveTexture (GL_TEXTURE0);
    // The scale never drops below 1: a display scale of 1 with a factor of 0.5 still gives 1.
    setScale (std::max (1.0f, displayScale * factor));
    texture.bind();
    return true;
}

void OpenGLTextureAtlas::release()
{
    texture.release();
    // The sheet and the rectangles stay, so indices remain valid and the next bind() can remake
    // the texture.
    initialised = false;
}
} // namespace OV
