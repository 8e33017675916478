/*
 * Runs one WAV file through an audio module and writes the result as a new WAV of the same length,
 * returning a short text with the format and the levels before and after. render() opens the
 * input, applies the settings, starts the instance with the input's layout and rate, then has
 * processFile() push blocks through it on the library's audio thread. Output goes to a temporary
 * file that replaces the target only once everything is written, and problems surface as Failure.
 */
#include "tools/host/Commands.h"
#include "tools/host/Failure.h"
#include "tools/host/Instance.h"
#include "tools/host/Levels.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <charconv>

namespace StandIn
{
namespace
{
// The error text in openInput() spells out these limits, so change both together.
constexpr int minSampleRate = 8000, maxSampleRate = 384000;

/// A new instance fades in from the dry signal for 0.2 s, which must be over before the file begins.
constexpr double leadInSeconds = 0.25;

std::unique_ptr<juce::AudioFormatReader> openInput (const juce::File& file, int maxChannels)
{
    const auto& path = file.getFullPathName();
    std::unique_ptr<juce::AudioFormatReader> reader;

    // A missing file gives a null stream and ends in the same error as a bad one. The true makes
    // JUCE delete the released stream if it cannot open it as WAV.
    if (auto stream = file.existsAsFile() ? file.createInputStream() : nullptr)
        reader.reset (juce::WavAudioFormat().createReaderFor (stream.release(), true));

    if (reader == nullptr)
        throw Failure ("cannot read " + path + " as a WAV file");

    if (std::cmp_greater (reader->numChannels, maxChannels))
        throw Failure (path + " has " + juce::String (reader->numChannels) + " channels; the most is "
                       + juce::String (maxChannels));

    if (reader->sampleRate < minSampleRate || reader->sampleRate > maxSampleRate)
        throw Failure (path + " has a sample rate outside 8 to 384 kHz");

    // JUCE would make up the missing samples as silence.
    if (reader->lengthInSamples > file.getSize() / std::max (1u, reader->numChannels * reader->bitsPerSample / 8))
        throw Failure (path + " is shorter than its header says");

    return reader;
}

std::unique_ptr<juce::AudioFormatWriter> openOutput (const juce::File& file, juce::AudioFormatReader& input)
{
    juce::WavAudioFormat wav;
    auto layout = input.getChannelLayout();

    // A layout WAV cannot label keeps its channel count but loses its speaker positions.
    if (! wav.isChannelLayoutSupported (layout))
        layout = juce::AudioChannelSet::discreteChannels (layout.size());

    auto stream = file.createOutputStream();

    if (stream == nullptr)
        return nullptr;

    // At 32 bits JUCE writes float samples, which the size check in render() relies on.
    return std::unique_ptr<juce::AudioFormatWriter> (
        wav.createWriterFor (stream.release(), input.sampleRate, layout, 32, {}, 0));
}

void applySetting (Instance& instance, const juce::String& setting)
{
    // from_chars rejects a leading plus, so "gain=+3.5" is cut to "3.5" first. Without "=" the
    // text is empty and fails to parse; the end test refuses trailing text such as "3.5dB".
    const auto number = setting.fromFirstOccurrenceOf ("=", false, false).trimCharactersAtStart ("+").toStdString();
    const auto* last = number.data() + number.size();
    auto value = 0.0f;

    if (const auto [end, error] = std::from_chars (number.data(), last, value); error != std::errc() || end != last)
        throw Failure ("'" + setting + "' is not of the form id=number");

    instance.setParameter (setting.upToFirstOccurrenceOf ("=", false, false), value);
}

/// False when the output could not be written.
bool processFile (Instance& instance,
                  juce::AudioFormatReader& reader,
                  juce::AudioFormatWriter& writer,
                  LevelChange& levels)
{
    constexpr auto blockSize = Instance::blockSize;
    const auto numChannels = static_cast<int> (reader.numChannels);
    juce::AudioBuffer<float> audio (numChannels, blockSize);

    for (int done = 0; done < leadInSeconds * reader.sampleRate; done += blockSize)
    {
        // process() works in place, so the buffer holds its last output and must be silenced
        // again.
        audio.clear();
        instance.process (audio, blockSize);
    }

    const juce::int64 latency = instance.getModule().getLatencySamples();
    // Clamping comes before the narrowing to int, so long files fit. With blocks of 512 and an end
    // of 1000, positions 0, 512 and 1024 give 512, 488 and 0.
    const auto samplesUntil = [] (juce::int64 end, juce::int64 position)
    { return static_cast<int> (std::clamp<juce::int64> (end - position, 0, blockSize)); };

    // Beyond the file's end the reader gives silence, which pushes the delayed samples out.
    for (juce::int64 position = 0; position < reader.lengthInSamples + latency; position += blockSize)
    {
        const auto length = samplesUntil (reader.lengthInSamples + latency, position);

        if (! reader.read (audio.getArrayOfWritePointers(), numChannels, position, length))
            throw Failure ("reading the input failed");

        // Measure before process() overwrites the buffer, and leave out the silence past the
        // file's end.
        levels.before.add (audio, numChannels, 0, samplesUntil (reader.lengthInSamples, position));
        instance.process (audio, length);

        // Skips the first latency samples of output so the result lines up with the input. With
        // latency 700 and blocks of 512, the first block is dropped whole and the second starts at
        // 188.
        const auto start = std::min (samplesUntil (latency, position), length);
        levels.after.add (audio, numChannels, start, length - start);

        if (start < length && ! writer.writeFromAudioSampleBuffer (audio, start, length - start))
            return false;
    }

    return true;
}
} // namespace

juce::String render (const juce::File& input, const juce::File& output, const juce::StringArray& settings)
{
    // Declared before the instance so that it is destroyed after it.
    const ModuleLibrary library;
    Instance instance (library);

    std::int32_t maxInputs = 0, maxOutputs = 0, maxSideChain = 0;
    instance.getModule().getMaxChannelCounts (&maxInputs, &maxOutputs, &maxSideChain);
    const auto reader = openInput (input, maxInputs);

    for (const auto& setting : settings)
        applySetting (instance, setting);

    instance.start (describeLayout (reader->getChannelLayout()), static_cast<int> (reader->sampleRate));

    const juce::TemporaryFile unfinished (output);
    LevelChange levels;
    auto written = false;

    // The writer lives only inside this if, so the file is closed before its size is checked and
    // it is moved. A null writer leaves written false.
    if (const auto writer = output.isDirectory() ? nullptr : openOutput (unfinished.getFile(), *reader))
        library.runAudioThread ([&] (const std::stop_token&)
                                { written = processFile (instance, *reader, *writer, levels); });

    // The writer's last bytes go out as it closes, and it reports no failure then.
    const auto audioBytes = reader->lengthInSamples * reader->numChannels * static_cast<int> (sizeof (float));
    // The header takes space too, so a complete file is larger than its samples alone: 48000
    // stereo samples need more than 384000 bytes.
    written = written && unfinished.getFile().getSize() > audioBytes;

    if (! written || ! unfinished.overwriteTargetFileWithTemporary())
        throw Failure ("cannot write " + output.getFullPathName());

    return juce::String (reader->numChannels) + " channels, " + juce::String (reader->lengthInSamples) + " samples at "
           + juce::String (static_cast<int> (reader->sampleRate)) + " Hz\n" + levels.toString();
}
} // namespace StandIn
