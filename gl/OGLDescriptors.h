#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <map>

namespace OV
{
/// The OpenGL blend factors that the generated shaders know.
namespace BlendFactor
{
inline constexpr int one = 1;                   ///< GL_ONE; as the source factor it means premultiplied colours
inline constexpr int sourceAlpha = 770;         ///< GL_SRC_ALPHA
inline constexpr int oneMinusSourceAlpha = 771; ///< GL_ONE_MINUS_SRC_ALPHA
} // namespace BlendFactor

/// How a sprite sheet is brought to the display scale.
enum class ResampleQuality
{
    none,     ///< uploaded as it is
    standard, ///< JUCE's high-quality rescaling
    lanczos   ///< ImageResampler
};

/// One layer of the editor's picture; a plain one becomes an OpenGLDrawing. It must outlive its element.
/// Each `use...` flag hands one per-mesh value to the shaders, under the GLSL name given beside it.
struct OGLShaderDescriptor
{
    OGLShaderDescriptor() = default;
    OGLShaderDescriptor (const OGLShaderDescriptor&) = default;
    OGLShaderDescriptor& operator= (const OGLShaderDescriptor&) = default;
    virtual ~OGLShaderDescriptor() = default;

    juce::String name;

    bool useTranslation = false;
    bool useRotation = false;
    bool useScale = false;
    bool useVisible = false;           ///< `visibility`; fades advance only with this
    bool useWindow = false;            ///< `win`; pixels outside it are cleared
    bool useOverlayColour = false;     ///< `overlayColourOut`
    bool useReplacementColour = false; ///< `replacementColourOut`

    int blendSource = BlendFactor::one;
    int blendDestination = BlendFactor::oneMinusSourceAlpha;

    /// Per-mesh values travel in a texture. Uniform arrays, the other way, fail to link with many hundred meshes.
    bool useMeshDataTexture = false;
    bool useDataTexture = false; ///< `getDValue (index)` reads what setUniformData() wrote

    bool useFloatVal = false;  ///< `floatV`
    bool useScreenPos = false; ///< `scrPos`
    bool useFloatVec2 = false; ///< `floatV2`
    bool useFloatVec3 = false; ///< `floatV3`
    bool useFloatVec4 = false; ///< `floatV4`
    bool useFadeAlpha = false; ///< `fade`
    bool useBounds = false;    ///< `bnds`
    bool useLighting = false;  ///< mesh groups only

    /// GLSL statements that may change `color`. Called on the render thread whenever the program is built.
    std::function<juce::String()> fragmentCode;

    /// GLSL statements that may change `pos` and `destinationColour`; mesh groups only.
    std::function<juce::String()> vertexCode;
};

/// What the layers that show an encoded picture have in common.
struct OGLPictureDescriptor : OGLShaderDescriptor
{
    const void* imageData = nullptr;
    int imageDataSize = 0;
    bool linearFiltering = false;
    std::function<float()> scaleFactor; ///< times the display scale gives the texture's scale; empty means 1
    ResampleQuality resampleQuality = ResampleQuality::none;
};

/// A sprite sheet; becomes an OpenGLMultiImage.
struct OGLTextureAtlasDescriptor : OGLPictureDescriptor
{
    juce::Rectangle<int> area; ///< the part of the decoded image to use; an image of just this size is used whole
};

/// A vector drawing; becomes an OpenGLSVG.
struct OGLSVGDescriptor : OGLPictureDescriptor
{
};

/// An image that widgets paint into; becomes an OpenGLComponentTarget.
struct OGLTargetDescriptor : OGLShaderDescriptor
{
    std::map<juce::String, juce::Rectangle<float>> presetAreas;
    bool autoPack = true; ///< false: the image keeps its size, and the areas stay where they were put
    int width = 1;
    int height = 1;
};

/// Free-form meshes; becomes an OpenGLMeshGroup.
struct OGLMeshGroupDescriptor : OGLShaderDescriptor
{
};
} // namespace OV
