#pragma once

namespace OV
{
/// The settings of a spectrum display. Owned by its implementor; read on the audio and the message thread.
class GUIFrequencyAnalyserModel
{
public:
    virtual ~GUIFrequencyAnalyserModel() = default;

    virtual int getFFTSize() const = 0;         ///< In samples; a power of two.
    virtual float getMinFrequency() const = 0;  ///< Hz at the left end of the logarithmic scale.
    virtual float getMaxFrequency() const = 0;  ///< Hz at the right end.
    virtual float getMaxDecibels() const = 0;   ///< The level shown at the top.
    virtual float getMinDecibels() const = 0;   ///< The level shown at the bottom.
    virtual float getFloorDecibels() const = 0; ///< The lowest level kept before scaling.
    virtual bool getFlag() const = 0;           ///< A switch of the model's own; the display ignores it.
    virtual float getReleaseTime() const = 0;   ///< Seconds; the time constant of a falling level.
    virtual float getRefreshRate() const = 0;   ///< The refreshes per second that the release assumes.
    virtual int getWindowType() const = 0;      ///< A juce::dsp::WindowingFunction method.
};
} // namespace OV
