#pragma once

#include "kernel/QPParameterIds.h"

#include <variant>

/// A preset is one element with these attributes. Input gain, mix, LFE levels, routing and link group belong to the
/// track rather than to the sound, so it leaves them out.
namespace QPPresetFormat
{
inline constexpr auto rootTag = "orvaneAudioQPCPreset";

/// The first attribute written and the last applied.
inline constexpr auto topology = "topology";

/// A parameter's plain value, under the parameter's ID unless another name is given.
struct Parameter
{
    constexpr Parameter (QPParameterId parameterId, const char* otherName = nullptr)
        : id (parameterId), name (otherName != nullptr ? otherName : parameterId.text)
    {
    }

    QPParameterId id;
    const char* name;
};

/// The three attributes of one detector's times.
struct Times
{
    size_t detector;
    const char *lookAhead, *link, *rms;
};

// clang-format off
inline constexpr auto attributes = std::to_array<std::variant<Parameter, Times>> ({
    QPParam::ratioAbove, QPParam::ratioBelow, QPParam::makeup, Parameter { QPParam::automakeup, "amakeup" },
    QPParam::kneeAbove, QPParam::kneeBelow, QPParam::rangeAbove, QPParam::rangeBelow,
    QPParam::mhp, QPParam::mlp, QPParam::mhpo, QPParam::mlpo,
    QPParam::threshAbove, QPParam::threshBelow, QPParam::filt,
    QPParam::attackFast, QPParam::holdFast, QPParam::releaseFast,
    Times { 0, "lookaheadFast", "lrmsFast", "rmsFast" }, QPParam::driveFast,
    QPParam::attackMid, QPParam::holdMid, QPParam::releaseMid,
    Times { 1, "lookaheadMid", "lrmsMid", "rmsMid" }, QPParam::driveMid,
    QPParam::attackSlow, QPParam::holdSlow, QPParam::releaseSlow,
    Times { 2, "lookaheadSlow", "lrmsSlow", "rmsSlow" }, QPParam::driveSlow,
    QPParam::GIlimit, QPParam::GRlimit, QPParam::GIlimitOnOff, QPParam::GRlimitOnOff,
    QPParam::link, QPParam::peakmode,
    Parameter { QPParam::filterssc, "scfilt" }, QPParam::schp, QPParam::sclp, QPParam::schpo, QPParam::sclpo,
    QPParam::linkf, QPParam::MS, QPParam::MSDRV, QPParam::MSMK });
// clang-format on
} // namespace QPPresetFormat
