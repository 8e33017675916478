#pragma once

namespace OV
{
class GUIDescriptionCommons;
class OpenGLHost;
} // namespace OV

/// The names of the editor's OpenGL layers, in drawing order. A widget's z-order only counts within one layer.
namespace Layers
{
inline constexpr auto background = "BG";
inline constexpr auto sprites = "QPguielements";
inline constexpr auto knobs = "KnobS";
inline constexpr auto coveringKnobs = "KnobS2";
inline constexpr auto bipolarKnobs = "KnobB";
inline constexpr auto detectorKnobs = "KnobA";
inline constexpr auto bipolarDetectorKnobs = "KnobAB";
inline constexpr auto valueTexts = "knoblabels";
inline constexpr auto plainColour = "bgp";
inline constexpr auto mainSpectrum = "analysercurve";
inline constexpr auto sideChainSpectrum = "analysercurveSC";
inline constexpr auto overMarkers = "meteringOver";
inline constexpr auto gainChangeBar = "meteringGR";
inline constexpr auto levelBars = "metering";
inline constexpr auto midSideBars = "meteringMS";
inline constexpr auto runningCurve = "runningCurve";
inline constexpr auto transferGrid = "transbg";
inline constexpr auto thresholdLines = "thrline";
inline constexpr auto transferCurve = "transCurve";
inline constexpr auto levelDiscs = "transpoint";
inline constexpr auto mainFilterCurves = "filter";
inline constexpr auto sideChainFilterCurves = "filtersc";
inline constexpr auto frontSprites = "QPguielements2";
inline constexpr auto labels = "labels";
inline constexpr auto hints = "olabels";
inline constexpr auto helpPages = "tut";
inline constexpr auto overlaySprites = "over";

/// Appends them all. The spectra's shaders ask `host` for the display scale.
void addTo (OV::GUIDescriptionCommons&, const OV::OpenGLHost& host);
} // namespace Layers
