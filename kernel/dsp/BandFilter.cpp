/*
 * Filters a band through a high-pass and then a low-pass, with vector code that Highway builds for
 * several instruction sets and selects at run time. The slope picks one of three forms before the
 * loop starts, so the loop itself has no test for it. A form loads its states into vectors, runs
 * over the block and stores them again. Nested callbacks first fix the high-pass form, then the
 * low-pass form, and the innermost one runs the loop with both in series. Two narrow bands can
 * share a loop if their forms match.
 */
#include "kernel/dsp/BandFilter.h"

// clang-format off
#undef HWY_TARGET_INCLUDE
// `foreach_target.h` includes this path again for each further target, so it must name this very
// file. Everything down to `HWY_ONCE` is compiled once per target, each time in a namespace of its
// own.
#define HWY_TARGET_INCLUDE "kernel/dsp/BandFilter.cpp"
#include <hwy/foreach_target.h>
#include "kernel/dsp/Lanes-inl.h"
// clang-format on

HWY_BEFORE_NAMESPACE();
namespace QP::HWY_NAMESPACE
{
namespace
{
using States = BandFilter::States;

// A template argument, so the choice of output costs nothing in the loop.
enum class Pass
{
    high,
    low
};

// The three forms of a filter, each with one group's states at hand for the length of a block. The order of their
// operations is part of the sound: none may be fused or regrouped.

template <Pass pass, typename Group, typename V = typename Group::Vector>
struct FirstOrder
{
    HWY_INLINE FirstOrder (const Group& group, const Filter& filter, const States& states)
        : gain (hn::Set (Group::d, filter.getCoefficients().firstOrderGain)), s (group.load (states[0]))
    {
    }

    // One trapezoidal integrator, whose state moves by twice `v` each sample. With a gain of 0.5,
    // a state of 0 and a constant input of 1, the first low-pass output is 0.5 and the state
    // becomes 1; the second output is 1. The high-pass output is what remains: 0.5, then 0.
    HWY_INLINE V operator() (V x)
    {
        const V v = (x - s) * gain;
        const V lp = v + s;
        s = lp + v;
        return pass == Pass::high ? x - lp : lp;
    }

    HWY_INLINE void save (const Group& group, States& states) const { group.store (s, states[0]); }

    V gain, s;
};

/// The two integrators of a state-variable section.
template <Pass pass, typename V>
struct Integrators
{
    /// Takes the high-pass output and that times g, and returns the section's output.
    HWY_INLINE V step (V hp, V ghp, V g)
    {
        // `ghp` comes in ready-made because the callers group that product differently, which
        // affects its rounding.
        const V bp = s1 + ghp;
        s1 = bp + ghp;

        if constexpr (pass == Pass::high)
        {
            // The high-pass has no use for `lp`, so both half steps are added at once. With zero
            // states, g = 0.5 and hp = 1, `bp` is 0.5 and `s2` becomes 0.5, the value that the
            // low-pass branch reaches through lp = 0.25.
            s2 = s2 + (g + g) * bp;
            return hp;
        }
        else
        {
            const V lp = s2 + g * bp;
            s2 = lp + g * bp;
            return lp;
        }
    }

    V s1, s2;
};

// A single section, using the first set of section coefficients and the first two states. Here `a`
// weights the first integrator, while in `Cascade` it weights the input, so the two sets of
// coefficients are not interchangeable.
template <Pass pass, typename Group, typename V = typename Group::Vector>
struct SecondOrder
{
    HWY_INLINE SecondOrder (const Group& group, const Filter& filter, const States& states)
        : g (hn::Set (Group::d, filter.getCoefficients().g)),
          a (hn::Set (Group::d, filter.getCoefficients().sections[0].a)),
          h (hn::Set (Group::d, filter.getCoefficients().sections[0].h)),
          integrators { group.load (states[0]), group.load (states[1]) }
    {
    }

    HWY_INLINE V operator() (V x)
    {
        const V sum = x - integrators.s2 - a * integrators.s1;
        const V hp = sum * h;
        // The low-pass multiplies `h` by `g` first, whereas the high-pass scales the finished
        // `hp`. Merging the two would change the rounding and so the sound.
        return integrators.step (hp, pass == Pass::high ? g * hp : sum * (h * g), g);
    }

    HWY_INLINE void save (const Group& group, States& states) const
    {
        group.store (integrators.s1, states[0]);
        group.store (integrators.s2, states[1]);
    }

    V g, a, h;
    Integrators<pass, V> integrators;
};

// Two or more sections in series, as many as the slope index says. Section i owns states 2i and 2i
// + 1, so index 3 uses states 0 to 5. The index must not exceed `Filter::maxSlopeIndex`, which
// sizes both the sections and the states.
template <Pass pass, typename Group, typename V = typename Group::Vector>
struct Cascade
{
    HWY_INLINE Cascade (const Group& group, const Filter& filter, const States& states)
        : g (hn::Set (Group::d, filter.getCoefficients().g)), count (static_cast<std::size_t> (filter.getSlopeIndex()))
    {
        for (std::size_t i = 0; i < count; ++i)
        {
            const auto [c, a, h] = filter.getCoefficients().sections[i];
            // `c` and `g` are used only as a sum, so they are added once here rather than for each
            // sample.
            sections[i] = { hn::Set (Group::d, c) + g,
                            hn::Set (Group::d, a),
                            hn::Set (Group::d, h),
                            { group.load (states[2 * i]), group.load (states[2 * i + 1]) } };
        }
    }

    HWY_INLINE V operator() (V x)
    {
        for (std::size_t i = 0; i < count; ++i)
        {
            auto& [cPlusG, a, h, integrators] = sections[i];
            const V hp = x + (a * x - cPlusG * integrators.s1 - integrators.s2) * h;
            // The output replaces `x` and so feeds the next section. The order of the sections
            // therefore matters to the rounding.
            x = integrators.step (hp, g * hp, g);
        }

        return x;
    }

    // Must mirror the constructor's pairing of states, or the next block would resume with the
    // integrators swapped.
    HWY_INLINE void save (const Group& group, States& states) const
    {
        for (std::size_t i = 0; i < count; ++i)
        {
            group.store (sections[i].integrators.s1, states[2 * i]);
            group.store (sections[i].integrators.s2, states[2 * i + 1]);
        }
    }

    struct Section
    {
        V cPlusG, a, h;
        Integrators<pass, V> integrators;
    };

    V g;
    std::size_t count;
    // The entries from `count` on stay uninitialised; they are neither run nor saved.
    std::array<Section, Filter::maxSlopeIndex> sections;
};

/// Hands `use` the form that the filter's slope calls for, and keeps its states afterwards.
template <Pass pass, typename Group, typename Use>
HWY_INLINE void withForm (const Group& group, const Filter& filter, States& states, const Use& use)
{
    // The form arrives as a temporary, but its name makes it an lvalue, so `use` advances this
    // very object and `save` sees the result. `HWY_ATTR` is needed because a lambda does not
    // inherit the target attributes of the function around it.
    const auto useAndSave = [&] (auto&& form) HWY_ATTR
    {
        use (form);
        form.save (group, states);
    };

    // The index doubles as the number of two-state sections, with 0 standing for the first-order
    // filter.
    switch (filter.getSlopeIndex())
    {
        case 0: return useAndSave (FirstOrder<pass, Group> (group, filter, states));
        case 1: return useAndSave (SecondOrder<pass, Group> (group, filter, states));
        default: return useAndSave (Cascade<pass, Group> (group, filter, states));
    }
}

/// Each filter waits on its own feedback, so two in one loop cost little more than one.
template <typename First, typename Second>
struct Series
{
    template <typename V>
    HWY_INLINE V operator() (V x) const
    {
        return second (first (x));
    }

    // References, not copies: the states must advance in the forms that are saved after the loop.
    First& first;
    Second& second;
};

// A template so that blocks and channel pointers share one body. For each lane group the callbacks
// unwind from the inside: the loop ends, the low-pass states are stored, then those of the
// high-pass.
template <typename Input>
HWY_INLINE void filterAny (const Filter& highPass,
                           States& highPassStates,
                           const Filter& lowPass,
                           States& lowPassStates,
                           const Input& input,
                           Blocks& output,
                           Extent extent)
{
    const auto filterGroup = [&] (const auto& group) HWY_ATTR
    {
        const auto withHighPass = [&]<typename High> (High& high) HWY_ATTR
        {
            const auto withLowPass = [&]<typename Low> (Low& low) HWY_ATTR
            {
                Series<High, Low> both { high, low };
                group.run (input, output, extent.frames, both);
            };

            withForm<Pass::low> (group, lowPass, lowPassStates, withLowPass);
        };

        withForm<Pass::high> (group, highPass, highPassStates, withHighPass);
    };

    forEachLaneGroup (extent.channels, filterGroup);
}

/// Like `withForm`, for two filters of the same form (their slopes may differ within a cascade).
template <Pass pass, typename Group, typename Use>
HWY_INLINE void withForms (const Group& groupA,
                           const Filter& filterA,
                           States& statesA,
                           const Group& groupB,
                           const Filter& filterB,
                           States& statesB,
                           const Use& use)
{
    // Each form goes back to its own band's states, so either band can later be processed alone
    // without a break.
    const auto useAndSave = [&] (auto&& formA, auto&& formB) HWY_ATTR
    {
        use (formA, formB);
        formA.save (groupA, statesA);
        formB.save (groupB, statesB);
    };

    // Looks at `filterA` alone, so `filterB` must already be known to have the same form, as
    // `canRunTogether` checks. Cascades keep their own `count`, which is why slopes 2 and 3 can be
    // paired.
    switch (filterA.getSlopeIndex())
    {
        case 0:
            return useAndSave (FirstOrder<pass, Group> (groupA, filterA, statesA),
                               FirstOrder<pass, Group> (groupB, filterB, statesB));
        case 1:
            return useAndSave (SecondOrder<pass, Group> (groupA, filterA, statesA),
                               SecondOrder<pass, Group> (groupB, filterB, statesB));
        default:
            return useAndSave (Cascade<pass, Group> (groupA, filterA, statesA),
                               Cascade<pass, Group> (groupB, filterB, statesB));
    }
}

/// Two bands of at most four channels each, in one loop. Each of their passes has the same form in both.
HWY_FLATTEN void filterTwoBands (const BandFilterParts& bandA,
                                 const Blocks& inputA,
                                 Blocks& outputA,
                                 std::size_t channelsA,
                                 const BandFilterParts& bandB,
                                 const ChannelStarts& inputB,
                                 Blocks& outputB,
                                 std::size_t channelsB,
                                 std::size_t numFrames)
{
    // Both groups start at channel 0, each of its own band. One narrow group covers a whole band,
    // hence the limit of four channels.
    const NarrowGroup groupA (0, channelsA), groupB (0, channelsB);

    const auto withHigh = [&]<typename High> (High& highA, High& highB) HWY_ATTR
    {
        const auto withLow = [&]<typename Low> (Low& lowA, Low& lowB) HWY_ATTR
        {
            Series<High, Low> bothA { highA, lowA };
            Series<High, Low> bothB { highB, lowB };
            // The two inputs differ in type, but one frame count drives both, so the bands must be
            // equally long.
            NarrowGroup::runTogether (groupA, inputA, outputA, bothA, groupB, inputB, outputB, bothB, numFrames);
        };

        withForms<Pass::low> (groupA, bandA.lowPass, bandA.lowPassStates, groupB, bandB.lowPass, bandB.lowPassStates,
                              withLow);
    };

    withForms<Pass::high> (groupA, bandA.highPass, bandA.highPassStates, groupB, bandB.highPass, bandB.highPassStates,
                           withHigh);
}

// `HWY_EXPORT` takes the name of a plain function, so the template gets one named wrapper for each
// type of input.
HWY_FLATTEN void filterBand (const Filter& highPass,
                             States& highPassStates,
                             const Filter& lowPass,
                             States& lowPassStates,
                             const Blocks& input,
                             Blocks& output,
                             Extent extent)
{
    filterAny (highPass, highPassStates, lowPass, lowPassStates, input, output, extent);
}

// Takes a pointer for each channel, so the samples need not be gathered into a `Blocks` first.
HWY_FLATTEN void filterBandInPlace (const Filter& highPass,
                                    States& highPassStates,
                                    const Filter& lowPass,
                                    States& lowPassStates,
                                    const ChannelStarts& input,
                                    Blocks& output,
                                    Extent extent)
{
    filterAny (highPass, highPassStates, lowPass, lowPassStates, input, output, extent);
}
} // namespace
} // namespace QP::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace QP
{
// Builds the table of target versions that the dispatch below selects from. It belongs in the part
// compiled once, since a table for each target would define it repeatedly.
HWY_EXPORT (filterBand);
HWY_EXPORT (filterBandInPlace);
HWY_EXPORT (filterTwoBands);

// Keeps references, so both designs must outlive this object. Their coefficients are read anew at
// each call, and a changed design takes effect there with the old states carried on.
BandFilter::BandFilter (const Filter& highPassDesign, const Filter& lowPassDesign)
    : highPass (highPassDesign), lowPass (lowPassDesign)
{
}

// Zeroes the states of every channel, including those not in use, and leaves the designs alone.
void BandFilter::clear()
{
    highPassStates = {};
    lowPassStates = {};
}

void BandFilter::process (const Blocks& input, Blocks& output, Extent extent)
{
    HWY_DYNAMIC_DISPATCH (filterBand) (highPass, highPassStates, lowPass, lowPassStates, input, output, extent);
}

bool BandFilter::canRunTogether (const BandFilter& first,
                                 Extent firstExtent,
                                 const BandFilter& second,
                                 Extent secondExtent)
{
    // First order, second order, or a cascade of any length.
    const auto form = [] (const Filter& filter) { return std::min (filter.getSlopeIndex(), 2); };

    // `form` maps slopes 2 and 3 both to 2, so they match, but 1 and 2 do not. High-passes are
    // compared with high-passes and low-passes with low-passes; the two passes of one band may
    // differ. An empty band is refused.
    return firstExtent.channels > 0 && secondExtent.channels > 0 && firstExtent.channels <= maxTogether
           && secondExtent.channels <= maxTogether && firstExtent.frames == secondExtent.frames
           && form (first.highPass) == form (second.highPass) && form (first.lowPass) == form (second.lowPass);
}

// Call this only after `canRunTogether` has returned true for the same filters and extents, since
// nothing is checked again here.
void BandFilter::processTogether (Run first, RunFromStarts second)
{
    // The states are private, so this member gathers references to them for the free vector
    // functions, which update them in place.
    const auto parts = [] (BandFilter& band) -> BandFilterParts {
        return { band.highPass, band.highPassStates, band.lowPass, band.lowPassStates };
    };

    // The first band's frame count serves both; the second's is not read.
    HWY_DYNAMIC_DISPATCH (filterTwoBands)
    (parts (first.filter), first.input, first.output, first.extent.channels, parts (second.filter), second.input,
     second.output, second.extent.channels, first.extent.frames);
}

// Uses the same states as the other overload, so a stream may switch between the two from block to
// block.
void BandFilter::process (const ChannelStarts& input, Blocks& output, Extent extent)
{
    HWY_DYNAMIC_DISPATCH (filterBandInPlace) (highPass, highPassStates, lowPass, lowPassStates, input, output, extent);
}
} // namespace QP
#endif
