#pragma once

#include "hosts/module/ScaledContainer.h"
#include "platform/DuzaInterface.h"
#include "product/QPModuleBuses.h"

class QPPluginProcessor;

namespace OV
{
class AudioParameter;
}

/// One instance in a DUZA host. The host's buses of each kind become one discrete bus of the processor.
///
/// The two process calls come on the host's audio thread, and everything else on the thread that created the module.
class QPRurevModule final : public DUZA::Module, private QPModuleBuses
{
public:
    QPRurevModule (DUZA::Host* owningHost, bool moduleHostOption);
    ~QPRurevModule() override;

    void openEditor (void* nativeParentWindow) override;
    void closeEditor() override;
    void setScale (float newScale) override;
    void constrainSize (DUZA::Size& size) override;
    void setSize (DUZA::Size size) override;
    DUZA::Size getSize() override;
    void setInstanceName (const char* name) override;

    /// A layout that the processor refuses is passed through unprocessed, as is everything before the first prepare.
    void configureBuses (std::int32_t inputs, std::int32_t outputs, std::int32_t sideChains) override;
    void getMaxChannelCounts (std::int32_t* inputs, std::int32_t* outputs, std::int32_t* sideChain) override;
    void prepare (std::int32_t rate, std::int32_t maximumBlockSize) override;
    std::int32_t getLatencySamples() override;

    /// These take any block length and allocate nothing.
    void process (Channels inputs, Channels sideChain, Channels outputs, const std::int32_t& numSamples) override;
    void
    processBypassed (Channels inputs, Channels sideChain, Channels outputs, const std::int32_t& numSamples) override;

    void getState (void** data, std::int32_t* size) override;
    void setState (const void* data, std::int32_t size) override;

    /// The hidden placeholder is not counted, though its index is accepted. Any other index out of range writes
    /// nothing, and reads as 0 or an empty record.
    std::int32_t getNumParameters() override;
    DUZA::AudioParameterInfo getAudioParameterInfo (std::int32_t index) override;
    void setParameter (std::int32_t index, float value) override;
    float getParameter (std::int32_t index) override;

    bool querySlot10() override { return false; }
    bool querySlot11() override { return false; }
    double querySlot12() override { return 1.0; }
    bool querySlot16() override { return false; }
    std::int32_t querySlot26() override { return 9600; }

private:
    int getNumInputBuses() const override { return numInputBuses; }
    int getNumSideChainBuses() const override { return numSideChainBuses; }
    const DUZA::BusInfo* getInputBusInfo (int index) override { return host->getInputBusInfo (this, index); }
    const DUZA::BusInfo* getSideChainBusInfo (int index) override { return host->getSideChainBusInfo (this, index); }

    OV::AudioParameter* findParameter (int index) const;
    void forwardToHost (int index);

    bool isReady() const noexcept { return layoutAccepted && sampleRate > 0 && maxBlockSize > 0; }
    void prepareProcessor();
    void processBlock (Channels inputs, Channels sideChain, Channels outputs, int numSamples, bool bypassed);
    void passThrough (Channels inputs, Channels outputs, int numSamples) const;

    /// Counts the library's live modules: the first starts JUCE on its thread, the last shuts it down.
    const juce::ScopedJuceInitialiser_GUI juceRuntime;

    DUZA::Host* const host;
    const std::unique_ptr<QPPluginProcessor> processor;
    juce::MemoryBlock stateData;

    int numInputBuses = 0, numSideChainBuses = 0;
    int numInputChannels = 0, numSideChainChannels = 0, numOutputChannels = 0;
    bool layoutAccepted = false;
    int sampleRate = 0, maxBlockSize = 0; ///< 0 until the host prepares.
    juce::AudioBuffer<float> buffer;      ///< The inputs, which become the outputs, then the side chain.
    juce::MidiBuffer midi;

    float scale = 1.0f;
    std::unique_ptr<ScaledContainer> container;
};
