/*
 * Builds a curve as a stack of horizontal line strips and packs into each vertex what the drawing
 * needs: opacity and sample count in the normal, and the index of its data pair in vertexID.
 * build() makes the mesh, prepareLayer() sets up the layer that draws it, and toPairs() fills data
 * in the layout that vertexID counts in.
 */
#include "editor/patterns/CurveMesh.h"

#include "gl/OpenGLElement.h"

namespace CurveMesh
{
namespace
{
void addPolyline (OV::OpenGLGeometry& geometry, const Curve& curve, float y, float opacity)
{
    const auto& colour = curve.colour;
    const auto left = curve.xOffset - curve.numSamples / 2;

    for (int sample = 0; sample < curve.numSamples; ++sample)
    {
        const auto index = static_cast<std::uint32_t> (geometry.vertices.size());

        // Each segment joins a vertex to the one before it. The first sample adds none, which
        // keeps neighbouring strips apart.
        if (sample > 0)
            geometry.indices.insert (geometry.indices.end(), { index - 1, index });

        geometry.vertices.push_back (
            { .position = { static_cast<float> (left + sample), y, 0.0f },
              .normal = { opacity, static_cast<float> (curve.numSamples), 0.0f },
              .colour = { colour.getFloatRed(), colour.getFloatGreen(), colour.getFloatBlue(), 0.0f },
              .vertexID = static_cast<float> (curve.firstSample + sample) });
    }
}
} // namespace

OV::OpenGLGeometry build (std::span<const Curve> curves, float displayScale)
{
    // At scale 1 this gives 7 rows with row 3 in the middle: y runs from 1.5 to -1.5, and opacity
    // rises from 0 to 1 and falls back to 0.
    const auto numRows = static_cast<int> (displayScale * 6.0f + 1.0f);
    // At least 1, as the opacity is divided by it.
    const auto middleRow = std::max (1, numRows / 2);
    OV::OpenGLGeometry geometry;

    for (const auto& curve : curves)
    {
        for (int row = 0; row < numRows; ++row)
        {
            const auto fromMiddle = static_cast<float> (middleRow - row);
            addPolyline (geometry, curve, 0.5f * fromMiddle,
                         1.0f - std::abs (fromMiddle) / static_cast<float> (middleRow));
        }
    }

    return geometry;
}

void prepareLayer (OV::OpenGLElement& layer)
{
    layer.primitiveMode = OV::OpenGLElement::lines;
    layer.wireframe = true;
    layer.depthTest = false;
}

void toPairs (std::span<const float> values, std::span<float> pairs)
{
    for (size_t i = 0; i < values.size(); ++i)
    {
        // The values 3, 5 become 3, 0, 5, 3.
        pairs[2 * i] = values[i];
        pairs[2 * i + 1] = i > 0 ? values[i - 1] : 0.0f;
    }
}
} // namespace CurveMesh
