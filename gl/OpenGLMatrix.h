/*
 * Builds column-major matrices as plain arrays, with scale and translation usable in constant
 * expressions.
 */
#pragma once

#include <array>

namespace OV
{
/// 4 x 4, column-major.
using OpenGLMatrix = std::array<float, 16>;

constexpr OpenGLMatrix makeScale (float x, float y, float z)
{
    return { x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1 };
}

constexpr OpenGLMatrix makeTranslation (float x, float y, float z)
{
    // The offsets fill the fourth column, so x is element 12.
    return { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1 };
}

/// From Euler angles in degrees.
OpenGLMatrix makeRotation (float aboutX, float aboutY, float aboutZ);

inline constexpr OpenGLMatrix identityMatrix = makeScale (1, 1, 1);
} // namespace OV
