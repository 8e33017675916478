/*
 * Stands between the tools and one module: it passes settings and audio in, and answers the
 * module's questions about its buses. The bus lists are shared state: configure() fills them, the
 * bus queries read them, and process() uses the input list to find the side chain. So start(), or
 * configure() and the module's prepare(), must come before process(). Parameters are looked up by
 * ID and converted from plain to normalised values on the way.
 */
#include "tools/host/Instance.h"

#include "kernel/QPParameterIds.h"
#include "tools/host/Failure.h"

namespace StandIn
{
namespace
{
/// The interface knows parameters by index alone, so the IDs come from the product's own table.
int findIndex (const juce::String& id)
{
    juce::StringArray known;

    for (const auto& parameter : QPParam::all)
    {
        if (id == parameter.text)
            return static_cast<int> (parameter.index);

        known.add (parameter.text);
    }

    throw Failure ("unknown parameter '" + id + "'; there are " + known.joinIntoString (", "));
}
} // namespace

// The module receives this object as its host during construction. It is the last member, so the
// callbacks and bus lists already exist by then, and it is destroyed before them.
Instance::Instance (const ModuleLibrary& library, bool option) : module (library.createModule (this, option)) {}

void Instance::configure (Buses inputs, Buses outputs, Buses sideChains)
{
    // The lists are stored before the module hears their sizes, so that a query made from within
    // configureBuses() finds the new buses.
    inputBuses = std::move (inputs);
    outputBuses = std::move (outputs);
    sideChainBuses = std::move (sideChains);

    const auto count = [] (const Buses& buses) { return static_cast<std::int32_t> (buses.size()); };
    module->configureBuses (count (inputBuses), count (outputBuses), count (sideChainBuses));
}

void Instance::start (const Buses& buses, int sampleRate, Buses sideChains)
{
    configure (buses, buses, std::move (sideChains));
    module->prepare (sampleRate, blockSize);
}

void Instance::setParameter (const juce::String& id, float plainValue)
{
    // Converting a value at the very end of the range may land just outside 0 to 1. Such a value,
    // 1.000005 for instance, is accepted and clamped below.
    constexpr float roundingError = 1e-5f;

    const auto index = findIndex (id);
    const auto info = module->getAudioParameterInfo (index);
    const auto value = info.plainToNormalised (plainValue);

    // Written as a negated range test so that NaN, for which every comparison is false, is refused
    // too.
    if (! (value >= -roundingError && value <= 1.0f + roundingError))
        throw Failure ((id + " runs from " + juce::String (info.normalisedToPlain (0.0f)) + " to "
                        + juce::String (info.normalisedToPlain (1.0f)) + " " + info.label)
                           .trimEnd());

    module->setParameter (index, std::clamp (value, 0.0f, 1.0f));
}

void Instance::process (juce::AudioBuffer<float>& audio, int numSamples)
{
    // Inputs and outputs are the same pointers. With a stereo main bus, channels 0 and 1 are
    // processed in place and the side chain starts at channel 2.
    auto* const* channels = audio.getArrayOfWritePointers();
    module->process (channels, channels + countChannels (inputBuses), channels, numSamples);
}

const DUZA::BusInfo* Instance::getInputBusInfo (DUZA::Module*, std::int32_t index)
{
    // An index outside the list throws std::out_of_range; a negative one turns into a huge size_t
    // and does the same. The record stays alive at least until configure() replaces the list.
    return &inputBuses.at (static_cast<size_t> (index)).getInfo();
}

const DUZA::BusInfo* Instance::getOutputBusInfo (DUZA::Module*, std::int32_t index)
{
    return &outputBuses.at (static_cast<size_t> (index)).getInfo();
}

const DUZA::BusInfo* Instance::getSideChainBusInfo (DUZA::Module*, std::int32_t index)
{
    return &sideChainBuses.at (static_cast<size_t> (index)).getInfo();
}
} // namespace StandIn
