#pragma once

#include "tools/host/Buses.h"
#include "tools/host/ModuleLibrary.h"

namespace StandIn
{
/// One module, and the host as that module sees it.
class Instance : private DUZA::Host
{
public:
    static constexpr int blockSize = 512;

    explicit Instance (const ModuleLibrary& library, bool option = false);

    DUZA::Module& getModule() noexcept { return *module; }

    void configure (Buses inputs, Buses outputs, Buses sideChains);

    /// Configures equal inputs and outputs, and prepares for blocks of up to blockSize.
    void start (const Buses& buses, int sampleRate, Buses sideChains = {});

    /// Sets a parameter by its ID, in plain units. Throws a Failure for an unknown ID or a value out of range.
    void setParameter (const juce::String& id, float plainValue);

    /// Audio thread; in place. The buffer holds the main channels, then those of the side chain.
    void process (juce::AudioBuffer<float>& audio, int numSamples);

    /// What the module tells the host. Set them before audio runs: onValue is called on the audio thread too.
    std::function<void (int index, bool began)> onGesture = [] (int, bool) {};
    std::function<void (int index, float value)> onValue = [] (int, float) {};
    std::function<void()> onEditorResized = [] {};

private:
    void beginParameterGesture (DUZA::Module*, std::int32_t index) override { onGesture (index, true); }
    void parameterValueChanged (DUZA::Module*, std::int32_t index, float value) override { onValue (index, value); }
    void endParameterGesture (DUZA::Module*, std::int32_t index) override { onGesture (index, false); }
    void editorResized (DUZA::Module*) override { onEditorResized(); }

    const DUZA::BusInfo* getInputBusInfo (DUZA::Module*, std::int32_t index) override;
    const DUZA::BusInfo* getOutputBusInfo (DUZA::Module*, std::int32_t index) override;
    const DUZA::BusInfo* getSideChainBusInfo (DUZA::Module*, std::int32_t index) override;

    Buses inputBuses, outputBuses, sideChainBuses;
    const std::unique_ptr<DUZA::Module> module;
};
} // namespace StandIn
