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

private:
    const Filter& highPass;
    const Filter& lowPass;
    States highPassStates {}, lowPassStates {};
};
} // namespace QP
