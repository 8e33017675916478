#pragma once

#include <juce_graphics/juce_graphics.h>

/// The colours of everything that the editor draws itself. The artwork uses the same ones.
namespace Palette
{
inline const juce::Colour mainColour { 0xffffb5ad };      ///< the accent: values, hints, the above-threshold side
inline const juce::Colour belowColour { 0xffcca7ff };     ///< the below-threshold side
inline const juce::Colour detector1Colour { 0xffffb4e3 }; ///< the fast detector
inline const juce::Colour detector2Colour { 0xffc0ffe4 }; ///< the mid detector
inline const juce::Colour detector3Colour { 0xffa1d2ff }; ///< the slow detector
inline const juce::Colour greyColour { 0xff3e4b5c };      ///< captions and units
inline const juce::Colour darkColour { 0xff1a1412 };      ///< behind menus and hints

inline const juce::Colour curveColour { 0xffffddd9 };      ///< curves, spectra and level discs
inline const juce::Colour quietLevelColour { 0xff80ffc8 }; ///< the low end of a level bar
inline const juce::Colour troughColour { 0xff232c32 };     ///< the unlit part of the gain-change meter
inline const juce::Colour clipColour { 0xffff0000 };       ///< a meter's over marker

/// The three detectors' running curves: deeper than their values, since the lines are thin.
inline const juce::Colour detector1CurveColour { 0xffff99da };
inline const juce::Colour detector2CurveColour { 0xff99ffd3 };
inline const juce::Colour detector3CurveColour { 0xff80c1ff };
} // namespace Palette
