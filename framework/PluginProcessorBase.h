#pragma once

#include "framework/AudioKernelCommons.h"
#include "framework/AudioParameter.h"
#include "framework/PluginProcessorCommons.h"

namespace OV
{
/// The processor with a product's kernel and parameters. The four types may be incomplete in the product's header:
/// each is needed only where the constructor, getKernel() or buildEditor() is called.
///
/// `Kernel` is made from a `Processor&`, and `ParameterList` from a `Processor*`; the list offers `descriptors`, a
/// vector of AudioParameterDescriptor. Both are made before the product's own members, which they must not use yet.
template <typename Processor, typename Editor, typename Kernel, typename ParameterList>
class PluginProcessorBase : public PluginProcessorCommons
{
public:
    PluginProcessorBase (Processor& productProcessor, const BusesProperties& buses)
        : PluginProcessorCommons (buses), product (productProcessor), kernel (std::make_unique<Kernel> (product))
    {
        auto descriptors = ParameterList (&product).descriptors;
        descriptors.push_back ({ .id = "DO NOT USE", .name = "DO_NOT_USE" });

        for (const auto& descriptor : descriptors)
        {
            auto parameter = std::make_unique<AudioParameter> (this, descriptor, getParameters().size());
            placeholderParameter = parameter.get();
            addParameter (parameter.release());
        }

        prepareChannels();
    }

    ~PluginProcessorBase() override { stopHousekeeping(); }

    Kernel& getKernel() noexcept { return static_cast<Kernel&> (*kernel); }
    const Kernel& getKernel() const noexcept { return static_cast<const Kernel&> (*kernel); }

    AudioKernelCommons* getAudioKernel() final { return kernel.get(); }
    double getTailLengthSeconds() const override { return static_cast<double> (kernel->getTailLength()); }

    /// A product with an editor overrides both, in the one file that knows the editor, and returns buildEditor().
    bool hasEditor() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }

protected:
    /// Constructs the editor from the processor and runs its builder. The caller owns it.
    juce::AudioProcessorEditor* buildEditor()
    {
        auto editor = std::make_unique<Editor> (product);
        editor->buildGUI();
        return editor.release();
    }

private:
    Processor& product;
    const std::unique_ptr<AudioKernelCommons> kernel;
};
} // namespace OV
