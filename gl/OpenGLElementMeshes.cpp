/*
 * Edits an element's meshes on behalf of the editor and leaves the results for the next frame. An
 * area is snapped to physical pixels, flipped to y upwards and stored as a mesh image, from which
 * updateMeshMatrices() derives the matrices. Changes to the mesh list, vertices or quads also
 * raise the dirty flags, while colours and similar values are just stored in the mesh. The render
 * lock is recursive, so these operations may call one another while holding it; the fade, alpha
 * and float setters write atomics instead.
 */
#include "gl/OpenGLElement.h"

namespace OV
{
OpenGLMesh*
OpenGLElement::addMesh (int imageCount, std::uint32_t layer, juce::Colour colour, std::any meshDescriptor, bool notify)
{
    const std::scoped_lock lock (host.getRenderLock());

    auto* mesh = meshes.emplace_back (std::make_unique<OpenGLMesh>()).get();
    mesh->layer = layer;
    mesh->colour = colour;
    mesh->descriptor = std::move (meshDescriptor);
    addMeshImages (imageCount, mesh);
    updateMeshTexture (mesh);

    if (notify)
        meshesChanged.emit();

    markDirty (true, true);
    return mesh;
}

void OpenGLElement::removeMesh (OpenGLMesh*& mesh, bool notify)
{
    // The record is moved out before the mesh dies, so that meshRemoved can hand it over after
    // this function has given up its lock.
    std::any meshDescriptor;

    {
        const std::scoped_lock lock (host.getRenderLock());

        // A pointer that is not in the list destroys nothing, yet it is still cleared and the
        // signals still go out.
        if (const auto found = std::ranges::find (meshes, mesh, [] (const auto& owned) { return owned.get(); });
            found != meshes.end())
        {
            meshDescriptor = std::move (mesh->descriptor);
            meshes.erase (found);
        }

        mesh = nullptr;
        markDirty (true, true);

        if (notify)
            meshesChanged.emit();
    }

    meshRemoved.emit (meshDescriptor);
}

void OpenGLElement::addMeshImages (int count, OpenGLMesh* mesh)
{
    const std::scoped_lock lock (host.getRenderLock());

    // Growing the vector may move the images, so no reference to one may be kept across this call.
    // A negative count adds none.
    mesh->images.resize (mesh->images.size() + (size_t) std::max (count, 0));
    updateMeshMatrices (mesh);
}

/// Maps the whole editor to clip space.
void OpenGLElement::resetProjection()
{
    constexpr float depthScale = -0.0075f;
    const auto size = host.getLogicalSize();
    // In an editor 600 pixels wide the factor is 300 / 600 = 0.5, so the right edge, 300 pixels or
    // 2 world units from the centre, lands on 1.
    const auto toClipSpace = [] (int length) { return 2.0f * pixelsPerWorldUnit / (float) std::max (length, 1); };

    projectionMatrix = makeScale (toClipSpace (size.x), toClipSpace (size.y), depthScale);
    viewMatrix = identityMatrix;
}

float OpenGLElement::snapToPixel (float logical) const
{
    const auto scale = host.getDisplayScale();
    // At a display scale of 1.25, 101 becomes 126.25, rounds to 126 and returns as 100.8.
    return std::round (scale * logical) / scale;
}

juce::Rectangle<float> OpenGLElement::snapToPixels (juce::Rectangle<float> logical) const
{
    // Edges are snapped rather than sizes, so areas that share an edge still meet; a width can
    // therefore change slightly as its area moves.
    return juce::Rectangle<float>::leftTopRightBottom (snapToPixel (logical.getX()), snapToPixel (logical.getY()),
                                                       snapToPixel (logical.getRight()),
                                                       snapToPixel (logical.getBottom()));
}

void OpenGLElement::setMeshArea (const juce::Rectangle<float>& area,
                                 float angle,
                                 OpenGLMesh* mesh,
                                 int imageIndex,
                                 bool markGeometryDirty,
                                 bool updateMatrices,
                                 bool markProgramDirty)
{
    const std::scoped_lock lock (host.getRenderLock());

    resetProjection();

    if (! juce::isPositiveAndBelow (imageIndex, mesh->images.size()))
        return;

    auto& image = mesh->images[(size_t) imageIndex];
    const auto getQuad = [&image] { return juce::Rectangle (image.x, image.y, image.width, image.height); };
    const auto oldQuad = getQuad();
    const auto snapped = snapToPixels (area);

    image.x = snapped.getX();
    // In an editor 400 pixels high, an area from y = 50 to 70 gets y = 350 and height -20.
    image.y = (float) host.getLogicalSize().y - snapped.getY();
    image.width = snapped.getWidth();
    image.height = -snapped.getHeight();
    image.angle = angle;

    // With the position moved to the origin, the quad keeps only its size: moving the mesh changes
    // its matrix and needs no new geometry.
    if (descriptor.useTranslation)
    {
        image.originX = std::exchange (image.x, 0.0f);
        image.originY = std::exchange (image.y, 0.0f);
    }

    setMeshImageSize (area, mesh);

    if (updateMatrices)
        updateMeshMatrices (mesh);

    // Quads are built from image 0, so a change to another image affects the matrices alone.
    markDirty (markGeometryDirty || (imageIndex == 0 && getQuad() != oldQuad), markProgramDirty);
}

void OpenGLElement::setMeshImage (int imageIndex, OpenGLMesh* mesh)
{
    const std::scoped_lock lock (host.getRenderLock());

    if (! juce::isPositiveAndBelow (imageIndex, mesh->images.size()))
        return;

    mesh->currentImage = (std::uint32_t) imageIndex;
    assignMeshImage (mesh, imageIndex);
    updateMeshMatrices (mesh);
}

void OpenGLElement::updateMeshMatrices (OpenGLMesh* mesh)
{
    // This check also rules out an empty list, which front() below relies on.
    if (mesh->currentImage >= mesh->images.size())
        return;

    const auto& image = mesh->images[mesh->currentImage];
    const auto& first = mesh->images.front();

    if (descriptor.useTranslation)
    {
        juce::Point offset (image.originX + mesh->translation[0], image.originY + mesh->translation[1]);

        // Rotation and scale act about the world's origin, so the offset must run from the
        // editor's centre to the area's centre. For x = 100 and width 40 in a 600 pixel editor:
        // 100 - (600 - 40) / 2 = -180, and the area's centre is indeed at 120, 180 left of 300.
        // The negative height makes the same formula work for y.
        if (descriptor.useRotation || descriptor.useScale)
            offset -= (host.getLogicalSize().toFloat() - juce::Point (image.width, image.height)) / 2.0f;

        mesh->translationMatrix = makeTranslation (offset.x / pixelsPerWorldUnit, offset.y / pixelsPerWorldUnit, 0.0f);
    }

    if (descriptor.useRotation)
        mesh->rotationMatrix = makeRotation (0.0f, 0.0f, image.angle);

    if (descriptor.useScale)
    {
        // The geometry has the size of image 0, so an image 60 wide over a first one of 40 is
        // stretched by 1.5. A zero base keeps the scale at 1 instead of dividing by it.
        const auto ratio = [] (float length, float base)
        { return juce::exactlyEqual (base, 0.0f) ? 1.0f : length / base; };
        mesh->scaleMatrix = makeScale (ratio (image.width, first.width), ratio (image.height, first.height), 1.0f);
    }
}

void OpenGLElement::setMeshBounds (const juce::Rectangle<double>& clip, OpenGLMesh* mesh)
{
    const std::scoped_lock lock (host.getRenderLock());
    const auto height = (double) host.getLogicalSize().y;

    // A clip reaching below the editor ends at 0: with height 400, y from 50 to 450 gives top 350
    // and bottom 0.
    mesh->window = { (float) clip.getX(), (float) (height - clip.getY()), (float) clip.getRight(),
                     (float) std::max (0.0, height - clip.getBottom()) };
}

void OpenGLElement::setMeshPosition (const juce::Rectangle<float>& bounds, OpenGLMesh* mesh)
{
    const std::scoped_lock lock (host.getRenderLock());
    const auto snapped = snapToPixels (bounds);

    mesh->bounds = { snapped.getX(), snapped.getY(), snapped.getWidth(), snapped.getHeight() };
}

void OpenGLElement::setMeshOffset (int x, int y, OpenGLMesh* mesh)
{
    const std::scoped_lock lock (host.getRenderLock());
    mesh->screenPosition = { snapToPixel ((float) x), snapToPixel ((float) y) };
}

void OpenGLElement::setMeshTranslation (int x, int y, OpenGLMesh* mesh)
{
    const std::scoped_lock lock (host.getRenderLock());

    mesh->translation[0] = (float) x;
    // Callers count y downwards, the matrices upwards.
    mesh->translation[1] = (float) -y;
    updateMeshMatrices (mesh);
}

void OpenGLElement::setMeshColour (float r, float g, float b, float a, OpenGLMesh* mesh)
{
    const std::scoped_lock lock (host.getRenderLock());
    mesh->floatVec4 = { r, g, b, a };
}

void OpenGLElement::setMeshScale (float a, float b, OpenGLMesh* mesh, bool lock)
{
    std::unique_lock betweenFrames (host.getRenderLock(), std::defer_lock);

    if (lock)
        betweenFrames.lock();

    // Each float is atomic on its own; take the lock when both must change in the same frame.
    mesh->floatVec2[0] = a;
    mesh->floatVec2[1] = b;
}

void OpenGLElement::setMeshOverlayColour (juce::Colour colour, OpenGLMesh* mesh)
{
    const std::scoped_lock lock (host.getRenderLock());
    mesh->overlayColour = colour;
}

void OpenGLElement::setMeshReplacementColour (juce::Colour colour, OpenGLMesh* mesh)
{
    const std::scoped_lock lock (host.getRenderLock());
    mesh->replacementColour = colour;
}

void OpenGLElement::setMeshFade (bool visible, OpenGLMesh* mesh, float milliseconds)
{
    mesh->fadeTime = milliseconds;
    mesh->fadeIn = visible;

    // A fade-out shorter than one frame hides the mesh at once, so isMeshVisible() is false on
    // return. At 60 frames per second that holds for 10 ms but not for 20 ms, which is left to the
    // frames.
    if (! visible && getFrameTime() > milliseconds)
        mesh->visibility = 0.0f;
}

void OpenGLElement::setMeshAlpha (float alpha, OpenGLMesh* mesh)
{
    mesh->alpha = alpha;
}

void OpenGLElement::setMeshFadeAlpha (float value, OpenGLMesh* mesh)
{
    mesh->fadeAlpha = value;
}

void OpenGLElement::setMeshFloatValue (float value, OpenGLMesh* mesh)
{
    mesh->floatValue = value;
}

bool OpenGLElement::isMeshVisible (const OpenGLMesh* mesh) const
{
    return mesh->visibility > 0.0f;
}

void OpenGLElement::setMeshGeometry (const OpenGLGeometry& geometry, OpenGLMesh* mesh)
{
    const std::scoped_lock lock (host.getRenderLock());

    mesh->vertices = geometry.vertices;
    mesh->indices = geometry.indices;

    // Only the mesh's own copy is converted to world units: 300 pixels become 2. Normals and
    // texture coordinates stay as given.
    for (auto& vertex : mesh->vertices)
        for (auto& coordinate : vertex.position)
            coordinate /= pixelsPerWorldUnit;

    geometryDirty = true;
}

void OpenGLElement::setUniformData (int offset, const float* values, int count, bool lock)
{
    std::unique_lock betweenFrames (host.getRenderLock(), std::defer_lock);

    if (lock)
        betweenFrames.lock();

    dataTexture.write (offset, { values, (size_t) std::max (count, 0) });
}
} // namespace OV
