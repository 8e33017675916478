#pragma once

#include "tests/kernel/dsp/EngineRig.h"

namespace QP::test
{
/// What the engine computes, one sample at a time with the C library, sharing no code with it. Slow, and meant to be
/// read. Channel counts stay as they are for its lifetime.
class ReferenceEngine
{
public:
    explicit ReferenceEngine (int sampleRate);
    ~ReferenceEngine();

    /// One chunk.
    Signals process (const Controls& controls, Signals main, const Signals& detector, EngineMeters& meters);

private:
    struct State;
    std::unique_ptr<State> state;
};
} // namespace QP::test
