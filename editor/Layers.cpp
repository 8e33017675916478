/*
 * Appends the editor's OpenGL layers to its description, from the backdrop up to the overlay
 * sprites. addTo names the artwork and lists the layers, and Stack turns each entry into a
 * descriptor with its blending, shader code and input switches. The sequence of calls is the
 * drawing order, so it has to agree with the list of names in the header. Shader code is handed
 * over as functions and is not generated here.
 */
#include "editor/Layers.h"

#include "BinaryData.h"
#include "editor/Shaders.h"
#include "gl/OGLDescriptors.h"
#include "gl/OpenGLHost.h"
#include "gui/base/GUIDescriptionCommons.h"

namespace Layers
{
namespace
{
using Layer = OV::OGLShaderDescriptor;
using Code = std::function<juce::String()>;

/// The switches that hand a per-mesh value to a layer's shaders.
using Inputs = std::initializer_list<bool Layer::*>;

// These are pointers to the descriptor's flags, not values. Stack::add sets the flags that a layer
// lists and leaves the others at their defaults.
constexpr auto translation = &Layer::useTranslation;
constexpr auto visibility = &Layer::useVisible;
constexpr auto window = &Layer::useWindow;
constexpr auto overlayColour = &Layer::useOverlayColour;
constexpr auto replacementColour = &Layer::useReplacementColour;
constexpr auto manyMeshes = &Layer::useMeshDataTexture;
constexpr auto data = &Layer::useDataTexture;
constexpr auto floatV = &Layer::useFloatVal;
constexpr auto floatV2 = &Layer::useFloatVec2;
constexpr auto floatV3 = &Layer::useFloatVec3;
constexpr auto floatV4 = &Layer::useFloatVec4;
constexpr auto position = &Layer::useScreenPos;
constexpr auto fade = &Layer::useFadeAlpha;
constexpr auto bounds = &Layer::useBounds;

// Points at image data built into the program and owns nothing. The dimensions are typed in beside
// the data, so artwork of another size needs them changed as well.
struct Picture
{
    const char* data;
    int size, width, height;
};

// A short-lived helper around the description, which owns the layers. References returned by its
// methods let the caller adjust the layer just added.
class Stack
{
public:
    explicit Stack (OV::GUIDescriptionCommons& description) : store (description) {}

    // Switches smooth scaling on for every sheet. A caller that wants hard pixels clears it
    // through the returned reference.
    OV::OGLTextureAtlasDescriptor& sheet (const char* name, const Picture& picture, Inputs inputs)
    {
        auto& layer = add<OV::OGLTextureAtlasDescriptor> (name, inputs);
        layer.imageData = picture.data;
        layer.imageDataSize = picture.size;
        layer.area = { picture.width, picture.height };
        layer.linearFiltering = true;
        return layer;
    }

    void target (const char* name, Inputs inputs) { add<OV::OGLTargetDescriptor> (name, inputs); }

    // Blends by the drawing's own alpha. Without fragment code, as for plainColour and
    // overMarkers, the descriptor gets an empty function.
    Layer& drawing (const char* name, Inputs inputs, Code fragmentCode = {})
    {
        auto& layer = add<Layer> (name, inputs);
        layer.blendSource = OV::BlendFactor::sourceAlpha;
        layer.fragmentCode = std::move (fragmentCode);
        return layer;
    }

    /// A drawing that adds its colour to what lies beneath.
    void glow (const char* name, Inputs inputs, Code fragmentCode)
    {
        // Keeps the source alpha set by drawing and leaves what lies beneath undimmed: 0.4 at an
        // alpha of 0.5 over 0.3 gives 0.2 + 0.3 = 0.5.
        drawing (name, inputs, std::move (fragmentCode)).blendDestination = OV::BlendFactor::one;
    }

    // Unlike a drawing, a group of meshes gets its code for the vertex stage, and its fragment
    // code is left alone.
    void curves (const char* name, Inputs inputs, Code vertexCode)
    {
        auto& layer = add<OV::OGLMeshGroupDescriptor> (name, inputs);
        layer.blendSource = OV::BlendFactor::sourceAlpha;
        layer.vertexCode = std::move (vertexCode);
    }

private:
    template <typename Kind>
    Kind& add (const char* name, Inputs inputs)
    {
        // Takes the place after all layers added so far. The list of inputs is read within this
        // call and not kept, so callers may pass a temporary one.
        auto& layer = store.addLayer<Kind> (name);

        for (const auto input : inputs)
            layer.*input = true;

        return layer;
    }

    OV::GUIDescriptionCommons& store;
};
} // namespace

void addTo (OV::GUIDescriptionCommons& description, const OV::OpenGLHost& host)
{
    using namespace BinaryData;

    // Twice the window's 1000 x 560 in both directions, which is the area that the description
    // cuts from this layer for the backdrop.
    const Picture backdrop { QPComp_BG_png, QPComp_BG_pngSize, 2000, 1120 };
    const Picture elements { QPguielements_png, QPguielements_pngSize, 1364, 1024 };
    const Picture knob { QPComp_Knob_png, QPComp_Knob_pngSize, 2368, 2272 };
    const Picture bipolarKnob { QPComp_Knob_bip_png, QPComp_Knob_bip_pngSize, 2368, 2272 };
    const Picture detectorKnob { QPComp_Knob_DURU_png, QPComp_Knob_DURU_pngSize, 3552, 2272 };
    const Picture bipolarDetectorKnob { QPComp_Knob_DURU_bip_png, QPComp_Knob_DURU_bip_pngSize, 3552, 2272 };

    // Runs when the code is asked for, so it uses the display scale of that moment. It refers to
    // the host, which must therefore outlive these layers.
    const Code spectrum = [&host] { return Shaders::analyserCurve (host.getDisplayScale()); };
    const Inputs filterInputs { translation, visibility, window,  overlayColour, data,  floatV,
                                floatV2,     floatV3,    floatV4, fade,          bounds };

    Stack stack (description);
    stack.sheet (background, backdrop, {});
    stack.sheet (sprites, elements, { translation, visibility, manyMeshes });
    stack.sheet (knobs, knob, { visibility });
    // The same artwork as the layer before. A second layer is needed to draw one knob over another
    // reliably, because z-order does not reach across layers.
    stack.sheet (coveringKnobs, knob, { visibility });
    stack.sheet (bipolarKnobs, bipolarKnob, { visibility });
    stack.sheet (detectorKnobs, detectorKnob, { visibility });
    stack.sheet (bipolarDetectorKnobs, bipolarDetectorKnob, { visibility });
    stack.target (valueTexts, { visibility, fade });
    stack.drawing (plainColour, { visibility });
    stack.drawing (mainSpectrum, { translation, visibility, data, bounds }, spectrum);
    stack.drawing (sideChainSpectrum, { translation, visibility, data, bounds }, spectrum);
    stack.drawing (overMarkers, { translation, visibility, window, manyMeshes, replacementColour });
    stack.drawing (gainChangeBar, { position, floatV, floatV4 }, Shaders::gainChangeBar);
    stack.drawing (levelBars, { translation, window, manyMeshes, position, floatV, floatV4 }, Shaders::levelBar);
    stack.drawing (midSideBars, { translation, visibility, window, position, floatV, floatV4 }, Shaders::markerOrBar);
    stack.curves (runningCurve, { window, data }, Shaders::runningCurve);
    stack.glow (transferGrid, { position, floatV2, bounds }, Shaders::grid);
    stack.glow (thresholdLines, { position, floatV2, bounds }, Shaders::thresholdLines);
    stack.curves (transferCurve, { window, data }, Shaders::transferCurve);
    stack.drawing (levelDiscs, { translation, window, data, position, floatV2, bounds }, Shaders::levelDiscs);
    // filterCurve takes an argument and Code has none, hence the lambdas. The two filter layers
    // share their inputs and differ in that argument.
    stack.curves (mainFilterCurves, filterInputs, [] { return Shaders::filterCurve (0.1f); });
    stack.curves (sideChainFilterCurves, filterInputs, [] { return Shaders::filterCurve (0.0f); });
    // The elements' sheet again, now above the meters and curves that would cover sprites in the
    // first layer.
    stack.sheet (frontSprites, elements, { translation, visibility });
    stack.target (labels, { visibility, fade });
    stack.target (hints, { translation, visibility, fade });
    stack.target (helpPages, {});
    // Overrides the default of sheet, so these sprites are drawn from the nearest pixel without
    // blending neighbours.
    stack.sheet (overlaySprites, elements, { translation, visibility }).linearFiltering = false;
}
} // namespace Layers
