/*
 * Sums a correlation for each frame: the smoothed product of left and right, divided by the root
 * of their smoothed squares. The running states are worked on as copies and written back only if
 * everything stayed finite. The caller divides the sum by the frames.
 */
#include "kernel/dsp/CorrelationMeter.h"

#include <algorithm>
#include <cmath>

namespace QP
{
namespace
{
constexpr float smoothingHz = 10.0f;
constexpr float silenceThreshold = 0.001f;
constexpr float lowestSample = 1.0e-4f;
} // namespace

void CorrelationMeter::setSampleRate (float rate)
{
    smoother.setSampleRate (rate);
    smoother.set (0, smoothingHz);
}

float CorrelationMeter::process (const float* left, const float* right, std::size_t numFrames)
{
    const auto smooth = [gain = smoother.getCoefficients().firstOrderGain] (float x, float& state)
    {
        // The state moves twice as far as the output: with gain 0.25, an input of 1 from state 0
        // returns 0.25 and leaves 0.5.
        const float v = (x - state) * gain;
        const float lp = v + state;
        state = lp + v;
        return lp;
    };

    auto [leftLeft, leftRight, rightRight] = states;
    float sum = 0.0f;

    for (std::size_t frame = 0; frame < numFrames; ++frame)
    {
        // Silent frames count as 1 and leave the states untouched.
        if (std::max (left[frame], right[frame]) > silenceThreshold)
        {
            // The floor keeps the squares above zero, so the root can divide.
            const float l = std::max (lowestSample, left[frame]);
            const float r = std::max (lowestSample, right[frame]);
            sum += smooth (r * l, leftRight) / std::sqrt (smooth (l * l, leftLeft) * smooth (r * r, rightRight));
        }
        else
        {
            sum += 1.0f;
        }
    }

    if (std::isfinite (sum + leftLeft + leftRight + rightRight))
    {
        states = { leftLeft, leftRight, rightRight };
        return sum;
    }

    states = {};
    return static_cast<float> (numFrames);
}
} // namespace QP
