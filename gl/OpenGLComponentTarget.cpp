/*
 * Keeps one software image in which each mesh owns an area, and copies the painted parts to a
 * texture. Painting adds to `repainted`, renderTargets() uploads those parts during a frame, and
 * createGeometry() points the quads at them. A change of layout goes through requestPack() to
 * packComponentAreas(), which replaces the image and then has everything painted again. Meshes
 * with the same name share one area, whose entry in `componentAreas` overrides the copies in their
 * records.
 */
#include "gl/OpenGLComponentTarget.h"

#include "gl/OpenGLShaderSource.h"
#include "gl/TextureAtlasPacker.h"

namespace OV
{
namespace
{
using Record = OpenGLComponentTargetDescriptor;

// At least one pixel each way, so that the image is never null.
juce::Image createClearImage (int width, int height)
{
    return { juce::Image::ARGB, std::max (width, 1), std::max (height, 1), true, juce::SoftwareImageType() };
}
} // namespace

OpenGLComponentTarget::OpenGLComponentTarget (OpenGLHost& hostToUse, const OGLTargetDescriptor& layer)
    : OpenGLElement (hostToUse, layer, ShaderKind::componentTarget),
      targetImage (createClearImage (layer.width, layer.height)),
      autoPack (layer.autoPack),
      componentAreas (layer.presetAreas)
{
    meshRemoved.connect (this,
                         [this] (const std::any& removed)
                         {
                             if (const auto* record = std::any_cast<Record> (&removed);
                                 record != nullptr && record->repackOnRemove)
                                 requestPack();
                         });
}

OpenGLComponentTarget::~OpenGLComponentTarget()
{
    // Without this a callback still queued could reach an object that is partly destroyed.
    cancelPendingUpdate();
}

void OpenGLComponentTarget::requestPack()
{
    if (autoPack)
    {
        // The flag goes first, since the callback does nothing when it finds it unset.
        packPending = true;
        triggerAsyncUpdate();
    }
}

void OpenGLComponentTarget::handleAsyncUpdate()
{
    packComponentAreas();
}

void OpenGLComponentTarget::applyComponentArea (OpenGLMesh* mesh, const juce::String& name)
{
    const std::scoped_lock lock (host.getRenderLock());
    const auto shared = componentAreas.find (name);

    // An unknown name gets its entry later, when collectAreas() finds it in the mesh's record.
    if (shared == componentAreas.end())
        requestPack();
    else if (auto* record = mesh->getDescriptor<Record>(); record != nullptr && autoPack)
        record->area = shared->second;
}

// Refreshes the mesh's record from the shared area before returning it. Whoever changes the area
// of a named mesh must therefore change the shared entry as well, or the next call here undoes it.
juce::Rectangle<float> OpenGLComponentTarget::resolveArea (OpenGLMesh& mesh)
{
    auto* record = mesh.getDescriptor<Record>();

    if (record == nullptr)
        return {};

    if (const auto shared = componentAreas.find (record->name);
        record->name.isNotEmpty() && shared != componentAreas.end())
        record->area = shared->second;

    return record->area;
}

juce::Rectangle<int> OpenGLComponentTarget::getComponentArea (OpenGLMesh* mesh)
{
    const std::scoped_lock lock (host.getRenderLock());
    return resolveArea (*mesh).toNearestInt();
}

void OpenGLComponentTarget::setComponentAreaSize (OpenGLMesh* mesh, float width, float height)
{
    const std::scoped_lock lock (host.getRenderLock());
    const auto area = resolveArea (*mesh);
    auto* record = mesh->getDescriptor<Record>();

    if (record == nullptr || area == area.withSize (width, height))
        return;

    record->area.setSize (width, height);

    if (const auto shared = componentAreas.find (record->name); shared != componentAreas.end())
        shared->second = record->area;

    // renderTargets() compares the meshes' areas only when something was painted or this flag is
    // set.
    geometryDirty = true;
    requestPack();
}

void OpenGLComponentTarget::paintComponentArea (OpenGLMesh* mesh, const std::function<void (juce::Graphics&)>& paint)
{
    const std::scoped_lock lock (host.getRenderLock());
    // getComponentArea() takes the render lock a second time, so that lock has to be recursive.
    const auto area = getComponentArea (mesh);
    const auto inside = area.getIntersection (targetImage.getBounds());

    // While a re-layout is due the area may still be another mesh's, and `areasChanged` will ask for it again.
    if (isPackDue() || inside.isEmpty())
        return;

    targetImage.clear (inside);
    repainted.add (inside);

    juce::Graphics g (targetImage);
    // The clip is in image coordinates and so must be set before the origin moves. For an area at
    // (100, 40), the point (0, 0) in `paint` is then pixel (100, 40).
    g.reduceClipRegion (inside);
    g.setOrigin (area.getPosition());
    paint (g);
}

/// The meshes' own areas in their order, then the shared ones by name.
std::vector<juce::Rectangle<float>*> OpenGLComponentTarget::collectAreas()
{
    std::vector<juce::Rectangle<float>*> areas;

    for (const auto& mesh : meshes)
    {
        // The first mesh with a new name sets the size of the shared area; try_emplace() ignores
        // the later ones.
        if (auto* record = mesh->getDescriptor<Record>())
        {
            if (record->name.isEmpty())
                areas.push_back (&record->area);
            else
                componentAreas.try_emplace (record->name, record->area);
        }
    }

    // Taken only after the loop, when every name is in the map. The pointers lead into the map and
    // the records, so they hold only while the lock keeps both unchanged.
    for (auto& entry : componentAreas)
        areas.push_back (&entry.second);

    return areas;
}

void OpenGLComponentTarget::packComponentAreas()
{
    const std::scoped_lock lock (host.getRenderLock());

    // Clearing the flag first lets a request that arrives from now on start another round, while a
    // callback left over from this one ends here.
    if (! packPending.exchange (false) || ! autoPack)
        return;

    const auto areas = collectAreas();
    std::vector<PackRect> rects;
    rects.reserve (areas.size());

    // The casts drop fractions: a width of 120.8 is packed as 120.
    for (const auto* area : areas)
        rects.push_back ({ 0, 0, (int) area->getWidth(), (int) area->getHeight() });

    const auto extent = TextureAtlasPacker::pack (rects, { .maxSize = host.getMaxTextureSize() });

    if (extent.width == 0 || extent.height == 0)
        return;

    // Relies on the packer leaving `rects` in the order of `areas`.
    for (size_t i = 0; i < areas.size(); ++i)
        *areas[i] = juce::Rectangle (rects[i].x, rects[i].y, rects[i].width, rects[i].height).toFloat();

    for (const auto& mesh : meshes)
        resolveArea (*mesh);

    targetImage = createClearImage (extent.width, extent.height);
    targetsDirty = true;
    geometryDirty = true;
    // Comes last because the receivers paint at once, and paintComponentArea() needs the new
    // areas, the new image and a cleared `packPending`.
    areasChanged.emit();
}

bool OpenGLComponentTarget::prepareTexture()
{
    // Skipping the upload leaves the texture and each `uploadedArea` as they were, so the old
    // quads still match the old pixels.
    if (isPackDue())
        triggerAsyncUpdate();
    else
        renderTargets();

    // Between scales 1 and 2 texels and pixels match; outside, the picture is stretched.
    targetTexture.setLinearFiltering (! juce::exactlyEqual (host.getRasterScale(), host.getDisplayScale()));
    targetTexture.bind();
    return ! targetTexture.getBounds().isEmpty();
}

/// Uploads what was painted since the last frame. Texture rows are in the image's order, top first.
void OpenGLComponentTarget::renderTargets()
{
    const auto isNew = targetTexture.setSize (targetImage.getWidth(), targetImage.getHeight());

    if (targetsDirty.exchange (false) || isNew)
        repainted = targetImage.getBounds();

    // With nothing painted and no geometry to rebuild, neither the texture nor the areas can need
    // work.
    if (repainted.isEmpty() && ! geometryDirty)
        return;

    const juce::Image::BitmapData pixels (targetImage, juce::Image::BitmapData::readOnly);

    for (const auto& area : repainted)
        targetTexture.write (area, pixels.getPixelPointer (area.getX(), area.getY()),
                             pixels.lineStride / pixels.pixelStride);

    repainted.clear();

    // The quads use `uploadedArea`, which changes only here, right after the pixels. Raising the
    // flag now still counts for this frame, as render() tests it after prepareTexture().
    for (const auto& mesh : meshes)
        if (const auto area = resolveArea (*mesh); std::exchange (mesh->uploadedArea, area) != area)
            geometryDirty = true;
}

OpenGLGeometry OpenGLComponentTarget::createGeometry()
{
    // Areas are reserved at `artworkScale` but painted at the raster scale, from the top left. If
    // the raster scale is half of `artworkScale`, a 200 by 100 area shows only its first 100 by 50
    // texels.
    const auto paintedShare = host.getRasterScale() / artworkScale;

    return createQuads (
        [paintedShare] (const OpenGLMesh& mesh) -> std::optional<TextureCorners>
        {
            const auto& area = mesh.uploadedArea;

            if (area.isEmpty())
                return {};

            return TextureCorners { area.getTopLeft(), area.getRelativePoint (paintedShare, paintedShare) };
        });
}

void OpenGLComponentTarget::releaseGL()
{
    const std::scoped_lock lock (host.getRenderLock());

    // `targetImage` stays in main memory, so a new texture can be filled from it without any
    // widget painting again.
    targetTexture.release();
    OpenGLElement::releaseGL();
}
} // namespace OV
