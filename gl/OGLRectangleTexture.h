#pragma once

#include <juce_graphics/juce_graphics.h>

namespace OV
{
enum class TextureUnit
{
    picture,  ///< `myTextureSampler`
    meshData, ///< `uniformsSampler`
    data      ///< `dataSampler`
};

/// A GL_TEXTURE_RECTANGLE, addressed in texels. Render thread; its owner calls release() before the context goes.
class OGLRectangleTexture
{
public:
    enum class Format
    {
        floats, ///< four per texel
        pixels  ///< JUCE's premultiplied ARGB
    };

    OGLRectangleTexture (TextureUnit, Format);

    /// Zero by zero while there is no texture.
    juce::Rectangle<int> getBounds() const { return bounds; }

    /// Makes room for that many texels. True when the storage is new, and so has to be written in full.
    bool setSize (int width, int height);

    /// `texels` points at the area's first texel; its rows lie `texelsPerLine` apart.
    void write (juce::Rectangle<int> area, const void* texels, int texelsPerLine);

    void setLinearFiltering (bool);
    void bind();
    void release();

private:
    void applyFiltering() const;

    TextureUnit unit;
    Format format;
    unsigned int name = 0;
    bool linear = false;
    juce::Rectangle<int> bounds;

    JUCE_DECLARE_NON_COPYABLE (OGLRectangleTexture)
};
} // namespace OV
