/*
 * Rasterises a drawing and shows the whole picture on each mesh through an atlas with a single
 * entry. setMeshImageSize() replaces the picture when the size changes and marks the geometry
 * dirty; prepareTexture() then uploads it on the next bind. Until a usable area is set the atlas
 * has no image.
 */
#include "gl/OpenGLSVG.h"

#include "gl/OpenGLShaderSource.h"

namespace OV
{
namespace
{
/// An area with a longer side is rasterised at its own size, not at artworkScale.
constexpr float maxOversampledSide = 2048.0f;

/// The atlas has one entry: the whole picture.
constexpr int pictureIndex = 0;
} // namespace

OpenGLSVG::OpenGLSVG (OpenGLHost& hostToUse, const OGLSVGDescriptor& layer, const juce::Drawable* drawableToShow)
    : OpenGLElement (hostToUse, layer, ShaderKind::svg), drawable (drawableToShow), atlas (layer, {})
{
}

void OpenGLSVG::releaseGL()
{
    const std::scoped_lock lock (host.getRenderLock());

    atlas.release();
    OpenGLElement::releaseGL();
}

bool OpenGLSVG::prepareTexture()
{
    return atlas.bind (host.getDisplayScale());
}

OpenGLGeometry OpenGLSVG::createGeometry()
{
    return createQuads (
        [this] (const OpenGLMesh& mesh)
        {
            const auto* record = mesh.getDescriptor<OpenGLSVGMeshDescriptor>();
            return atlas.getTextureCoords (record != nullptr ? record->atlasIndex : -1);
        });
}

void OpenGLSVG::setMeshImageSize (const juce::Rectangle<float>& area, OpenGLMesh* mesh)
{
    // The longer side decides for both: an area of 3000 by 100 is rasterised at 3000 by 100, while
    // a side of exactly 2048 still gets artworkScale.
    const auto factor = std::max (area.getWidth(), area.getHeight()) > maxOversampledSide ? 1.0f : artworkScale;
    // The casts round down, so a side below one pixel makes the bounds empty and the current
    // picture stays.
    const juce::Rectangle bounds ((int) (area.getWidth() * factor), (int) (area.getHeight() * factor));

    if (drawable != nullptr && ! bounds.isEmpty() && bounds != rasterBounds)
    {
        rasterBounds = bounds;
        // The image must be set before its rectangle is added, because the atlas divides by the
        // size of the current sheet. The first call appends the entry at index 0 and later ones
        // overwrite it.
        atlas.setSourceImage (rasterise (*drawable, bounds));
        atlas.addImageRect (bounds.toFloat(), pictureIndex);
        geometryDirty = true;
    }

    auto* record = mesh->getDescriptor<OpenGLSVGMeshDescriptor>();

    // A further mesh of the same size skips the block above but still needs its index.
    if (record != nullptr && record->atlasIndex != pictureIndex)
    {
        *record = { { 1.0f, 1.0f }, pictureIndex };
        geometryDirty = true;
    }
}

juce::Image OpenGLSVG::rasterise (const juce::Drawable& drawing, juce::Rectangle<int> bounds)
{
    // Cleared to transparent, because the drawing need not cover every pixel.
    juce::Image image (juce::Image::ARGB, bounds.getWidth(), bounds.getHeight(), true, juce::SoftwareImageType());
    juce::Graphics g (image);
    drawing.drawWithin (g, bounds.toFloat(), juce::RectanglePlacement::stretchToFit, 1.0f);
    return image;
}
} // namespace OV
