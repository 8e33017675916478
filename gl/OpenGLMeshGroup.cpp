/*
 * Draws free-form meshes with a perspective camera in place of the flat projection. Setting a
 * mesh's area aims the one camera that the whole group shares, so the area set last decides the
 * view. The meshes' own vertices, already in world units, are joined into one geometry, and their
 * matrices place them in three dimensions.
 */
#include "gl/OpenGLMeshGroup.h"

#include "gl/OpenGLShaderSource.h"

#include <juce_opengl/juce_opengl.h>

namespace OV
{
namespace
{
// A pixel at z = 0 is 1/150 unit, seen from 10 units away; on the near plane, 4 units away, it
// shrinks to 4/10 of that, about 0.00267.
constexpr float nearPlane = 4.0f, farPlane = 12000.0f, cameraDistance = 10.0f;

/// World units on the near plane for a logical pixel, chosen so that z = 0 has the scale of the flat layers.
constexpr float nearPlanePixel = nearPlane / cameraDistance / pixelsPerWorldUnit;
} // namespace

OpenGLMeshGroup::OpenGLMeshGroup (OpenGLHost& hostToUse, const OGLMeshGroupDescriptor& layer)
    : OpenGLElement (hostToUse, layer, ShaderKind::meshGroup)
{
    depthTest = true;
}

void OpenGLMeshGroup::setPerspectiveArea (const juce::Rectangle<float>& area)
{
    const auto size = host.getLogicalSize().toFloat();
    const auto centre = area.getCentre();
    // The frustum spans the whole editor but is off-centre, which puts the world's origin at the
    // area's centre. For a centre of (120, 60) in 600 x 400 it runs from -120 to 480 across and
    // from -340 to 60 upwards, in near-plane pixels.
    const auto frustum = juce::Matrix3D<float>::fromFrustum (
        -centre.x * nearPlanePixel, (size.x - centre.x) * nearPlanePixel, (centre.y - size.y) * nearPlanePixel,
        centre.y * nearPlanePixel, nearPlane, farPlane);

    projectionMatrix = std::to_array (frustum.mat);
    viewMatrix = makeTranslation (0.0f, 0.0f, -cameraDistance);
}

void OpenGLMeshGroup::setMeshArea (const juce::Rectangle<float>& area,
                                   float /*angle*/,
                                   OpenGLMesh* mesh,
                                   int imageIndex,
                                   bool markGeometryDirty,
                                   bool updateMatrices,
                                   bool markProgramDirty)
{
    const std::scoped_lock lock (host.getRenderLock());

    setPerspectiveArea (area);

    if (juce::isPositiveAndBelow (imageIndex, mesh->images.size()))
    {
        auto& image = mesh->images[(size_t) imageIndex];
        // The area is stored unsnapped and feeds neither the matrices nor createGeometry(), so
        // moving it needs no rebuild.
        image.x = area.getX();
        image.y = (float) host.getLogicalSize().y - area.getY();
        image.width = area.getWidth();
        image.height = -area.getHeight();
    }

    if (updateMatrices)
        updateMeshMatrices (mesh);

    markDirty (markGeometryDirty, markProgramDirty);
}

void OpenGLMeshGroup::updateMeshMatrices (OpenGLMesh* mesh)
{
    if (mesh->currentImage >= mesh->images.size())
        return;

    const auto& image = mesh->images[mesh->currentImage];

    // No centring is needed as in the base class, since the vertices already lie around the
    // world's origin.
    if (descriptor.useTranslation)
        mesh->translationMatrix = makeTranslation ((image.originX + mesh->translation[0]) / pixelsPerWorldUnit,
                                                   (image.originY + mesh->translation[1]) / pixelsPerWorldUnit,
                                                   (image.originZ + mesh->translation[2]) / pixelsPerWorldUnit);

    if (descriptor.useRotation)
        mesh->rotationMatrix = makeRotation (image.angleX, image.angleY, image.angle);
}

OpenGLGeometry OpenGLMeshGroup::createGeometry()
{
    OpenGLGeometry geometry;

    for (size_t i = 0; i < meshes.size(); ++i)
    {
        const auto& mesh = *meshes[i];
        const auto firstVertex = (std::uint32_t) geometry.vertices.size();

        for (auto vertex : mesh.vertices)
        {
            vertex.subMeshIndex = toSubMeshIndex (i);

            // A transparent mesh colour leaves the vertices their own colours.
            if (! mesh.colour.isTransparent())
                vertex.colour = toShaderColour (mesh.colour);

            geometry.vertices.push_back (vertex);
        }

        // Each mesh counts its indices from 0: after a first mesh of 24 vertices, index 0 of the
        // second becomes 24.
        for (const auto index : mesh.indices)
            geometry.indices.push_back (firstVertex + index);
    }

    return geometry;
}
} // namespace OV
