#pragma once

#include "gl/OpenGLElement.h"
#include "gl/OpenGLTextureAtlas.h"

namespace OV
{
/// Sprites of one sheet. Every mesh carries an OpenGLMultiImageMeshDescriptor; setMeshImage() switches between its
/// frames by shifting texture coordinates, so give addMesh() as many images as there are frames.
class OpenGLMultiImage : public OpenGLElement
{
public:
    OpenGLMultiImage (OpenGLHost&, const OGLTextureAtlasDescriptor&, juce::Image sheet);

    void contextCreated() override;
    void releaseGL() override;

private:
    OpenGLGeometry createGeometry() override;
    bool prepareTexture() override;
    void updateMeshTexture (OpenGLMesh*) override;
    void assignMeshImage (OpenGLMesh*, int imageIndex) override;
    void setMeshImageSize (const juce::Rectangle<float>& area, OpenGLMesh*) override;

    OpenGLTextureAtlas atlas;
};
} // namespace OV
