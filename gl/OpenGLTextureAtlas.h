#pragma once

#include "gl/OGLDescriptors.h"
#include "gl/OpenGLGeometry.h"

#include <juce_opengl/juce_opengl.h>

namespace OV
{
/// The GPU copy of a sprite sheet at the resolution the display needs, and the rectangles that meshes show of it.
/// These are kept as fractions of the sheet, so they hold at any resolution. Use it under the render lock.
class OpenGLTextureAtlas
{
public:
    OpenGLTextureAtlas (const OGLPictureDescriptor&, juce::Image sheet);

    /// The texture is remade when it is next bound.
    void setSourceImage (juce::Image sheet);

    /// Stores a rectangle given in sheet pixels at `index`, or wherever it fits in for -1, and returns its index.
    int addImageRect (juce::Rectangle<float>, int index);

    /// The corners of an entry, in texture coordinates (origin bottom-left).
    std::optional<TextureCorners> getTextureCoords (int index) const;

    /// A distance in sheet pixels as one in texture coordinates.
    juce::Point<float> normaliseOffset (juce::Point<int>) const;

    /// Render thread: binds the texture, remaking it first if the scale changed, which resamples the whole sheet.
    /// False when there is no picture.
    bool bind (float displayScale);

    /// Render thread.
    void release();

    /// The sheet at the size its texture has for a scale.
    static juce::Image resample (const juce::Image& sheet, float scale, ResampleQuality);

private:
    void setScale (float newScale);
    juce::Point<float> getSheetSize() const;

    const OGLPictureDescriptor& descriptor;
    juce::Image sourceImage;
    std::vector<juce::Rectangle<float>> imageRects;
    juce::OpenGLTexture texture;
    float scale = 1.0f;
    bool initialised = false;
};
} // namespace OV
