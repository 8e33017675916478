/*
 * Turns a constant table with one row for each parameter into the descriptors from which the
 * processor makes its parameters. A row refers to a scale, and the constructor hands that scale's
 * two conversion functions on through the `configure` callback, which receives the parameter
 * itself. Defaults are written in plain units and marked as such. The order of the rows must match
 * the parameters' indexes, which is checked at compile time.
 */
#include "product/QPPluginParameterList.h"

#include "product/QPPluginProcessor.h"

namespace
{
/// How a normalised value n and a plain value p belong together. Nothing is clamped. Saved projects and automation
/// hold n, so a change to any of these, even to its rounding, changes how they sound.
struct Scale
{
    const char* unit;
    // The two functions must undo each other, or a value would move when it is converted there and
    // back.
    float (*toPlain) (float n);
    float (*toNormalised) (float p);
    int numSteps = 0;
};

/// A square law, which gives short times more of the travel.
template <int longestMs>
constexpr Scale timeScale { "ms", [] (float n) { return n * n * (float) longestMs; },
                            [] (float p) { return std::sqrt (p / (float) longestMs); } };

constexpr Scale onOff { "", [] (float n) { return n; }, [] (float p) { return p; }, 1 };
constexpr Scale inputGain { "dB", [] (float n) { return (n - 0.5f) * 96.0f; },
                            [] (float p) { return p / 96.0f + 0.5f; } };
constexpr Scale threshold { "dB", [] (float n) { return n * 60.0f - 60.0f; },
                            [] (float p) { return (p + 60.0f) / 60.0f; } };
// Three decades, from 0.1 to 100. A ratio of 1 lies at n = 1/3 and the default of 5 at (0.699 + 1)
// / 3 = 0.566. The logarithm needs p above zero.
constexpr Scale ratio { "", [] (float n) { return std::pow (10.0f, n * 3.0f - 1.0f); },
                        [] (float p) { return (std::log10 (p) + 1.0f) / 3.0f; } };
constexpr Scale knee { "dB", [] (float n) { return n * 60.0f; }, [] (float p) { return p / 60.0f; } };
constexpr Scale range { "dB", [] (float n) { return n * 126.0f - 36.0f; },
                        [] (float p) { return (p + 36.0f) / 126.0f; } };
constexpr Scale increase { "dB", [] (float n) { return n * 12.0f; }, [] (float p) { return p / 12.0f; } };
// Turned so that n = 0 gives the largest reduction, -12 dB, and n = 1 gives 0 dB.
constexpr Scale reduction { "dB", [] (float n) { return (n - 1.0f) * 12.0f; },
                            [] (float p) { return p / 12.0f + 1.0f; } };
constexpr Scale makeupGain { "dB", [] (float n) { return n * 48.0f - 24.0f; },
                             [] (float p) { return p / 48.0f + 0.5f; } };
// Logarithmic from 5 Hz to 5 * 4800 = 24000 Hz, with 5 * sqrt (4800), about 346 Hz, in the middle.
// The factor 0.2 in the inverse takes out the 5.
constexpr Scale frequency { "Hz", [] (float n) { return std::pow (4800.0f, n) * 5.0f; },
                            [] (float p) { return std::log10 (p * 0.2f) / std::log10 (4800.0f); } };
// Five steps make six slopes, 6 dB apart: n = 0.4 gives 18 dB per octave.
constexpr Scale slope { "dB/Octave", [] (float n) { return n * 30.0f + 6.0f; },
                        [] (float p) { return (p - 6.0f) / 30.0f; }, 5 };
constexpr Scale level { "dB", [] (float n) { return (n - 0.5f) * 36.0f; }, [] (float p) { return p / 36.0f + 0.5f; } };
constexpr Scale drive { "dB", [] (float n) { return n * 36.0f - 18.0f; }, [] (float p) { return p / 36.0f + 0.5f; } };
// Multiplies by 0.01 where `linkAmount` divides by 100. In floating point the two can round
// differently, so they stay apart.
constexpr Scale mixAmount { "%", [] (float n) { return n * 100.0f; }, [] (float p) { return p * 0.01f; } };
constexpr Scale linkAmount { "%", [] (float n) { return n * 100.0f; }, [] (float p) { return p / 100.0f; } };
constexpr Scale peakMode { "%", [] (float n) { return n * 200.0f - 100.0f; },
                           [] (float p) { return p / 200.0f + 0.5f; } };
// Half the travel is a quarter of the longest time, here 25 ms. The default of 20 ms lies at sqrt
// (20 / 100) = 0.447, but on the release scale, with its 1000 ms, at 0.141.
constexpr auto attackTime = timeScale<100>;
constexpr auto holdTime = timeScale<500>;
constexpr auto releaseTime = timeScale<1000>;

struct Row
{
    QPParameterId id;
    const char* name;
    // Refers to one of the constants above, which last as long as the program, so the lambda in
    // the constructor may keep the reference.
    const Scale& scale;
    float plainDefault;
};

constexpr float on = 1.0f, off = 0.0f;

// The array's size is the parameter count. A missing row does not compile, because a `Row` holds a
// reference and cannot be filled in by default, nor does a row too many.
constexpr std::array<Row, QPParam::count> rows { {
    { QPParam::ingain, "Input Gain", inputGain, 0.0f },
    { QPParam::threshAbove, "Threshold Above", threshold, -18.0f },
    { QPParam::ratioAbove, "Ratio Above", ratio, 5.0f },
    { QPParam::kneeAbove, "Knee Above", knee, 0.0f },
    { QPParam::rangeAbove, "Range Above", range, 90.0f },
    { QPParam::threshBelow, "Threshold Below", threshold, -18.0f },
    { QPParam::ratioBelow, "Ratio Below", ratio, 1.0f },
    { QPParam::kneeBelow, "Knee Below", knee, 0.0f },
    { QPParam::rangeBelow, "Range Below", range, 90.0f },
    { QPParam::GIlimit, "Max Gain Increase", increase, 12.0f },
    { QPParam::GIlimitOnOff, "Max GI On/Off", onOff, on },
    { QPParam::GRlimit, "Max Gain Reduction", reduction, -12.0f },
    { QPParam::GRlimitOnOff, "Max GR On/Off", onOff, off },
    { QPParam::makeup, "Makeup", makeupGain, 0.0f },
    { QPParam::automakeup, "Auto Makeup", onOff, on },
    { QPParam::filt, "Filters On/Off", onOff, on },
    { QPParam::mhp, "HP Frequency", frequency, 5.0f },
    { QPParam::mhpo, "HP Slope", slope, 6.0f },
    { QPParam::mlp, "LP Frequency", frequency, 24000.0f },
    { QPParam::mlpo, "LP Slope", slope, 6.0f },
    { QPParam::MS, "MS On/Off", onOff, off },
    { QPParam::MSDRV, "S Det. Gain", level, 0.0f },
    { QPParam::MSMK, "S Level", level, 0.0f },
    { QPParam::LFEMK, "LFE Level", level, 0.0f },
    { QPParam::LFEMK2, "LFE2 Level", level, 0.0f },
    { QPParam::mix, "Mix", mixAmount, 100.0f },
    { QPParam::attackFast, "Det1 Attack", attackTime, 20.0f },
    { QPParam::holdFast, "Det1 Hold", holdTime, 0.0f },
    { QPParam::releaseFast, "Det1 Release", releaseTime, 20.0f },
    { QPParam::driveFast, "Det1 Gain", drive, 0.0f },
    { QPParam::attackMid, "Det2 Attack", attackTime, 20.0f },
    { QPParam::holdMid, "Det2 Hold", holdTime, 0.0f },
    { QPParam::releaseMid, "Det2 Release", releaseTime, 20.0f },
    { QPParam::driveMid, "Det2 Gain", drive, 0.0f },
    { QPParam::attackSlow, "Det3 Attack", attackTime, 20.0f },
    { QPParam::holdSlow, "Det3 Hold", holdTime, 0.0f },
    { QPParam::releaseSlow, "Det3 Release", releaseTime, 20.0f },
    { QPParam::driveSlow, "Det3 Gain", drive, 0.0f },
    { QPParam::linkf, "Link Filters", onOff, on },
    { QPParam::filterssc, "SC Filters On/Off", onOff, on },
    { QPParam::schp, "SC HP Frequency", frequency, 5.0f },
    { QPParam::schpo, "SC HP Slope", slope, 6.0f },
    { QPParam::sclp, "SC LP Frequency", frequency, 24000.0f },
    { QPParam::sclpo, "SC LP Slope", slope, 6.0f },
    { QPParam::link, "Link Amount", linkAmount, 100.0f },
    { QPParam::peakmode, "Peak Mode", peakMode, 0.0f },
} };

// Compares addresses: a row passes only if looking up its own id's index leads back to the row
// itself. Two rows swapped, or one id used twice, stop the build.
static_assert (std::ranges::all_of (rows, [] (const Row& row) { return &row == &rows[row.id.index]; }),
               "Each row stands at its parameter's index");
} // namespace

QPPluginParameterList::QPPluginParameterList (QPPluginProcessor* processor)
{
    for (const auto& row : rows)
    {
        const auto configure = [processor, &scale = row.scale] (OV::AudioParameter& parameter)
        {
            parameter.toPlain = scale.toPlain;
            parameter.toNormalised = scale.toNormalised;
            // Asks the processor at each use, because the history changes with the current
            // snapshot. Fetching it here would also reach into a processor still under
            // construction.
            parameter.getUndoRedo = [processor]() -> OV::UndoRedo& { return processor->getUndoRedo(); };
        };

        // The input gain matches the plug-in to its track, so it stays when the snapshots are switched.
        descriptors.push_back ({ .defaultIsPlain = true,
                                 .defaultValue = row.plainDefault,
                                 .id = row.id,
                                 .name = row.name,
                                 .unit = row.scale.unit,
                                 .numSteps = row.scale.numSteps,
                                 .inSnapshots = row.id.index != QPParam::ingain.index,
                                 .inState = true,
                                 .configure = configure });
    }
}
