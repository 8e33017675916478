/*
 * Paints JUCE graphics into a software image and copies that into a mesh's area of an OpenGL
 * target. Creation finds the target, adds the mesh and subscribes to the target's area changes;
 * painting then replaces the stored picture and copies it. The same copy step serves the signal,
 * so a repack needs no new painting. Without a target, painting and resizing do nothing.
 */
#include "gui/base/TargetArea.h"

#include "gl/OpenGLComponentTarget.h"
#include "gui/base/PluginEditorCommons.h"

namespace OV
{
bool TargetArea::create (const ImageReference& area, const Options& options)
{
    // An earlier area is given up even if the new one cannot be had.
    reset();

    auto* found = dynamic_cast<OpenGLComponentTarget*> (owner.editor->findOpenGLElement (area.imageSet));
    const OpenGLComponentTargetDescriptor record { area.area.toFloat(), options.name, options.repackOnRemove };

    // A frame must not see the mesh before it has its area.
    const std::scoped_lock lock (owner.editor->renderLock);

    if (found == nullptr || ! WidgetMesh::create (area.imageSet, record))
        return false;

    target = found;
    target->areasChanged.connect (this, [this] { copyIntoTarget(); });

    if (options.useNamedArea)
        target->applyComponentArea (get(), options.name);

    return true;
}

void TargetArea::reset()
{
    // Disconnected first, so a signal sent during the removal cannot reach a half-reset object.
    disconnectAll();
    WidgetMesh::reset();
    target = nullptr;
    picture = {};
}

void TargetArea::setAreaSize (int width, int height)
{
    if (target != nullptr)
        target->setComponentAreaSize (get(), (float) width, (float) height);
}

void TargetArea::paint (const std::function<void (juce::Graphics&)>& painter)
{
    if (target == nullptr)
        return;

    const auto scale = getRasterScale();
    // Converts artwork pixels to raster pixels. With an artworkScale of 2 and a raster scale of
    // 1.5, an area of 160 by 40 gets a picture of 120 by 30. The minimum of 1 below keeps an empty
    // area from asking for an empty image.
    const auto pixels = target->getComponentArea (get()).toFloat() * (scale / artworkScale);
    const juce::Image image (juce::Image::ARGB, std::max (1, juce::roundToInt (pixels.getWidth())),
                             std::max (1, juce::roundToInt (pixels.getHeight())), true, juce::SoftwareImageType());
    {
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (scale));
        painter (g);
    }

    setImage (image);
}

void TargetArea::setImage (const juce::Image& image)
{
    if (target == nullptr)
        return;

    picture = image;
    copyIntoTarget();
}

float TargetArea::getRasterScale() const
{
    return owner.editor->getRasterScale();
}

void TargetArea::copyIntoTarget()
{
    // Before the first paint there is no picture, and a signal from the target changes nothing.
    if (picture.isValid())
        target->paintComponentArea (get(), [this] (juce::Graphics& g) { g.drawImageAt (picture, 0, 0); });
}
} // namespace OV
