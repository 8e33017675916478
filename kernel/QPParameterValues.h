#pragma once

#include "kernel/QPParameterIds.h"

namespace OV
{
class AudioParameter;
}

namespace QP
{
struct EngineSettings;
}

/// The parameters as one chunk sees them, each limited to its range. A mapping is evaluated only when its parameter
/// has moved, which is what keeps short blocks cheap. Audio thread; allocates nothing.
class QPParameterValues
{
public:
    using Parameters = std::array<OV::AudioParameter*, QPParam::count>;

    /// The normalised value, limited to 0..1: typed text and stored files can leave a parameter outside.
    static float read (const OV::AudioParameter&);

    QPParameterValues();

    void refresh (const Parameters&);

    float normalised (QPParameterId id) const { return values[id.index].normalised; }
    float plain (QPParameterId id) const { return values[id.index].plain; }
    bool isOn (QPParameterId id) const { return normalised (id) > 0.5f; }

    /// The linear factor of a parameter in dB.
    float gain (QPParameterId id) const { return values[id.index].gain; }

    /// Writes the settings that depend on nothing but the parameters.
    void writeTo (QP::EngineSettings&) const;

private:
    struct Value
    {
        float normalised = -1.0f; ///< No parameter reads so, which makes the first refresh complete.
        float plain = 0.0f;
        float gain = 1.0f;
        bool isGain = false;
    };

    std::array<Value, QPParam::count> values;
};

/// 10^(dB / 20), without the floor that JUCE's conversion has.
inline float gainFromDb (float decibels)
{
    return std::pow (10.0f, 0.05f * decibels);
}
