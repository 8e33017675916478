#pragma once

#include "gl/OGLDescriptors.h"

#include <array>

namespace OV
{
/// One value that the shaders get for each mesh, from a uniform array or from the mesh's row of the mesh data texture.
struct MeshField
{
    const char* uniform;             ///< the array
    const char* variable;            ///< what the vertex shader reads it into
    int offset;                      ///< floats from the start of the record
    int size;                        ///< floats
    bool OGLShaderDescriptor::*flag; ///< null: on for sprites, whatever the descriptor says

    constexpr bool isMatrix() const { return size == 16; }
};

/// The layout of a mesh's record, shared by the code that fills it and the shaders that read it.
namespace MeshRecord
{
inline constexpr int texels = 21;
inline constexpr int floats = 4 * texels;

using Layer = OGLShaderDescriptor;

// clang-format off
inline constexpr MeshField translation       { "translationMatrix", "tMat",                  0, 16, &Layer::useTranslation };
inline constexpr MeshField scale             { "scaleMatrix",       "sMat",                 16, 16, &Layer::useScale };
inline constexpr MeshField rotation          { "rotationMatrix",    "rMat",                 32, 16, &Layer::useRotation };
inline constexpr MeshField overlayColour     { "overlayColour",     "overlayColourOut",     48,  4, &Layer::useOverlayColour };
inline constexpr MeshField replacementColour { "replacementColour", "replacementColourOut", 52,  4, &Layer::useReplacementColour };
inline constexpr MeshField window            { "window",            "win",                  56,  4, &Layer::useWindow };
inline constexpr MeshField scaling           { "scalings",          "scaling",              60,  2, nullptr };
inline constexpr MeshField textureOffset     { "textureOffset",     "texOffset",            62,  2, nullptr };
inline constexpr MeshField visible           { "visible",           "visibility",           64,  1, &Layer::useVisible };
inline constexpr MeshField floatValue        { "floatVal",          "floatV",               65,  1, &Layer::useFloatVal };
inline constexpr MeshField screenPosition    { "screenPos",         "scrPos",               66,  2, &Layer::useScreenPos };
inline constexpr MeshField floatVec2         { "floatVec2",         "floatV2",              68,  2, &Layer::useFloatVec2 };
inline constexpr MeshField floatVec3         { "floatVec3",         "floatV3",              70,  3, &Layer::useFloatVec3 };
inline constexpr MeshField floatVec4         { "floatVec4",         "floatV4",              73,  4, &Layer::useFloatVec4 };
inline constexpr MeshField fadeAlpha         { "fadeAlpha",         "fade",                 77,  1, &Layer::useFadeAlpha };
inline constexpr MeshField bounds            { "bounds",            "bnds",                 78,  4, &Layer::useBounds };
// clang-format on

inline constexpr std::array fields { translation, scale,         rotation,  overlayColour, replacementColour, window,
                                     scaling,     textureOffset, visible,   floatValue,    screenPosition,    floatVec2,
                                     floatVec3,   floatVec4,     fadeAlpha, bounds };
} // namespace MeshRecord
} // namespace OV
