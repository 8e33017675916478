/*
 * Drives the module library for the stress test. The host owns the library and makes instances
 * from it, which add to the host's gesture count. An instance has to be configured before it
 * processes, because configure() draws the buses and sets the channel count at which process()
 * splits main channels from side chain.
 */
#include "tests/hosts/stress/PluginHost.h"
#include "tools/host/HostWindow.h"
#include "tools/host/Instance.h"

namespace
{
using namespace StandIn;

class HostedModule final : public HostedPlugin
{
public:
    HostedModule (PluginHost& host, const ModuleLibrary& library, bool option) : instance (library, option)
    {
        // Only the beginning counts, so a press and its release make one gesture. The reference
        // means that the host must outlive the instance.
        instance.onGesture = [&host] (int, bool began) { host.numGestures += began ? 1 : 0; };
    }

    int configure (Dice& dice, int sampleRate, int maxBlockSize) override
    {
        const auto buses = findLayout (dice.pick (getLayoutNames()));
        const auto sideChains = dice.pick ({ Buses(), findLayout ("stereo"), findLayout ("5.1"), buses });
        numMainChannels = countChannels (buses);

        instance.configure (buses, buses, sideChains);
        module.prepare (sampleRate, maxBlockSize);
        module.setInstanceName (dice.pick ({ "Drums", "Dialogue", "" }));
        // A stereo main bus with a 5.1 side chain needs 2 + 6 = 8 channels, the side chain's after
        // the main ones.
        return numMainChannels + countChannels (sideChains);
    }

    void automate (int parameterIndex, float value) override { module.setParameter (parameterIndex, value); }

    void process (juce::AudioBuffer<float>& audio, bool bypassed) override
    {
        auto* const* channels = audio.getArrayOfWritePointers();

        // The same pointers serve as first and third argument, so bypassed audio stays in its
        // buffer too.
        if (bypassed)
            module.processBypassed (channels, channels + numMainChannels, channels, audio.getNumSamples());
        else
            instance.process (audio, audio.getNumSamples());
    }

    juce::MemoryBlock saveState() override
    {
        void* data = nullptr;
        std::int32_t size = 0;
        module.getState (&data, &size);
        // The block copies the bytes, so the caller's state does not depend on the module's
        // memory.
        return { data, static_cast<size_t> (size) };
    }

    void restoreState (const juce::MemoryBlock& state) override
    {
        module.setState (state.getData(), static_cast<std::int32_t> (state.getSize()));
    }

    void showEditor (float scale) override
    {
        if (window.has_value())
            window->setScale (scale);
        else
            window.emplace (module, "Module", scale);
    }

    void closeEditor() override { window.reset(); }

private:
    Instance instance;
    // Initialised from the instance, so it must be declared after it. The window comes later
    // still, and is therefore destroyed before the module it shows.
    DUZA::Module& module = instance.getModule();
    std::optional<HostWindow> window;
    int numMainChannels = 0;
};

class ModuleHost final : public PluginHost
{
public:
    std::unique_ptr<HostedPlugin> createInstance (Dice& dice) override
    {
        return std::make_unique<HostedModule> (*this, library, dice.oneIn (3));
    }

    void runMessages (int milliseconds) override
    {
        const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds;
        library.dispatchUntil ([end] { return juce::Time::getMillisecondCounterHiRes() >= end; });
    }

private:
    ModuleLibrary library;
};
} // namespace

std::unique_ptr<PluginHost> PluginHost::forModule()
{
    return std::make_unique<ModuleHost>();
}
