// Turns the description into a living editor.

#include "framework/PluginProcessorCommons.h"
#include "gl/OpenGLComponentTarget.h"
#include "gl/OpenGLDrawing.h"
#include "gl/OpenGLMeshGroup.h"
#include "gl/OpenGLMultiImage.h"
#include "gl/OpenGLSVG.h"
#include "gui/base/PluginEditorCommons.h"
#include "gui/base/ResizeCorner.h"

namespace OV
{
namespace
{
// Shorter than a frame at usual display rates, so that a finished frame is noticed soon. Most
// ticks find no new frame and skip the refresh.
constexpr int tickPeriodMs = 5;
constexpr int multisamplingLevel = 4;

/// Sheets are large and slow to decode, so all layers and editors that show the same one share it. Nobody writes to it.
juce::Image decodeSheet (const OGLTextureAtlasDescriptor& atlas)
{
    // The key is a hash of the encoded bytes rather than the layer's name, so layers with
    // different names still share a sheet if their data is the same.
    const std::string_view encoded (static_cast<const char*> (atlas.imageData), (size_t) atlas.imageDataSize);
    const auto key = (juce::int64) std::hash<std::string_view>() (encoded);
    auto sheet = juce::ImageCache::getFromHashCode (key);

    if (sheet.isNull())
    {
        const auto decoded = juce::ImageFileFormat::loadFrom (encoded.data(), encoded.size());

        if (decoded.isNull())
            return {};

        // A software image keeps its pixels in ordinary memory, whatever image type the decoder
        // produced.
        sheet = juce::SoftwareImageType().convert (decoded);
        juce::ImageCache::addImageToCache (sheet, key);
    }

    // A clipped image refers to the sheet's pixels instead of copying them, so a layer that uses
    // only part of a sheet still shares it.
    return sheet.getBounds() == atlas.area.withZeroOrigin() ? sheet : sheet.getClippedImage (atlas.area);
}

// Picks the element class from the descriptor's dynamic type; one that matches none of the casts
// becomes a plain drawing. Needs loadPictures() to have run, because at() throws for a name
// without an entry.
std::unique_ptr<OpenGLElement> createLayer (PluginEditorCommons& editor, const OGLShaderDescriptor& layer)
{
    if (const auto* atlas = dynamic_cast<const OGLTextureAtlasDescriptor*> (&layer))
        return std::make_unique<OpenGLMultiImage> (editor, *atlas, editor.atlasImages.at (layer.name));

    if (const auto* target = dynamic_cast<const OGLTargetDescriptor*> (&layer))
        return std::make_unique<OpenGLComponentTarget> (editor, *target);

    if (const auto* svg = dynamic_cast<const OGLSVGDescriptor*> (&layer))
        return std::make_unique<OpenGLSVG> (editor, *svg, editor.svgDrawables.at (layer.name).get());

    if (const auto* group = dynamic_cast<const OGLMeshGroupDescriptor*> (&layer))
        return std::make_unique<OpenGLMeshGroup> (editor, *group);

    return std::make_unique<OpenGLDrawing> (editor, layer);
}
} // namespace

// The order matters. The description comes before everything that reads it, pictures before the
// layers that look them up, and all widgets and layers before references between elements are
// resolved. Layout follows once every element is attached.
void PluginEditorCommons::buildGUI()
{
    setWantsKeyboardFocus (true);
    rebuildGUIDescription();
    useOpenGL = getGUIDescription()->sizeSpec->useOpenGL;

    // The largest texture size is known only once a context exists, so there is no limit yet.
    // timerCallback() applies the rules again with the real one.
    applySizeRules (std::numeric_limits<int>::max());
    addResizeCorner();
    setState (processor->getStateHandler(), false);
    joinState (processor->getStateHandler());

    loadPictures();
    createWidgets();

    if (useOpenGL)
    {
        forceUnitScale = hostScalesEditor (juce::PluginHostType().type, juce::PluginHostType::getHostPath());
        createOpenGLElements();
    }

    // Separate passes, so that every element has its references before the first is attached, and
    // all are attached before the first sets up OpenGL.
    forEachElement ([] (GUIElement& element) { element.resolveReferences(); });
    forEachElement ([] (GUIElement& element) { element.attach(); });
    forEachElement (
        [] (GUIElement& element)
        {
            if (element.usesOpenGL)
                element.initOpenGL (true);
        });

    // A null parent stands for the editor itself: this places the top-level elements, and each of
    // them then places its own children.
    layoutChildren (nullptr);
    guiBuilt = true;
    initialize();
    arrangeLayers();

    // Last of all, so that the render thread cannot meet a half-built editor.
    if (useOpenGL)
        attachContext();

    startTimer (tickPeriodMs);
}

// The first size is both the starting size and the minimum, the second the maximum. With 800x600
// and 8000x6000 and a limit of 4096, the editor may grow from 800x600 to 4096x4096.
void PluginEditorCommons::applySizeRules (int sizeLimit)
{
    const auto& rules = *getGUIDescription()->sizeSpec;
    auto size = rules.sizes.front();

    if (! rules.fixedSize)
    {
        const auto limited = [sizeLimit] (juce::Rectangle<int> r)
        { return r.withSize (std::min (r.getWidth(), sizeLimit), std::min (r.getHeight(), sizeLimit)); };

        size = limited (size);
        // With a single entry the index is 0, so minimum and maximum are the same.
        const auto largest = limited (rules.sizes[std::min<size_t> (1, rules.sizes.size() - 1)]);

        sizeConstrainer.setSizeLimits (size.getWidth(), size.getHeight(),
                                       std::max (size.getWidth(), largest.getWidth()),
                                       std::max (size.getHeight(), largest.getHeight()));
        setConstrainer (&sizeConstrainer);
    }

    // A size held by the processor takes precedence over the description's. Only its width and
    // height are used.
    if (! processor->editorBounds.isEmpty())
        size = processor->editorBounds;

    setSize (size.getWidth(), size.getHeight());
}

void PluginEditorCommons::addResizeCorner()
{
    const auto& rules = *getGUIDescription()->sizeSpec;

    // Dragging needs both a minimum and a maximum, hence exactly two sizes.
    if (rules.fixedSize || rules.sizes.size() != 2)
        return;

    setResizable (/*byHost*/ true, /*withJuceCorner*/ false);
    resizeCorner = std::make_unique<ResizeCorner> (this, &sizeConstrainer);
    addAndMakeVisible (*resizeCorner);
}

// Stores each picture under its layer's name, where createLayer() finds it. If two layers share a
// name, the first one's picture stays.
void PluginEditorCommons::loadPictures()
{
    for (const auto& layer : getGUIDescription()->openGLDescriptors)
    {
        if (const auto* atlas = dynamic_cast<const OGLTextureAtlasDescriptor*> (layer.get()))
            atlasImages.try_emplace (atlas->name, decodeSheet (*atlas));
        else if (const auto* svg = dynamic_cast<const OGLSVGDescriptor*> (layer.get()))
            svgDrawables.try_emplace (
                svg->name, juce::Drawable::createFromImageData (svg->imageData, (size_t) svg->imageDataSize));
    }
}

// The list keeps the description's order, and renderOpenGL() draws in that order.
void PluginEditorCommons::createOpenGLElements()
{
    for (const auto& layer : getGUIDescription()->openGLDescriptors)
        openGLElements.emplace_back (layer->name, createLayer (*this, *layer));
}

void PluginEditorCommons::attachContext()
{
    // Both requests are made before attachTo() can start the render thread, so they are in place
    // for the first frame.
    requestMeshCreation();
    requestTargetRender();

    juce::OpenGLPixelFormat format (/*colourBits*/ 8, /*alphaBits*/ 8, /*depthBits*/ 16, /*stencilBits*/ 0);
    format.multisamplingLevel = multisamplingLevel;

    // JUCE expects the renderer, version and pixel format to be set before the context is
    // attached.
    openGLContext.setRenderer (this);
    openGLContext.setOpenGLVersionRequired (juce::OpenGLContext::openGL3_2);
    openGLContext.setPixelFormat (format);
    openGLContext.setMultisamplingEnabled (true);
    openGLContext.setComponentPaintingEnabled (componentPainting);
    // Frames have to keep coming by themselves, since the widgets are refreshed only after a frame
    // has been drawn.
    openGLContext.setContinuousRepainting (true);
    openGLContext.attachTo (*this);
    setAlwaysOnTop (false);
}

void PluginEditorCommons::requestTargetRender()
{
    for (const auto& entry : openGLElements)
        if (auto* target = dynamic_cast<OpenGLComponentTarget*> (entry.second.get()); target && target->autoPack)
            target->packPending = true;
}

// True if either the host's type is listed or its path contains one of the folder names. The path
// check serves hosts that the type list does not cover.
bool PluginEditorCommons::hostScalesEditor (juce::PluginHostType::HostType type, const juce::String& hostPath)
{
    using Host = juce::PluginHostType;

    static constexpr std::array types {
        Host::SteinbergCubase4,   Host::SteinbergCubase5,    Host::SteinbergCubase5Bridged,
        Host::SteinbergCubase6,   Host::SteinbergCubase7,    Host::SteinbergCubase8,
        Host::SteinbergCubase8_5, Host::SteinbergCubase9,    Host::SteinbergCubase9_5,
        Host::SteinbergCubase10,  Host::SteinbergCubase10_5, Host::AbletonLive6,
        Host::AbletonLive7,       Host::AbletonLive8,        Host::AbletonLive9,
        Host::AbletonLive10,      Host::AbletonLiveGeneric,  Host::AdobeAudition,
        Host::AdobePremierePro,   Host::AvidProTools,        Host::MergingPyramix
    };
    static constexpr std::array folders { "Nuendo 5", "Nuendo 6", "Nuendo 7", "Nuendo 8", "Nuendo 10" };

    return std::ranges::count (types, type) > 0
           || std::ranges::any_of (folders, [&] (const char* folder) { return hostPath.contains (folder); });
}
} // namespace OV
