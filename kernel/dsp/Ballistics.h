#pragma once

namespace QP
{
/// The time constants of one RMS averager (which uses the attack only) or one attack/hold/release follower.
struct Ballistics
{
    /// Derives the coefficients and the hold count from the times. A time of 0 follows at once. Costs two exponentials.
    void prepare (float rate);

    float sampleRate = 44100.0f;
    float attackMs = 0.0f;
    float releaseMs = 0.0f;
    float attackCoeff = 0.0f;
    float releaseCoeff = 0.0f;
    float attackGain = 1.0f;
    float releaseGain = 1.0f;
    float holdMs = 0.0f;
    int holdSamples = 0;
};
} // namespace QP
