/*
 * Supplies the processor, audio kernel and editor behind the GUI tests, whose content a test
 * describes in a callback. `open` stores that callback in the processor before it makes the
 * window, because a `Description` runs it on itself while being constructed. The callback then
 * adds layers, which get the usual features switched on and whose picture data the description
 * keeps alive.
 */
#include "tests/support/GuiTest.h"

namespace GuiFixture
{
namespace
{
class Kernel final : public OV::AudioKernelCommons
{
public:
    // The processor is still being constructed when it makes its kernel, so this class only stores
    // the reference.
    explicit Kernel (Processor& testProcessor) : AudioKernelCommons (&testProcessor), processor (testProcessor) {}

    std::mutex* getLock() override { return &mutex; }

private:
    void renderAudio (int, bool, juce::MidiBuffer&) override
    {
        // `getLock` hands out this same mutex, which is not recursive: an `onRender` callback that
        // locked it again would deadlock.
        const std::scoped_lock lock (mutex);
        juce::NullCheckedInvocation::invoke (processor.onRender);
    }

    void acknowledgePrepare() override { preparePending = false; }

    Processor& processor;
    std::mutex mutex;
};
} // namespace

Description::Description (Editor* editor) : GUIDescriptionCommons (editor)
{
    sizeSpec = std::make_unique<SizeSpec> (SizeSpec { .sizes = { { 400, 300 } } });
    // Runs last, so that the callback can replace the default size.
    juce::NullCheckedInvocation::invoke (editor->getProcessor().describe, *this);
}

template <typename Layer>
Layer& Description::addUsualLayer (const juce::String& name)
{
    auto& layer = addLayer<Layer> (name);
    layer.useTranslation = layer.useVisible = layer.useFadeAlpha = layer.useWindow = true;
    return layer;
}

void Description::keepData (OV::OGLPictureDescriptor& layer, const void* data, size_t size)
{
    // Callers pass buffers that may die when they return, so the bytes are copied. A list never
    // moves its elements, so pointers handed out earlier stay valid as pictures are added.
    layer.imageData = pictures.emplace_back (data, size).getData();
    layer.imageDataSize = (int) size;
}

OV::OGLTextureAtlasDescriptor& Description::addSheet (const juce::String& name, const juce::Image& sheet)
{
    juce::MemoryOutputStream encoded;
    juce::PNGImageFormat().writeImageToStream (sheet, encoded);

    auto& layer = addUsualLayer<OV::OGLTextureAtlasDescriptor> (name);
    layer.area = sheet.getBounds();
    layer.resampleQuality = OV::ResampleQuality::standard;
    keepData (layer, encoded.getData(), encoded.getDataSize());
    return layer;
}

OV::OGLSVGDescriptor& Description::addSvg (const juce::String& name, const juce::String& svg)
{
    auto& layer = addUsualLayer<OV::OGLSVGDescriptor> (name);
    keepData (layer, svg.toRawUTF8(), svg.getNumBytesAsUTF8());
    return layer;
}

OV::OGLTargetDescriptor& Description::addTarget (const juce::String& name)
{
    return addUsualLayer<OV::OGLTargetDescriptor> (name);
}

OV::OGLShaderDescriptor& Description::addDrawing (const juce::String& name, const juce::String& fragmentCode)
{
    auto& layer = addUsualLayer<OV::OGLShaderDescriptor> (name);
    layer.fragmentCode = [fragmentCode] { return fragmentCode; };
    return layer;
}

Processor::Processor()
    : PluginProcessorCommons (BusesProperties()
                                  .withInput ("Input", juce::AudioChannelSet::stereo())
                                  .withOutput ("Output", juce::AudioChannelSet::stereo())),
      kernel (std::make_unique<Kernel> (*this))
{
    prepareChannels();
}

Processor::~Processor()
{
    // Has to come before the members, the kernel among them, are destroyed.
    stopHousekeeping();
}

OV::AudioParameter& Processor::addTestParameter (const OV::AudioParameterDescriptor& record)
{
    auto parameter = std::make_unique<OV::AudioParameter> (this, record, getParameters().size());
    // Taken before the pointer is released, since `addParameter` takes over ownership.
    auto& added = *parameter;
    addParameter (parameter.release());
    return added;
}

juce::AudioProcessorEditor* Processor::createEditor()
{
    auto editor = std::make_unique<Editor> (*this);
    editor->buildGUI();
    return editor.release();
}

juce::Image makeSheet (std::initializer_list<juce::Colour> colours, int cellSize)
{
    // Three colours at 40 pixels make an image of 120 by 40, with cells at x = 0, 40 and 80.
    juce::Image sheet (juce::Image::ARGB, cellSize * (int) colours.size(), cellSize, true, juce::SoftwareImageType());
    juce::Rectangle cell (cellSize, cellSize);

    for (const auto colour : colours)
    {
        sheet.clear (cell, colour);
        cell.translate (cellSize, 0);
    }

    return sheet;
}
} // namespace GuiFixture

EditorWindow& GuiTest::open (std::function<void (Description&)> describe, float scale)
{
    // The old editor goes first, so that two never share the processor. References to the earlier
    // window end here.
    close();
    processor.describe = std::move (describe);
    window = std::make_unique<EditorWindow> (processor, scale);
    return *window;
}
