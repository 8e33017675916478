#pragma once

#include "product/QPPluginProcessor.h"

namespace OV
{
class GUISlider;
}

/// Lets a knob edit a detector's RMS time or look-ahead. These are no host parameters, so it makes the undo steps
/// itself, and it holds the latency while the knob could change it: from a press or a wheel step until the pointer
/// leaves. Message thread.
class DetectorTimeControl
{
public:
    enum class Time
    {
        rms,
        lookAhead
    };

    /// The control lives as long as the knob.
    static void attach (OV::GUISlider&, QPPluginProcessor&, QPDetectorTimes&, Time);

    DetectorTimeControl (QPPluginProcessor&, QPDetectorTimes&, Time);

    /// Records an edit that is still open, and releases a hold of its own.
    ~DetectorTimeControl();

private:
    /// A run of changes that will become one undo step.
    struct Edit
    {
        std::atomic<float>* field;
        float fromMs, toMs;
    };

    /// While the two times are linked, both knobs edit the RMS time.
    std::atomic<float>& getField() const;

    void change (float ms);
    void recordEdit();
    void holdLatency();
    void leave();

    QPPluginProcessor& processor;
    QPAudioKernel& kernel;
    QPDetectorTimes& times;
    const Time time;

    std::optional<Edit> openEdit;
    bool holdsLatency = false;

    JUCE_DECLARE_NON_COPYABLE (DetectorTimeControl)
};
