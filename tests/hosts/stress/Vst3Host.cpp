#include "framework/MessageThreadTasks.h"
#include "kernel/QPParameterIds.h"
#include "tests/hosts/CloseVst3Editor.h"
#include "tests/hosts/stress/PluginHost.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

// The SDK wants to be told, and its classes differ between the two.
#if JUCE_DEBUG
    #define DEVELOPMENT 1
#else
    #define RELEASE 1
#endif

#include <pluginterfaces/vst/ivstcomponent.h>
#include <public.sdk/source/common/memorystream.h>

/// A MessageManagerLock that is taken on the message thread, as JUCE's VST3 host and client do, destroys a mutex of its
/// own without unlocking it. That is harmless, but ThreadSanitizer hangs while it reports it, before it asks for any
/// suppression. Its record of the locks that the thread holds keeps the mutex, and once the record's slot is given to
/// another mutex, the lock-order check stops the program on a failed check of its own. So the test of this host runs
/// without that check (see tests/CMakeLists.txt); the other tests here keep it.
extern "C" __attribute__ ((no_sanitize ("thread"))) const char* __tsan_default_options() // NOLINT
{
    return "report_destroy_locked=0";
}

namespace
{
using Layout = juce::AudioChannelSet;

class HostedVst3 final : public HostedPlugin, private juce::AudioProcessorListener
{
public:
    HostedVst3 (PluginHost& owner, std::unique_ptr<juce::AudioPluginInstance> loaded)
        : host (owner), plugin (std::move (loaded))
    {
        struct ComponentFinder final : juce::ExtensionsVisitor
        {
            void visitVST3Client (const VST3Client& client) override { found = client.getIComponentPtr(); }
            Steinberg::Vst::IComponent* found = nullptr;
        } finder;

        plugin->getExtensions (finder);
        plugin->addListener (this);
        component = finder.found;
    }

    ~HostedVst3() override
    {
        closeEditor();
        plugin->removeListener (this);
    }

    int configure (Dice& dice, int sampleRate, int maxBlockSize) override
    {
        const auto main =
            dice.pick ({ Layout::mono(), Layout::stereo(), Layout::create5point1(), Layout::create7point1point4(),
                         Layout::create9point1point6(), Layout::ambisonic (7) });
        const auto sideChain = dice.pick ({ Layout::disabled(), Layout::mono(), Layout::stereo(), main });

        plugin->releaseResources();
        EXPECT_TRUE (plugin->setBusesLayout ({ { main, sideChain }, { main } }));
        plugin->prepareToPlay (sampleRate, maxBlockSize);
        plugin->updateTrackProperties ({ .name = dice.pick ({ "Drums", "Dialogue", "" }) });
        return plugin->getTotalNumInputChannels();
    }

    void automate (int parameterIndex, float value) override
    {
        plugin->getParameters()[parameterIndex]->setValue (value);
    }

    void process (juce::AudioBuffer<float>& audio, bool bypassed) override
    {
        if (bypassed)
            plugin->processBlockBypassed (audio, midi);
        else
            plugin->processBlock (audio, midi);
    }

    /// JUCE's host would stop the message thread for a state, so these two go round it.
    juce::MemoryBlock saveState() override
    {
        Steinberg::MemoryStream stream;
        EXPECT_EQ (component->getState (&stream), Steinberg::kResultOk);
        return { stream.getData(), static_cast<size_t> (stream.getSize()) };
    }

    void restoreState (const juce::MemoryBlock& state) override
    {
        auto restore = [this, bytes = state]() mutable
        {
            Steinberg::MemoryStream stream (bytes.getData(), static_cast<Steinberg::TSize> (bytes.getSize()));
            EXPECT_EQ (component->setState (&stream), Steinberg::kResultOk);
        };

        // Hosts do restore on other threads, but the format forbids it, and JUCE's client asserts that.
#if JUCE_DEBUG
        tasks.post (restore);
#else
        restore();
#endif
    }

    void showEditor (float scale) override
    {
        if (editor == nullptr)
        {
            editor.reset (plugin->createEditorIfNeeded());
            editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
            editor->setVisible (true);
        }

        editor->setScaleFactor (scale);
    }

    void closeEditor() override
    {
        closeVst3Editor (editor);
    }

private:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    /// The placeholder, which comes after the real parameters, moves by itself.
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        host.numGestures += index < static_cast<int> (QPParam::count) ? 1 : 0;
    }

    PluginHost& host;
    const std::unique_ptr<juce::AudioPluginInstance> plugin;
    Steinberg::Vst::IComponent* component = nullptr;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    juce::MidiBuffer midi;
    OV::MessageThreadTasks tasks;
};

class Vst3Host final : public PluginHost
{
public:
    Vst3Host() { format.findAllTypesForFile (types, BRONTEL_VST3_BUNDLE); }

    std::unique_ptr<HostedPlugin> createInstance (Dice&) override
    {
        auto plugin = types.isEmpty() ? nullptr : format.createInstanceFromDescription (*types[0], 48000, 512);

        if (plugin == nullptr)
            throw std::runtime_error ("Cannot load " BRONTEL_VST3_BUNDLE);

        return std::make_unique<HostedVst3> (*this, std::move (plugin));
    }

    void runMessages (int milliseconds) override
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

private:
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
};
} // namespace

std::unique_ptr<PluginHost> PluginHost::forVst3()
{
    return std::make_unique<Vst3Host>();
}
