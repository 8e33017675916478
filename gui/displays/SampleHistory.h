#pragma once

#include <atomic>
#include <span>
#include <vector>

namespace OV
{
/// The latest samples of a signal, written by the audio thread and read by one other. Neither ever waits. A reader that
/// is held up for several blocks in mid-copy gets a mixture of old and new samples, which a display can live with.
class SampleHistory
{
public:
    /// `length`, a power of two, is how many samples a reader gets.
    explicit SampleHistory (size_t length);

    size_t getLength() const { return ring.size() / lengthsKept; }

    /// That of the last `write`; 0 before the first.
    float getSampleRate() const { return rate; }

    void write (std::span<const float> samples, float sampleRate);

    /// Fills in at most `getLength()` samples, oldest first; silence before the first that was written.
    void readLatest (std::span<float> destination) const;

private:
    /// The spare room is where the writer works while a reader copies.
    static constexpr size_t lengthsKept = 4;

    std::vector<std::atomic<float>> ring;
    std::atomic<size_t> numWritten { 0 };
    std::atomic<float> rate { 0.0f };
};
} // namespace OV
