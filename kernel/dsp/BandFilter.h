#pragma once

#include "kernel/dsp/Block.h"
#include "kernel/dsp/Filter.h"

namespace QP
{
/// Runs a high-pass and then a low-pass over every channel, and holds their states.
class BandFilter
{
public:
    /// Two for each section; the first-order filter uses the very first.
    using States = std::array<PerChannel<float>, 2 * Filter::maxSlopeIndex>;

    BandFilter (const Filter& highPassDesign, const Filter& lowPassDesign);

    void clear();

    /// `input` may be `output`. A state that ends up NaN or infinite is cleared.
    void process (const Blocks& input, Blocks& output, Extent extent);

    /// The same, from frames where they lie; a vector may read up to 3 frames past them.
    void process (const ChannelStarts& input, Blocks& output, Extent extent);

    /// One filter's share of `processTogether`.
    template <typename Input>
    struct Part
    {
        BandFilter& filter;
        const Input& input;
        Blocks& output;
        Extent extent;
    };

    using Run = Part<Blocks>;
    using RunFromStarts = Part<ChannelStarts>;

    /// Channels of each of the two that `processTogether` takes.
    static constexpr std::size_t maxTogether = 4;

    /// Up to four channels each, over the same frames, and each pass of the same form in both: first order, second
    /// order or a cascade.
    static bool
    canRunTogether (const BandFilter& first, Extent firstExtent, const BandFilter& second, Extent secondExtent);

    /// Runs two filters over the same frames in one loop, so that their feedback overlaps, as for a stereo signal
    /// and its side chain. Gives what two `process` calls give.
    static void processTogether (Run first, RunFromStarts second);

private:
    const Filter& highPass;
    const Filter& lowPass;
    States highPassStates {}, lowPassStates {};
};

/// One band's filters and states, as the vector code behind `BandFilter::processTogether` takes them.
struct BandFilterParts
{
    const Filter& highPass;
    BandFilter::States& highPassStates;
    const Filter& lowPass;
    BandFilter::States& lowPassStates;
};
} // namespace QP
