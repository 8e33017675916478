#pragma once

#include "kernel/dsp/Ballistics.h"

/// Lets a displayed value glide. It takes one step at each refresh, of which it assumes 60 a second.
class DisplaySmoother
{
public:
    DisplaySmoother (float attackMs, float releaseMs) : ballistics { .attackMs = attackMs, .releaseMs = releaseMs }
    {
        ballistics.prepare (refreshesPerSecond);
    }

    /// Moves `shown` towards the target and returns it.
    float step (float& shown, float target) const
    {
        return shown += (target - shown) * (target > shown ? ballistics.attackGain : ballistics.releaseGain);
    }

private:
    static constexpr float refreshesPerSecond = 60.0f;

    QP::Ballistics ballistics;
};
