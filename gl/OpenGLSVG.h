#pragma once

#include "gl/OpenGLElement.h"
#include "gl/OpenGLTextureAtlas.h"

namespace OV
{
/// One vector drawing, stretched over each mesh. It is rasterised for the area that was set last.
/// Every mesh carries an OpenGLSVGMeshDescriptor.
class OpenGLSVG : public OpenGLElement
{
public:
    /// The drawable must outlive the element; without one the meshes show nothing.
    OpenGLSVG (OpenGLHost&, const OGLSVGDescriptor&, const juce::Drawable*);

    void releaseGL() override;

    /// A software image of that size, which the drawing is stretched to fill.
    static juce::Image rasterise (const juce::Drawable&, juce::Rectangle<int> bounds);

private:
    OpenGLGeometry createGeometry() override;
    bool prepareTexture() override;
    void setMeshImageSize (const juce::Rectangle<float>& area, OpenGLMesh*) override;

    const juce::Drawable* drawable;
    OpenGLTextureAtlas atlas;
    juce::Rectangle<int> rasterBounds;
};
} // namespace OV
