#pragma once

#include "framework/GUIFrequencyAnalyserModel.h"
#include "gui/base/WidgetDescriptors.h"
#include "gui/base/WidgetMesh.h"
#include "gui/displays/PaintedComponent.h"

#include <mutex>

namespace OV
{
class SampleHistory;
class SpectrumAnalysis;

/// The spectrum of a signal of the kernel. The audio thread only leaves its latest samples here; each refresh analyses
/// them and has `curveWriter` fill the curve layer's data, about one value for each physical pixel of width.
///
/// The configurator sets `model` and connects `pushSamples` to the kernel. It runs under the kernel's lock, so it must
/// take neither that nor the render lock.
class GUIFrequencyAnalyser : public GUIElement
{
public:
    GUIFrequencyAnalyser (const FrequencyAnalyserDescriptor&, PluginEditorCommons*);

    /// Takes the kernel's lock to disconnect.
    ~GUIFrequencyAnalyser() override;

    /// Audio thread, under the kernel's lock; neither allocates nor waits.
    void pushSamples (const float* samples, int count);

    void init() override;
    void openGLInit (bool notify) override;
    void updateOpenGLBounds (bool force) override;
    void update() override;
    void fade (bool visible, int ms) override;
    juce::Component* getComponent() override { return &component; }
    void componentVisibilityChanged (juce::Component&) override;

    GUIFrequencyAnalyserModel* model = nullptr; ///< Not owned.

    /// `positions` and `values` have one entry for each FFT bin (see SpectrumAnalysis); `curve` keeps its content from
    /// call to call while `length` stays the same.
    std::function<void (const float* positions, const float* values, float* curve, int length)> curveWriter;

    /// These two draw the analyser without OpenGL.
    std::function<void (juce::Graphics&)> backgroundPainter;
    std::function<void (juce::Graphics&, const float* positions, const float* values, int count)> curvePainter;

private:
    std::mutex& getKernelLock() const;
    void resizeInput (size_t length);
    void writeCurve();
    void paintSpectrum (juce::Graphics&);

    const FrequencyAnalyserDescriptor settings;
    WidgetMesh backgroundMesh { *this }, curveMesh { *this };
    PaintedComponent component;

    std::unique_ptr<SampleHistory> input; ///< One FFT length; replaced only under the kernel's lock.
    std::unique_ptr<SpectrumAnalysis> analysis;
    std::vector<float> curve;
};
} // namespace OV
