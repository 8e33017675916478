#pragma once

#include "framework/GUIFrequencyAnalyserModel.h"
#include "framework/RingBuffer.h"

#include <juce_dsp/juce_dsp.h>

/// The settings of one of the two spectrum displays, and the working memory of the function that draws its curve.
class QPAnalyserData final : public OV::GUIFrequencyAnalyserModel
{
public:
    static constexpr int pointCount = 2048;
    static constexpr float smoothingPercent = 40.0f;

    /// The least distance between the curve's points, in layout pixels.
    static constexpr float minSpacing = 2.0f;

    int getFFTSize() const override { return pointCount; }
    float getMinFrequency() const override { return 10.0f; }
    float getMaxFrequency() const override { return 24000.0f; }
    float getMaxDecibels() const override { return -12.0f; }
    float getMinDecibels() const override { return -108.0f; }
    float getFloorDecibels() const override { return -108.0f; }
    bool getFlag() const override { return false; }
    float getReleaseTime() const override { return 0.5f; }
    float getRefreshRate() const override { return 60.0f; }
    int getWindowType() const override { return juce::dsp::WindowingFunction<float>::hann; }

    /// A plain array that the editor sizes and uses on the message thread. Its contents outlive the editor.
    OV::RingBuffer curveBuffer;
};
