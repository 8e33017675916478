#pragma once

#include <juce_core/juce_core.h>

/// The GLSL that the editor's layers insert into their generated programs. Asked for on the render thread whenever a
/// program is built. Colours are not premultiplied.
namespace Shaders
{
/// A filled, dithered spectrum with a thin line on top. Data: one height (0..1) per physical pixel column. The
/// display scale sets how many neighbouring columns the line looks at.
juce::String analyserCurve (float displayScale);

/// A vertical level bar. floatV4: (level, 1, width, height); floatV: the radius of its top corners.
juce::String levelBar();

/// A bar that grows up or down from the vertical centre. floatV4 as for `levelBar`.
juce::String gainChangeBar();

/// A horizontal marker (floatV 0) or level bar (floatV 1). floatV4: (value, 0, width, height).
juce::String markerOrBar();

/// Four lines each way, fading towards the edges. Additive.
juce::String grid();

/// Two horizontal lines. floatV2: the heights (0..1, from the bottom) of the upper and the lower threshold. Additive.
juce::String thresholdLines();

/// Discs. Data: (x, y) pairs in 0..1 from the top left; floatV2: (count, opacity).
juce::String levelDiscs();

/// Vertex stages for the meshes of CurveMesh.h. Data: (value, neighbour's value) per sample; samples outside 0..1 are
/// not drawn.
juce::String runningCurve();
juce::String transferCurve();

/// As above, with every other curve of the layer (a single filter's own response) drawn at `ownResponseOpacity`.
juce::String filterCurve (float ownResponseOpacity);
} // namespace Shaders
