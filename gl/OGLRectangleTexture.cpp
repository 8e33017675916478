/*
 * Owns one rectangle texture and remembers its size and filter, so that storage is made anew only
 * when the size changes. setSize() has to come before write(), which fills existing storage and
 * cannot create it. Both go through bind(), which leaves the texture's unit active for the OpenGL
 * calls that follow.
 */
#include "gl/OGLRectangleTexture.h"

#include <juce_opengl/juce_opengl.h>

using namespace juce::gl;

namespace OV
{
namespace
{
struct TexelFormat
{
    GLint stored;
    GLenum channels, type;
};

TexelFormat describe (OGLRectangleTexture::Format format)
{
    if (format == OGLRectangleTexture::Format::floats)
        return { GL_RGBA32F, GL_RGBA, GL_FLOAT };

    // On little-endian machines JUCE's ARGB pixels lie in memory as blue, green, red, alpha.
    return { GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE };
}
} // namespace

OGLRectangleTexture::OGLRectangleTexture (TextureUnit unitToUse, Format formatToUse)
    : unit (unitToUse), format (formatToUse)
{
}

bool OGLRectangleTexture::setSize (int width, int height)
{
    const juce::Rectangle<int> newBounds (width, height);

    if (name != 0 && newBounds == bounds)
        return false;

    if (name == 0)
        glGenTextures (1, &name);

    bounds = newBounds;
    bind();
    applyFiltering();
    glTexParameteri (GL_TEXTURE_RECTANGLE, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri (GL_TEXTURE_RECTANGLE, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    const auto texel = describe (format);
    // The null pointer reserves the storage but leaves its texels undefined.
    glTexImage2D (GL_TEXTURE_RECTANGLE, 0, texel.stored, width, height, 0, texel.channels, texel.type, nullptr);
    return true;
}

void OGLRectangleTexture::write (juce::Rectangle<int> area, const void* texels, int texelsPerLine)
{
    const auto texel = describe (format);

    bind();
    glPixelStorei (GL_UNPACK_ALIGNMENT, 1);
    // Lets a part of a wider image be sent without copying it out first. It is set back to 0
    // below, as other uploads would otherwise skip texels at the end of their rows.
    glPixelStorei (GL_UNPACK_ROW_LENGTH, texelsPerLine);
    glTexSubImage2D (GL_TEXTURE_RECTANGLE, 0, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                     texel.channels, texel.type, texels);
    glPixelStorei (GL_UNPACK_ROW_LENGTH, 0);
}

void OGLRectangleTexture::bind()
{
    glActiveTexture (GL_TEXTURE0 + (GLenum) unit);
    glBindTexture (GL_TEXTURE_RECTANGLE, name);
}

void OGLRectangleTexture::setLinearFiltering (bool shouldBeLinear)
{
    // Without a texture the choice is only stored, and setSize() applies it later.
    if (std::exchange (linear, shouldBeLinear) != shouldBeLinear && name != 0)
    {
        bind();
        applyFiltering();
    }
}

void OGLRectangleTexture::applyFiltering() const
{
    glTexParameteri (GL_TEXTURE_RECTANGLE, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri (GL_TEXTURE_RECTANGLE, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
}

void OGLRectangleTexture::release()
{
    if (name != 0)
        glDeleteTextures (1, &name);

    // With the name at 0 the next setSize() makes a new texture, even for the same size.
    name = 0;
    bounds = {};
}
} // namespace OV
