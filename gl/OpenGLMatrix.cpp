/*
 * Builds rotation matrices through JUCE, whose angles are in radians.
 */
#include "gl/OpenGLMatrix.h"

#include <juce_opengl/juce_opengl.h>

namespace OV
{
OpenGLMatrix makeRotation (float aboutX, float aboutY, float aboutZ)
{
    const auto rotation = juce::Matrix3D<float>::rotation (
        { juce::degreesToRadians (aboutX), juce::degreesToRadians (aboutY), juce::degreesToRadians (aboutZ) });

    // JUCE's matrix is column-major too, so no transposition is needed.
    return std::to_array (rotation.mat);
}
} // namespace OV
