#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <functional>

/// What passes between a DUZA host and a module. These declarations are our own: no binary compatibility with a real
/// host is claimed. The order of the virtual functions is part of the interface; the comments give their slots.
namespace DUZA
{
class Module;

/// One channel of a bus, owned by the host. The texts are UTF-8 and end with a zero.
struct ChannelInfo
{
    char name[260]; ///< "L", "LFE", "Object: Rain".
    char description[292];
    std::int32_t lfeMark; ///< 0 or more on an LFE channel.
};

/// One bus, owned by the host.
struct BusInfo
{
    static constexpr std::uint32_t objectBusId = 0xffffffff; ///< The id, -1, of a bus of objects.

    std::uint32_t id;
    char32_t name[65]; ///< Ends with a zero.
    std::int32_t numChannels;
    const ChannelInfo* const* channels;
};

static_assert (offsetof (ChannelInfo, lfeMark) == 552);
static_assert (offsetof (BusInfo, name) == 4 && offsetof (BusInfo, numChannels) == 264
               && offsetof (BusInfo, channels) == 272);

/// The text of a record's field. Never reads past the field, even when the host left out the final zero.
template <size_t size>
juce::String toString (const char (&field)[size])
{
    return juce::String::createStringFromData (field, static_cast<int> (std::find (field, field + size, 0) - field));
}

template <size_t size>
juce::String toString (const char32_t (&field)[size])
{
    juce::String text;

    for (size_t i = 0; i < size && field[i] != 0; ++i)
        text += static_cast<juce::juce_wchar> (field[i]);

    return text;
}

/// Filled by the module. The functions' code lives in the module's library, which must outlive the record.
struct AudioParameterInfo
{
    static constexpr size_t textBufferSize = 64;

    juce::String name;
    juce::String label;
    float defaultValue = 0.0f; ///< Normalised.
    std::int32_t numSteps = 0;
    std::function<void (float, char*)> valueToText; ///< Writes textBufferSize bytes.
    std::function<float (float)> plainToNormalised;
    std::function<float (float)> normalisedToPlain;
};

struct Size
{
    std::int32_t width, height;
};

class Host
{
public:
    virtual ~Host() = default;      // 0
    virtual void reservedSlot1() {} // 1

    /// On the message thread; parameterValueChanged also on the audio thread, from inside a process call.
    virtual void beginParameterGesture (Module*, std::int32_t index) = 0;                        // 2
    virtual void parameterValueChanged (Module*, std::int32_t index, float normalisedValue) = 0; // 3
    virtual void endParameterGesture (Module*, std::int32_t index) = 0;                          // 4

    /// Valid for every index below the count last given to Module::configureBuses().
    virtual const BusInfo* getInputBusInfo (Module*, std::int32_t busIndex) = 0;     // 5
    virtual const BusInfo* getOutputBusInfo (Module*, std::int32_t busIndex) = 0;    // 6
    virtual const BusInfo* getSideChainBusInfo (Module*, std::int32_t busIndex) = 0; // 7

    virtual void editorResized (Module*) = 0; // 8
};

/// One instance. Modules are created and deleted on one thread, which becomes their message thread.
class Module
{
public:
    virtual ~Module() = default; // 0

    /// Message thread.
    virtual void openEditor (void* nativeParentWindow) = 0; // 1
    virtual void closeEditor() = 0;                         // 2
    virtual void setScale (float scale) = 0;                // 3
    virtual void constrainSize (Size& size) = 0;            // 4
    virtual void setSize (Size size) = 0;                   // 5
    virtual Size getSize() = 0;                             // 6
    virtual void setInstanceName (const char* name) = 0;    // 7

    /// Takes the numbers of buses. Never during a process call.
    virtual void configureBuses (std::int32_t inputs, std::int32_t outputs, std::int32_t sideChains) = 0;        // 8
    virtual void getMaxChannelCounts (std::int32_t* inputs, std::int32_t* outputs, std::int32_t* sideChain) = 0; // 9

    /// What a host means by the slots that go by their number is not known.
    virtual bool querySlot10() = 0;   // 10
    virtual bool querySlot11() = 0;   // 11
    virtual double querySlot12() = 0; // 12

    /// The bytes belong to the module, and last until the next call.
    virtual void getState (void** data, std::int32_t* size) = 0;     // 13
    virtual void setState (const void* data, std::int32_t size) = 0; // 14

    /// Never during a process call.
    virtual void prepare (std::int32_t sampleRate, std::int32_t maxBlockSize) = 0; // 15
    virtual bool querySlot16() = 0;                                                // 16

    /// Audio thread. Each array holds the channels of all buses of its kind, in bus order.
    using Channels = float* const*;
    virtual void notifySlot17() {}                                                                                 // 17
    virtual void process (Channels /*in*/, Channels /*sideChain*/, Channels /*out*/, const std::int32_t& /*n*/) {} // 18
    virtual void notifySlot19() {}                                                                                 // 19
    virtual void processBypassed (Channels, Channels, Channels, const std::int32_t&) {}                            // 20

    /// The values are normalised.
    virtual std::int32_t getNumParameters() = 0;                               // 21
    virtual AudioParameterInfo getAudioParameterInfo (std::int32_t index) = 0; // 22
    virtual void setParameter (std::int32_t index, float value) = 0;           // 23
    virtual float getParameter (std::int32_t index) = 0;                       // 24

    /// The host polls it: no call tells of a change.
    virtual std::int32_t getLatencySamples() = 0; // 25
    virtual std::int32_t querySlot26() = 0;       // 26
};
} // namespace DUZA
