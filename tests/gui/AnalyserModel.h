/*
 * Gives the analyser fixed settings for tests, with only the FFT size and release time open to
 * change.
 */
#pragma once

#include "framework/GUIFrequencyAnalyserModel.h"

#include <juce_dsp/juce_dsp.h>

struct AnalyserModel : OV::GUIFrequencyAnalyserModel
{
    int getFFTSize() const override { return size; }
    float getMinFrequency() const override { return 10.0f; }
    float getMaxFrequency() const override { return 24000.0f; }
    float getMaxDecibels() const override { return -12.0f; }
    /* With the maximum of -12 dB this spans 96 dB, so -60 dB lies exactly halfway, a level the
       analyser tests rely on. */
    float getMinDecibels() const override { return -108.0f; }
    float getFloorDecibels() const override { return -108.0f; }
    bool getFlag() const override { return false; }
    float getReleaseTime() const override { return releaseTime; }
    float getRefreshRate() const override { return 60.0f; }
    int getWindowType() const override { return juce::dsp::WindowingFunction<float>::hann; }

    int size = 2048;
    float releaseTime = 0.5f;
};
