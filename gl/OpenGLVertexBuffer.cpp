/*
 * Keeps one set of vertices and indices in GPU buffers and draws it with a single indexed call.
 * The constructor records the attribute layout in a vertex array once, upload() replaces the
 * contents of both buffers and the index count, and draw() then only has to bind the vertex array
 * again.
 */
#include "gl/OpenGLVertexBuffer.h"

#include <span>

using namespace juce::gl;

namespace OV
{
OpenGLVertexBuffer::OpenGLVertexBuffer()
{
    glGenVertexArrays (1, &vertexArray);
    glGenBuffers (1, &vertexBuffer);
    glGenBuffers (1, &indexBuffer);

    glBindVertexArray (vertexArray);
    glBindBuffer (GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array remembers this binding, so it must already be bound here. upload() and
    // draw() reach the index buffer through it.
    glBindBuffer (GL_ELEMENT_ARRAY_BUFFER, indexBuffer);

    for (GLuint location = 0; const auto& attribute : vertexAttributes)
    {
        // OpenGL takes the offset into the buffer in the guise of a pointer.
        const auto* offset = reinterpret_cast<const void*> (attribute.byteOffset); // NOLINT(performance-no-int-to-ptr)
        glVertexAttribPointer (location, attribute.floats, GL_FLOAT, GL_FALSE, sizeof (OpenGLVertex), offset);
        glEnableVertexAttribArray (location++);
    }

    glBindVertexArray (0);
}

OpenGLVertexBuffer::~OpenGLVertexBuffer()
{
    if (! juce::OpenGLHelpers::isContextActive())
        return;

    glDeleteVertexArrays (1, &vertexArray);
    glDeleteBuffers (1, &vertexBuffer);
    glDeleteBuffers (1, &indexBuffer);
}

void OpenGLVertexBuffer::upload (const OpenGLGeometry& geometry)
{
    const std::span vertices (geometry.vertices);
    const std::span indices (geometry.indices);

    glBindVertexArray (vertexArray);
    // Unlike the index buffer, this binding is not part of the vertex array, so it has to be made
    // again.
    glBindBuffer (GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData (GL_ARRAY_BUFFER, (GLsizeiptr) vertices.size_bytes(), vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData (GL_ELEMENT_ARRAY_BUFFER, (GLsizeiptr) indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
    glBindVertexArray (0);

    // Until the first upload the count is 0 and draw() draws nothing.
    numIndices = (GLsizei) indices.size();
}

void OpenGLVertexBuffer::draw (GLenum primitiveMode) const
{
    glBindVertexArray (vertexArray);
    glDrawElements (primitiveMode, numIndices, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray (0);
}
} // namespace OV
