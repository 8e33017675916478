#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <cstdint>
#include <vector>

namespace OV
{
/// Logical pixels per world unit. The world's origin is the editor's centre, and its y axis points up.
inline constexpr float pixelsPerWorldUnit = 150.0f;

/// One vertex, laid out as in the vertex buffer.
struct OpenGLVertex
{
    std::array<float, 3> position {};
    std::array<float, 3> normal {};
    std::array<float, 2> textureCoordinate {};
    std::array<float, 4> colour {}; ///< r, g, b, a in 0..1
    float subMeshIndex = 0.0f;      ///< filled in by the element
    float vertexID = 0.0f;
};

struct OpenGLGeometry
{
    std::vector<OpenGLVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Texture coordinates at the corners of a quad.
struct TextureCorners
{
    juce::Point<float> topLeft, bottomRight;
};

/// A colour as the shaders take it: r, g, b, a in 0..1.
inline std::array<float, 4> toShaderColour (juce::Colour colour)
{
    return { colour.getFloatRed(), colour.getFloatGreen(), colour.getFloatBlue(), colour.getFloatAlpha() };
}
} // namespace OV
