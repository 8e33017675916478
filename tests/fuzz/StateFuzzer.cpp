#include "tests/fuzz/Subject.h"

/// Takes the input as a host's chunk, and as the text inside one.
extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size)
{
    constexpr int magic = 0x21324356;
    auto& subject = Subject::get();

    juce::MemoryOutputStream wrapped;
    wrapped.writeInt (magic);
    wrapped.writeInt ((int) size);
    wrapped.write (data, size);

    for (const auto& chunk : { juce::MemoryBlock (data, size), wrapped.getMemoryBlock() })
        if (subject.restore (chunk))
            subject.checkAndReset();

    return 0;
}
