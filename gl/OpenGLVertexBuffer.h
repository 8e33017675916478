#pragma once

#include "gl/OpenGLGeometry.h"

#include <juce_opengl/juce_opengl.h>

namespace OV
{
struct VertexAttribute
{
    const char* name;
    int floats;
    size_t byteOffset;
};

/// In the order of their locations.
inline constexpr std::array<VertexAttribute, 6> vertexAttributes { {
    { "position", 3, offsetof (OpenGLVertex, position) },
    { "normal", 3, offsetof (OpenGLVertex, normal) },
    { "textureCoordIn", 2, offsetof (OpenGLVertex, textureCoordinate) },
    { "sourceColour", 4, offsetof (OpenGLVertex, colour) },
    { "subMeshIndex", 1, offsetof (OpenGLVertex, subMeshIndex) },
    { "vertexID", 1, offsetof (OpenGLVertex, vertexID) },
} };

/// An element's geometry on the GPU. It lives on the render thread, within the life of the context.
class OpenGLVertexBuffer
{
public:
    OpenGLVertexBuffer();
    ~OpenGLVertexBuffer();

    void upload (const OpenGLGeometry&);
    void draw (GLenum primitiveMode) const;

private:
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    GLsizei numIndices = 0;

    JUCE_DECLARE_NON_COPYABLE (OpenGLVertexBuffer)
};
} // namespace OV
