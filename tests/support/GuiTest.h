#pragma once

#include "framework/AudioKernelCommons.h"
#include "framework/AudioParameter.h"
#include "framework/PluginProcessorCommons.h"
#include "gl/OGLDescriptors.h"
#include "gui/base/PluginEditorBase.h"
#include "tests/support/EditorWindow.h"

#include <gtest/gtest.h>

#include <list>

/// The fixture for testing widgets: a plug-in that passes its audio through, and whose editor the test describes.
namespace GuiFixture
{
class Editor;

/// Starts as an empty OpenGL editor of 400 by 300, which is black. The layers added here translate, fade and clip.
class Description : public OV::GUIDescriptionCommons
{
public:
    explicit Description (Editor*);

    OV::OGLTextureAtlasDescriptor& addSheet (const juce::String& name, const juce::Image& sheet);
    OV::OGLSVGDescriptor& addSvg (const juce::String& name, const juce::String& svg);
    OV::OGLTargetDescriptor& addTarget (const juce::String& name);

    /// `fragmentCode` is GLSL that may set `color`.
    OV::OGLShaderDescriptor& addDrawing (const juce::String& name, const juce::String& fragmentCode = {});

private:
    template <typename Layer>
    Layer& addUsualLayer (const juce::String& name);
    void keepData (OV::OGLPictureDescriptor&, const void* data, size_t size);

    std::list<juce::MemoryBlock> pictures;
};

class Processor : public OV::PluginProcessorCommons
{
public:
    Processor();
    ~Processor() override;

    /// Before the editor opens.
    OV::AudioParameter& addTestParameter (const OV::AudioParameterDescriptor&);

    OV::AudioKernelCommons* getAudioKernel() override { return kernel.get(); }
    double getTailLengthSeconds() const override { return 0.0; }
    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    std::function<void (Description&)> describe;

    /// The editor's own hooks.
    std::function<void()> onInitialize, onUpdate;

    /// Called for each chunk of audio, under the kernel's lock.
    std::function<void()> onRender;

private:
    std::unique_ptr<OV::AudioKernelCommons> kernel;
};

class Editor : public OV::PluginEditorBase<Processor, Editor, Description>
{
public:
    using PluginEditorBase::PluginEditorBase;
    ~Editor() override { stopRendering(); }

    void update() override { juce::NullCheckedInvocation::invoke (getProcessor().onUpdate); }
    void initialize() override { juce::NullCheckedInvocation::invoke (getProcessor().onInitialize); }
};

/// A sheet of square cells side by side, each of one colour.
juce::Image makeSheet (std::initializer_list<juce::Colour> colours, int cellSize = 40);
} // namespace GuiFixture

class GuiTest : public testing::Test
{
protected:
    using Description = GuiFixture::Description;

    /// Builds an editor, in place of an earlier one, and shows it.
    EditorWindow& open (std::function<void (Description&)> describe, float scale = 1.0f);
    void close() { window.reset(); }

    OV::PluginEditorCommons& editor() const { return window->getEditor(); }

    template <typename Widget = OV::GUIElement>
    Widget& get (const juce::String& name) const
    {
        return window->get<Widget> (name);
    }

    GuiFixture::Processor processor;
    std::unique_ptr<EditorWindow> window;
};
