#pragma once

#include "gl/OpenGLElement.h"

namespace OV
{
/// Free-form meshes in three dimensions, seen through a perspective camera, depth-tested and optionally lit.
/// At z = 0 a vertex unit given to setMeshGeometry() is one logical pixel.
class OpenGLMeshGroup : public OpenGLElement
{
public:
    OpenGLMeshGroup (OpenGLHost&, const OGLMeshGroupDescriptor&);

    /// Also centres the camera, which all meshes share, on the area. The angle is not used.
    void setMeshArea (const juce::Rectangle<float>& area,
                      float angle,
                      OpenGLMesh*,
                      int imageIndex,
                      bool markGeometryDirty,
                      bool updateMatrices,
                      bool markProgramDirty) override;

    void updateMeshMatrices (OpenGLMesh*) override;

private:
    OpenGLGeometry createGeometry() override;
    void setPerspectiveArea (const juce::Rectangle<float>& area);
};
} // namespace OV
