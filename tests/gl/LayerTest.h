/*
 * Gives layer tests their colours, artwork and geometry, and fixtures that reach layers by name. A
 * test opens the editor with a description, adds meshes, calls look to capture the window and then
 * checks points with expectColour. ValuePathTest does the same for both ways of passing per-mesh
 * values.
 */
#pragma once

#include "gl/OpenGLElement.h"
#include "tests/support/GuiTest.h"

/// What the tests of the OpenGL layers share.
namespace OV::LayerFixture
{
using juce::Colour;
using Area = juce::Rectangle<int>;

inline const Colour red (0xffff0000), green (0xff00ff00), blue (0xff0000ff), white (0xffffffff), black (0xff000000);

/// Four quadrants, row by row: red, green, blue and half-transparent white.
inline constexpr auto cardSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">
    <rect width="10" height="5" fill="#f00"/><rect x="10" width="10" height="5" fill="#0f0"/>
    <rect y="5" width="10" height="5" fill="#00f"/><rect x="10" y="5" width="10" height="5" fill="#fff" opacity="0.5"/></svg>)";

/// `area` is in the mesh group's pixels, y upwards.
inline void
addQuad (OpenGLGeometry& geometry, Area area, Colour colour, float z = 0.0f, std::array<float, 3> normal = {})
{
    // The indices go in before the vertices, so that vertices.size() is still the number of the
    // first new corner; a second quad gets 4, 5, 6, 5, 6, 7. The two triangles wind in opposite
    // directions, so culling back faces would remove one of them.
    for (const auto corner : { 0u, 1u, 2u, 1u, 2u, 3u })
        geometry.indices.push_back ((std::uint32_t) geometry.vertices.size() + corner);

    for (const auto corner : { area.getTopLeft(), area.getTopRight(), area.getBottomLeft(), area.getBottomRight() })
        geometry.vertices.push_back ({ .position = { (float) corner.x, (float) corner.y, z },
                                       .normal = normal,
                                       .colour = toShaderColour (colour) });
}

class LayerTest : public GuiTest
{
protected:
    template <typename Layer = OpenGLElement>
    Layer& layer (const juce::String& name) const
    {
        // The name must be one that the description given to open contains. A layer of another
        // type throws std::bad_cast.
        return dynamic_cast<Layer&> (*editor().findOpenGLElement (name));
    }

    OpenGLMesh*
    addMesh (const juce::String& name, Area area, Colour colour = {}, std::any record = {}, std::uint32_t z = 0)
    {
        auto* mesh = layer (name).addMesh (2, z, colour, std::move (record), false);

        // Both images get the same area, so changing the image later does not move the mesh.
        for (const auto image : { 0, 1 })
            layer (name).setMeshArea (area.toFloat(), 0.0f, mesh, image, true, true, false);

        return mesh;
    }

    /// Reads the picture taken by `look`.
    void expectColour (juce::Point<int> point, Colour expected) const
    {
        // Points are in editor units: at scale 2.5, (18, 8) reads pixel (45, 20).
        const auto pixel = (point.toFloat() * editor().getDisplayScale()).toInt();
        const auto found = picture.getPixelAt (pixel.x, pixel.y);

        EXPECT_TRUE (TestDesktop::isNear (found, expected, 3))
            << "at " << point.toString() << ": " << found.toString() << ", not " << expected.toString();
    }

    void look() { picture = window->capture(); }

    juce::Image picture;
};

/// The parameter says whether the per-mesh values travel in a texture.
class ValuePathTest : public LayerTest, public testing::WithParamInterface<bool>
{
protected:
    void openLayers (const std::function<void (Description&)>& describe)
    {
        open (
            [&describe] (Description& description)
            {
                // The caller's layers must exist before the loop, which overrides their
                // useMeshDataTexture.
                describe (description);

                for (auto& descriptor : description.openGLDescriptors)
                    descriptor->useMeshDataTexture = GetParam();
            });
    }
};
} // namespace OV::LayerFixture
