#pragma once

#include "kernel/dsp/Filter.h"

namespace QP
{
/// How alike left and right move, from their products smoothed at 10 Hz. Negative samples count as nearly 0, so the
/// value lies between 0 and 1; silence reads 1.
class CorrelationMeter
{
public:
    void setSampleRate (float rate);

    /// Returns the sum of the frames' correlations. After a NaN or an infinity it starts afresh.
    float process (const float* left, const float* right, std::size_t numFrames);

private:
    Filter smoother;
    std::array<float, 3> states {};
};
} // namespace QP
