#pragma once

#include "gl/OpenGLGeometry.h"

#include <juce_graphics/juce_graphics.h>

#include <span>

namespace OV
{
class OpenGLElement;
}

/// The geometry of a soft-edged curve: parallel polylines, half a pixel apart, whose opacity falls from the middle one
/// outwards. They lie flat; the vertex stages in Shaders.h lift them to the values in the layer's data.
namespace CurveMesh
{
struct Curve
{
    int numSamples = 0;  ///< One for each logical pixel of width.
    int firstSample = 0; ///< Where its pairs begin in the layer's data, counted in pairs.
    int xOffset = 0;     ///< From being centred in the widget.
    juce::Colour colour {};
};

/// Denser displays get more polylines, so build it again when the scale changes.
OV::OpenGLGeometry build (std::span<const Curve>, float displayScale);

/// Makes a mesh group draw such geometry.
void prepareLayer (OV::OpenGLElement&);

/// Writes each value and its left neighbour's (0 for the first) into `pairs`, which is twice as long.
void toPairs (std::span<const float> values, std::span<float> pairs);
} // namespace CurveMesh
