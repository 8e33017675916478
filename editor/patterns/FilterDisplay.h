#pragma once

#include "editor/patterns/Row.h"

namespace QPLayout
{
/// The parameters of the filter that a control stands for. A function, since linking swaps them.
using FilterSource = std::function<QPParam::Filter()>;

/// A spectrum behind the responses of a high-pass and a low-pass, each with a handle that drags its cut-off. While the
/// pointer is on a handle, a label shows the frequency.
struct FilterDisplay
{
    struct Band
    {
        juce::String curveName {}, labelName {};
        QPFilterCurveModel* model = nullptr;
        FilterSource filter {};
    };

    juce::String plateName {}, areaName {}, analyserName {};
    juce::Point<int> position {}; ///< Of the plate, which is 141 by 95.

    const char* spectrumLayer = nullptr;
    OV::GUIFrequencyAnalyserModel* analyser = nullptr;
    OV::Sender<const float*, int>* feed = nullptr;

    const char* curveLayer = nullptr;
    Band highPass {}, lowPass {};

    /// The curves are hidden, and leave the mouse alone, while the filters are off or a slope screen is open.
    QPParameterId onOff {};
    std::optional<int>* slopeSelection = nullptr;
};

void addFilterDisplay (const Row&, const FilterDisplay&);
} // namespace QPLayout
