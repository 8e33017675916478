/*
 * Turns times in milliseconds into smoothing coefficients for each sample and a whole number of
 * hold samples.
 */
#include "kernel/dsp/Ballistics.h"

#include <cmath>

namespace QP
{
void Ballistics::prepare (float rate)
{
    // 10 ms at 44100 Hz gives exp (-1000 / 441000), about 0.9977.
    const auto coefficientFor = [rate] (float ms) { return ms > 0.0f ? std::exp (-1000.0f / (ms * rate)) : 0.0f; };

    sampleRate = rate;
    attackCoeff = coefficientFor (attackMs);
    releaseCoeff = coefficientFor (releaseMs);
    attackGain = 1.0f - attackCoeff;
    releaseGain = 1.0f - releaseCoeff;
    holdSamples = static_cast<int> (holdMs * 0.001f * rate);
}
} // namespace QP
