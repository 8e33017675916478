/*
 * Ties one mesh in an OpenGL layer to the lifetime of a widget's object. Creation looks the layer
 * up by name and adds the mesh; later calls test the mesh pointer and the layer's shader
 * descriptor, and pass on only what that layer supports. Placement holds the editor's render lock
 * over all its steps, so a frame does not see a mesh that is half moved.
 */
#include "gui/base/WidgetMesh.h"

#include "gl/OpenGLSVG.h"
#include "gui/base/PluginEditorCommons.h"

namespace OV
{
// Takes over the mesh and leaves null pointers behind, so the destructor of the source does not
// remove it from the layer.
WidgetMesh::WidgetMesh (WidgetMesh&& other) noexcept
    : owner (other.owner),
      layer (std::exchange (other.layer, nullptr)),
      mesh (std::exchange (other.mesh, nullptr)),
      numImages (other.numImages)
{
}

WidgetMesh::~WidgetMesh()
{
    // A closing editor drops its layers whole.
    if (! owner.editor->closing)
        reset();
}

bool WidgetMesh::create (const juce::String& layerName, std::any meshDescriptor, int imageCount, juce::Colour colour)
{
    // The earlier mesh goes before the lookup, so it is lost even when the new layer does not
    // exist.
    reset();
    layer = owner.usesOpenGL ? owner.editor->findOpenGLElement (layerName) : nullptr;

    if (layer == nullptr)
        return false;

    numImages = imageCount;
    mesh = layer->addMesh (imageCount, (std::uint32_t) owner.getDescriptor().layer, colour, std::move (meshDescriptor),
                           true);
    return true;
}

bool WidgetMesh::createSprite (std::span<const ImageReference> sprites)
{
    if (sprites.empty())
        return false;

    const auto& first = sprites.front();

    // An SVG layer gets a single image; sprites after the first are not used there.
    if (dynamic_cast<OpenGLSVG*> (owner.editor->findOpenGLElement (first.imageSet)) != nullptr)
        return create (first.imageSet, OpenGLSVGMeshDescriptor {});

    std::vector<juce::Point<int>> offsets;

    // Offsets count from the first sprite: sprites at (10, 0) and (10, 40) give (0, 0) and (0,
    // 40).
    for (const auto& sprite : sprites)
        offsets.push_back (sprite.area.getPosition() - first.area.getPosition());

    OpenGLMultiImageMeshDescriptor record;
    record.imageRect = first.area.toFloat();
    // Holds its own copy of the offsets, because the record goes to the layer and may be asked
    // after this function has returned. An index beyond the sprites throws.
    record.imageOffset = [offsets] (int image) { return offsets.at ((size_t) image); };

    if (! create (first.imageSet, record, (int) sprites.size()))
        return false;

    layer->setMeshImage (0, mesh);
    return true;
}

void WidgetMesh::reset()
{
    if (mesh != nullptr)
        layer->removeMesh (mesh, true);

    layer = nullptr;
}

void WidgetMesh::place (const MeshPlacement& placement)
{
    place (placement, placement.area.toFloat());
}

void WidgetMesh::place (const MeshPlacement& placement, juce::Rectangle<float> area, float angleDegrees)
{
    if (mesh == nullptr)
        return;

    const auto& shader = layer->getDescriptor();
    // Existing geometry can stay only if the bounds are reported unchanged and the shader can
    // translate it. Otherwise a plain move has to rebuild it too.
    const auto needsNewGeometry = placement.boundsChanged || ! shader.useTranslation;
    const std::scoped_lock lock (owner.editor->renderLock);

    for (int image = 0; image < numImages; ++image)
        layer->setMeshArea (area, angleDegrees, mesh, image, needsNewGeometry, true, placement.scaleChanged);

    if (shader.useScreenPos)
        layer->setMeshOffset ((int) area.getX(), (int) area.getY(), mesh);

    if (shader.useBounds)
        layer->setMeshPosition (area, mesh);
}

void WidgetMesh::clipToParent()
{
    const auto* parent = owner.getParentElement();

    // Uses the visible area of the parent element, not that of the widget itself, so the mesh is
    // cut off where the parent ends.
    if (mesh != nullptr && parent != nullptr && layer->getDescriptor().useWindow)
        layer->setMeshBounds (parent->getVisibleArea().toDouble(), mesh);
}

void WidgetMesh::fade (bool visible, int ms)
{
    // A layer whose shader has no visibility ignores the call, and the mesh stays as it was.
    // Showing or hiding at once comes through here with 0 ms.
    if (mesh != nullptr && layer->getDescriptor().useVisible)
        layer->setMeshFade (visible, mesh, (float) ms);
}

bool WidgetMesh::isVisible() const
{
    return mesh != nullptr && layer->isMeshVisible (mesh);
}
} // namespace OV
