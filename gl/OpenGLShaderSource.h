#pragma once

#include "gl/OGLDescriptors.h"

namespace OV
{
enum class ShaderKind
{
    drawing,
    componentTarget,
    multiImage,
    svg,
    meshGroup
};

struct ShaderSource
{
    juce::String vertex, fragment;

    bool operator== (const ShaderSource&) const = default;
};

/// The GLSL 1.50 of an element. The number of meshes, at least 1, matters only where their values are uniform arrays.
ShaderSource generateShaders (ShaderKind, const OGLShaderDescriptor&, int numMeshes);
} // namespace OV
