/*
 * Draws meshes as quads that show parts of one sprite sheet. updateMeshTexture() enters a mesh's
 * rectangle in the atlas and keeps the index, from which createGeometry() gets the texture
 * corners. assignMeshImage() and setMeshImageSize() only change values in the mesh's descriptor,
 * so a new frame needs no new quads.
 */
#include "gl/OpenGLMultiImage.h"

#include "gl/OpenGLShaderSource.h"

namespace OV
{
OpenGLMultiImage::OpenGLMultiImage (OpenGLHost& hostToUse, const OGLTextureAtlasDescriptor& layer, juce::Image sheet)
    : OpenGLElement (hostToUse, layer, ShaderKind::multiImage), atlas (layer, std::move (sheet))
{
}

void OpenGLMultiImage::contextCreated()
{
    // prepareTexture() takes no lock itself, and the atlas must be used under this one.
    const std::scoped_lock lock (host.getRenderLock());
    prepareTexture();
}

void OpenGLMultiImage::releaseGL()
{
    const std::scoped_lock lock (host.getRenderLock());

    atlas.release();
    OpenGLElement::releaseGL();
}

bool OpenGLMultiImage::prepareTexture()
{
    return atlas.bind (host.getDisplayScale());
}

OpenGLGeometry OpenGLMultiImage::createGeometry()
{
    return createQuads (
        [this] (const OpenGLMesh& mesh)
        {
            const auto* sprite = mesh.getDescriptor<OpenGLMultiImageMeshDescriptor>();
            // An index of -1 makes the atlas return no corners.
            return atlas.getTextureCoords (sprite != nullptr ? sprite->atlasIndex : -1);
        });
}

void OpenGLMultiImage::updateMeshTexture (OpenGLMesh* mesh)
{
    // Passing -1 lets meshes with equal rectangles share one entry.
    if (auto* sprite = mesh->getDescriptor<OpenGLMultiImageMeshDescriptor>())
        sprite->atlasIndex = atlas.addImageRect (sprite->imageRect, -1);
}

void OpenGLMultiImage::assignMeshImage (OpenGLMesh* mesh, int imageIndex)
{
    auto* sprite = mesh->getDescriptor<OpenGLMultiImageMeshDescriptor>();

    // Without an offset function the mesh keeps the offset it has.
    if (sprite != nullptr && sprite->imageOffset != nullptr)
        sprite->textureOffset = atlas.normaliseOffset (sprite->imageOffset (imageIndex));
}

void OpenGLMultiImage::setMeshImageSize (const juce::Rectangle<float>& area, OpenGLMesh* mesh)
{
    auto* sprite = mesh->getDescriptor<OpenGLMultiImageMeshDescriptor>();

    // An empty rectangle would divide by zero. An area 50 wide over a sprite 100 wide gives 0.5.
    if (sprite != nullptr && ! sprite->imageRect.isEmpty())
        sprite->scaling = { area.getWidth() / sprite->imageRect.getWidth(),
                            area.getHeight() / sprite->imageRect.getHeight() };
}
} // namespace OV
