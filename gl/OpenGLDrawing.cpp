/*
 * Turns the meshes' rectangles into quads, with default texture corners because createQuads()
 * skips a mesh that has none.
 */
#include "gl/OpenGLDrawing.h"

#include "gl/OpenGLShaderSource.h"

namespace OV
{
OpenGLDrawing::OpenGLDrawing (OpenGLHost& hostToUse, const OGLShaderDescriptor& layer)
    : OpenGLElement (hostToUse, layer, ShaderKind::drawing)
{
}

OpenGLGeometry OpenGLDrawing::createGeometry()
{
    return createQuads ([] (const OpenGLMesh&) { return TextureCorners {}; });
}
} // namespace OV
