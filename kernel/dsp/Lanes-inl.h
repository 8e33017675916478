// Filters and detectors feed back from frame to frame, so they are vectorised across channels, one in each lane.
// Highway includes this header once for every target, hence the toggling guard.
#if defined(QP_LANES_INL_H) == defined(HWY_TARGET_TOGGLE)
    #ifdef QP_LANES_INL_H
        #undef QP_LANES_INL_H
    #else
        #define QP_LANES_INL_H
    #endif

    #include "kernel/dsp/Block.h"

    #include <algorithm>
    #include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace QP::HWY_NAMESPACE
{
namespace hn = hwy::HWY_NAMESPACE;

/// As many neighbouring channels as a vector of tag `D` has lanes; the last group of a chunk may use fewer.
template <typename D>
class LaneGroup
{
public:
    using Vector = hn::Vec<D>;
    using CountTag = hn::RebindToSigned<D>;
    using Counts = hn::Vec<CountTag>;

    static constexpr D d {};
    static constexpr std::size_t width = hn::MaxLanes (d);

    LaneGroup (std::size_t firstChannel, std::size_t numChannels)
        : first (firstChannel), used (std::min (width, numChannels - firstChannel))
    {
    }

    HWY_INLINE Vector load (const PerChannel<float>& state) const { return hn::Load (d, &state[first]); }
    HWY_INLINE Counts load (const PerChannel<int>& state) const { return hn::Load (CountTag {}, &state[first]); }

    /// Stores 0 for NaN and infinity, which would otherwise feed back for ever. Unused lanes keep their state.
    HWY_INLINE void store (Vector value, PerChannel<float>& state) const
    {
        const auto finite = hn::IfThenElseZero (hn::IsFinite (value), value);
        hn::Store (hn::IfThenElse (hn::FirstN (d, used), finite, load (state)), d, &state[first]);
    }

    HWY_INLINE void store (Counts value, PerChannel<int>& state) const
    {
        hn::Store (hn::IfThenElse (hn::FirstN (CountTag {}, used), value, load (state)), CountTag {}, &state[first]);
    }

    /// Passes frame after frame through `step`. `input` may be `output`, or channel pointers (`ChannelStarts`);
    /// `output` may be channel pointers too (`ChannelOutputs`).
    template <typename Input, typename Output, typename Step>
    HWY_INLINE void run (const Input& input, Output& output, std::size_t numFrames, Step& step) const
    {
        const auto out = groupOf (output);

        if constexpr (width == 1)
        {
            for (std::size_t frame = 0; frame < numFrames; ++frame)
                storeFour (d, step (loadFour (d, input, first, frame)), out, 0, frame);
        }
        else
        {
            for (std::size_t frame = 0; frame < numFrames; frame += 4)
            {
                auto v0 = loadRow (d, input, first, frame), v1 = loadRow (d, input, first + 1, frame);
                auto v2 = loadRow (d, input, first + 2, frame), v3 = loadRow (d, input, first + 3, frame);
                transpose (v0, v1, v2, v3);

                v0 = step (v0);

                if (frame + 1 < numFrames)
                    v1 = step (v1);
                if (frame + 2 < numFrames)
                    v2 = step (v2);
                if (frame + 3 < numFrames)
                    v3 = step (v3);

                transpose (v0, v1, v2, v3);
                storeRow (d, v0, out, 0, frame);
                storeRow (d, v1, out, 1, frame);
                storeRow (d, v2, out, 2, frame);
                storeRow (d, v3, out, 3, frame);
            }
        }
    }

    /// Runs two groups frame by frame in one loop, each through its own step, so that their feedback overlaps. Gives
    /// the same as running one after the other.
    template <typename InputA, typename StepA, typename InputB, typename StepB>
    static HWY_INLINE void runTogether (const LaneGroup& a,
                                        const InputA& inputA,
                                        Blocks& outputA,
                                        StepA& stepA,
                                        const LaneGroup& b,
                                        const InputB& inputB,
                                        Blocks& outputB,
                                        StepB& stepB,
                                        std::size_t numFrames)
    {
        if constexpr (width == 1)
        {
            a.run (inputA, outputA, numFrames, stepA);
            b.run (inputB, outputB, numFrames, stepB);
        }
        else
        {
            Block* const outA = &outputA[a.first];
            Block* const outB = &outputB[b.first];

            for (std::size_t frame = 0; frame < numFrames; frame += 4)
            {
                auto a0 = loadRow (d, inputA, a.first, frame), a1 = loadRow (d, inputA, a.first + 1, frame);
                auto a2 = loadRow (d, inputA, a.first + 2, frame), a3 = loadRow (d, inputA, a.first + 3, frame);
                auto b0 = loadRow (d, inputB, b.first, frame), b1 = loadRow (d, inputB, b.first + 1, frame);
                auto b2 = loadRow (d, inputB, b.first + 2, frame), b3 = loadRow (d, inputB, b.first + 3, frame);
                transpose (a0, a1, a2, a3);
                transpose (b0, b1, b2, b3);

                a0 = stepA (a0);
                b0 = stepB (b0);

                if (frame + 1 < numFrames)
                {
                    a1 = stepA (a1);
                    b1 = stepB (b1);
                }

                if (frame + 2 < numFrames)
                {
                    a2 = stepA (a2);
                    b2 = stepB (b2);
                }

                if (frame + 3 < numFrames)
                {
                    a3 = stepA (a3);
                    b3 = stepB (b3);
                }

                transpose (a0, a1, a2, a3);
                transpose (b0, b1, b2, b3);
                storeRow (d, a0, outA, 0, frame);
                storeRow (d, a1, outA, 1, frame);
                storeRow (d, a2, outA, 2, frame);
                storeRow (d, a3, outA, 3, frame);
                storeRow (d, b0, outB, 0, frame);
                storeRow (d, b1, outB, 1, frame);
                storeRow (d, b2, outB, 2, frame);
                storeRow (d, b3, outB, 3, frame);
            }
        }
    }

private:
    /// As many frames as a vector of `Tag` has lanes, from one channel.
    template <typename Tag>
    static HWY_INLINE hn::Vec<Tag> loadFour (Tag tag, const Blocks& input, std::size_t channel, std::size_t frame)
    {
        return hn::Load (tag, input[channel].data() + frame);
    }

    template <typename Tag>
    static HWY_INLINE hn::Vec<Tag>
    loadFour (Tag tag, const ChannelStarts& input, std::size_t channel, std::size_t frame)
    {
        return hn::LoadU (tag, input[channel] + frame);
    }

    /// A row holds four frames of every fourth channel.
    template <typename Tag, typename Input>
    static HWY_INLINE hn::Vec<Tag> loadRow (Tag tag, const Input& input, std::size_t channel, std::size_t frame)
    {
        if constexpr (constexpr auto lanes = hn::MaxLanes (Tag {}); lanes == 4)
            return loadFour (tag, input, channel, frame);
        else
            return Combine (tag, loadRow (hn::Half<Tag> {}, input, channel + lanes / 2, frame),
                            loadRow (hn::Half<Tag> {}, input, channel, frame));
    }

    /// The group's channels to write, counted from its first. Channel pointers are copied where no store of samples can
    /// reach them, so that the loop need not load them again after each store.
    HWY_INLINE Block* groupOf (Blocks& output) const { return &output[first]; }

    HWY_INLINE std::array<float*, width> groupOf (const ChannelOutputs& output) const
    {
        std::array<float*, width> own;
        std::copy_n (&output[first], width, own.begin());
        return own;
    }

    template <typename Tag>
    static HWY_INLINE void
    storeFour (Tag tag, hn::Vec<Tag> frames, Block* output, std::size_t channel, std::size_t frame)
    {
        hn::Store (frames, tag, output[channel].data() + frame);
    }

    template <typename Tag>
    static HWY_INLINE void storeFour (
        Tag tag, hn::Vec<Tag> frames, const std::array<float*, width>& output, std::size_t channel, std::size_t frame)
    {
        hn::StoreU (frames, tag, output[channel] + frame);
    }

    template <typename Tag, typename Output>
    static HWY_INLINE void
    storeRow (Tag tag, hn::Vec<Tag> row, const Output& output, std::size_t channel, std::size_t frame)
    {
        if constexpr (constexpr auto lanes = hn::MaxLanes (Tag {}); lanes == 4)
        {
            storeFour (tag, row, output, channel, frame);
        }
        else
        {
            const hn::Half<Tag> half;
            storeRow (half, LowerHalf (half, row), output, channel, frame);
            storeRow (half, UpperHalf (half, row), output, channel + lanes / 2, frame);
        }
    }

    /// Turns four rows into four frames and back, each 4 x 4 square on its own.
    static HWY_INLINE void transpose (Vector& v0, Vector& v1, Vector& v2, Vector& v3)
    {
        const auto low02 = InterleaveLower (d, v0, v2), high02 = InterleaveUpper (d, v0, v2);
        const auto low13 = InterleaveLower (d, v1, v3), high13 = InterleaveUpper (d, v1, v3);
        v0 = InterleaveLower (d, low02, low13);
        v1 = InterleaveUpper (d, low02, low13);
        v2 = InterleaveLower (d, high02, high13);
        v3 = InterleaveUpper (d, high02, high13);
    }

    std::size_t first, used;
};

/// The group of up to four channels that `runTogether` takes.
using NarrowGroup = LaneGroup<hn::CappedTag<float, 4>>;

/// Calls `process` with each group. Up to four last channels, stereo above all, take the narrowest vector.
template <typename Process>
HWY_INLINE void forEachLaneGroup (std::size_t numChannels, const Process& process)
{
    using Wide = LaneGroup<hn::CappedTag<float, 16>>;
    using Narrow = LaneGroup<hn::CappedTag<float, 4>>;

    std::size_t first = 0;

    for (; first + Narrow::width < numChannels; first += Wide::width)
        process (Wide (first, numChannels));

    if (first < numChannels)
        process (Narrow (first, numChannels));
}
} // namespace QP::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#endif
