/*
 * Gives a spectrum display its fixed settings, a Hann-windowed FFT with its ranges and timing,
 * through overrides that hold no state, so all instances answer alike.
 */
#pragma once

#include "framework/GUIFrequencyAnalyserModel.h"

#include <juce_dsp/juce_dsp.h>

/// The settings of one of the two spectrum displays.
class QPAnalyserData final : public OV::GUIFrequencyAnalyserModel
{
public:
    // At a sample rate of 48 kHz this puts the bins 48000 / 2048 = 23.4 Hz apart.
    static constexpr int pointCount = 2048;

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
};
