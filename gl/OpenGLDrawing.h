#pragma once

#include "gl/OpenGLElement.h"

namespace OV
{
/// Untextured rectangles in their mesh's colour, or shaded by the descriptor's `fragmentCode`.
class OpenGLDrawing : public OpenGLElement
{
public:
    OpenGLDrawing (OpenGLHost&, const OGLShaderDescriptor&);

private:
    OpenGLGeometry createGeometry() override;
};
} // namespace OV
