/*
 * Gives each product parameter a fixed index and ID text, then groups the same constants by
 * detector and by filter. The index goes straight into arrays of `count` elements, such as the
 * cached values and the first entries of a link group, with no check or search on the way. The
 * constants, `count` and `all` must therefore agree.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <array>

/// Names one product parameter. Hosts and saved projects address it by its index, so that never changes.
/// Converts to the ID text wherever a `juce::String` is wanted.
struct QPParameterId
{
    // Must be below `count`, as lookups in arrays use it unchecked.
    size_t index;
    // Points to a string literal, so copies of the struct can share it without owning it.
    const char* text;

    operator juce::String() const { return text; }
};

namespace QPParam
{
// The indexes run without gaps in the order of declaration. Inserting one in the middle would
// renumber those that follow, and a stored index would then select another parameter.
inline constexpr QPParameterId ingain { 0, "ingain" };
inline constexpr QPParameterId threshAbove { 1, "threshAbove" };
inline constexpr QPParameterId ratioAbove { 2, "ratioAbove" };
inline constexpr QPParameterId kneeAbove { 3, "kneeAbove" };
inline constexpr QPParameterId rangeAbove { 4, "rangeAbove" };
inline constexpr QPParameterId threshBelow { 5, "threshBelow" };
inline constexpr QPParameterId ratioBelow { 6, "ratioBelow" };
inline constexpr QPParameterId kneeBelow { 7, "kneeBelow" };
inline constexpr QPParameterId rangeBelow { 8, "rangeBelow" };
inline constexpr QPParameterId GIlimit { 9, "GIlimit" };
inline constexpr QPParameterId GIlimitOnOff { 10, "GIlimitOnOff" };
inline constexpr QPParameterId GRlimit { 11, "GRlimit" };
inline constexpr QPParameterId GRlimitOnOff { 12, "GRlimitOnOff" };
inline constexpr QPParameterId makeup { 13, "makeup" };
inline constexpr QPParameterId automakeup { 14, "automakeup" };
inline constexpr QPParameterId filt { 15, "filt" };
inline constexpr QPParameterId mhp { 16, "mhp" };
inline constexpr QPParameterId mhpo { 17, "mhpo" };
inline constexpr QPParameterId mlp { 18, "mlp" };
inline constexpr QPParameterId mlpo { 19, "mlpo" };
inline constexpr QPParameterId MS { 20, "MS" };
inline constexpr QPParameterId MSDRV { 21, "MSDRV" };
inline constexpr QPParameterId MSMK { 22, "MSMK" };
inline constexpr QPParameterId LFEMK { 23, "LFEMK" };
inline constexpr QPParameterId LFEMK2 { 24, "LFEMK2" };
inline constexpr QPParameterId mix { 25, "mix" };
// From here each detector takes four consecutive indexes: attack, hold, release, drive. The attack
// of detector 1 is thus 26 + 4 * 1 = 30.
inline constexpr QPParameterId attackFast { 26, "attackFast" };
inline constexpr QPParameterId holdFast { 27, "holdFast" };
inline constexpr QPParameterId releaseFast { 28, "releaseFast" };
inline constexpr QPParameterId driveFast { 29, "driveFast" };
inline constexpr QPParameterId attackMid { 30, "attackMid" };
inline constexpr QPParameterId holdMid { 31, "holdMid" };
inline constexpr QPParameterId releaseMid { 32, "releaseMid" };
inline constexpr QPParameterId driveMid { 33, "driveMid" };
inline constexpr QPParameterId attackSlow { 34, "attackSlow" };
inline constexpr QPParameterId holdSlow { 35, "holdSlow" };
inline constexpr QPParameterId releaseSlow { 36, "releaseSlow" };
inline constexpr QPParameterId driveSlow { 37, "driveSlow" };
inline constexpr QPParameterId linkf { 38, "linkf" };
inline constexpr QPParameterId filterssc { 39, "filterssc" };
inline constexpr QPParameterId schp { 40, "schp" };
inline constexpr QPParameterId schpo { 41, "schpo" };
inline constexpr QPParameterId sclp { 42, "sclp" };
inline constexpr QPParameterId sclpo { 43, "sclpo" };
// Qualify this as `QPParam::link` after a using directive, since POSIX has a global function of
// the same name.
inline constexpr QPParameterId link { 44, "link" };
// The highest index, which makes `count` 46. Adding a parameter after it also moves the link
// group's later entries: the topology entry sits at `count`, so it would go from 46 to 47.
inline constexpr QPParameterId peakmode { 45, "peakmode" };

/// The product parameters; the processor's hidden placeholder comes after them.
inline constexpr size_t count = 46;

/// In the order of their indexes.
inline constexpr std::array<QPParameterId, count> all {
    ingain,     threshAbove, ratioAbove,   kneeAbove, rangeAbove,   threshBelow, ratioBelow, kneeBelow,
    rangeBelow, GIlimit,     GIlimitOnOff, GRlimit,   GRlimitOnOff, makeup,      automakeup, filt,
    mhp,        mhpo,        mlp,          mlpo,      MS,           MSDRV,       MSMK,       LFEMK,
    LFEMK2,     mix,         attackFast,   holdFast,  releaseFast,  driveFast,   attackMid,  holdMid,
    releaseMid, driveMid,    attackSlow,   holdSlow,  releaseSlow,  driveSlow,   linkf,      filterssc,
    schp,       schpo,       sclp,         sclpo,     link,         peakmode
};

/// The parameters that each of the three detectors has.
struct Detector
{
    // The initialisers below are positional, so a change of this order must be made there too.
    QPParameterId attack, hold, release, drive;
};

// The position here is the detector number used by the engine settings and the preset's `Times`.
// The size also sets the link group's layout: 46 parameters, one topology entry and 3 * 3 times
// put the latency hold at index 56.
inline constexpr std::array<Detector, 3> detectors { { { attackFast, holdFast, releaseFast, driveFast },
                                                       { attackMid, holdMid, releaseMid, driveMid },
                                                       { attackSlow, holdSlow, releaseSlow, driveSlow } } };

/// The parameters of one filter.
struct Filter
{
    QPParameterId cutoff, slope;
};

// Pairs a cutoff with its own slope, so that code handling a filter cannot mix up the two.
inline constexpr Filter mainHighPass { mhp, mhpo };
inline constexpr Filter mainLowPass { mlp, mlpo };
inline constexpr Filter scHighPass { schp, schpo };
inline constexpr Filter scLowPass { sclp, sclpo };
} // namespace QPParam
