/*
 * Shows a slider through OpenGL meshes, one per film strip, plus a target into which receivers of
 * `drawIntoTarget` paint. place() must run before a value can be shown, since it supplies the area
 * in which the sprites travel. After that showValue() picks the frame, angle and position for each
 * strip and repaints the target. Which strips are visible depends on the slider's visibility and
 * enabled state, combined in isShown().
 */
#include "gui/sliders/SliderMeshes.h"

#include "gl/OpenGLElement.h"
#include "gui/base/PluginEditorCommons.h"
#include "gui/sliders/GSlider.h"

namespace OV
{
namespace
{
constexpr float degreesPerTurn = 360.0f;

OpenGLMultiImageMeshDescriptor describeFrames (const SliderFilmstrip& film)
{
    const auto first = film.getFrame (0);
    // The mesh is described by frame 0, and other frames are given as offsets from it. The film is
    // captured by value, so the function does not depend on the caller's strip.
    return { first.toFloat(), [film, first] (int n) { return film.getFrame (n).getPosition() - first.getPosition(); } };
}
} // namespace

GUISlider::Meshes::Meshes (GUISlider& ownerToUse) : owner (ownerToUse), target (ownerToUse)
{
    const auto& images = owner.descriptor.images;

    for (const auto& film : owner.gslider->filmstrips)
    {
        // Strip i takes its picture from image i, so there must be at least as many images as film
        // strips. The size is read before the new strip is added.
        const auto& sheet = images[strips.size()].imageSet;
        auto& mesh = strips.emplace_back (Strip { film, WidgetMesh (owner) }).mesh;

        // Stacks the groups: strips for the enabled state lie one layer above those shown always,
        // and strips for the disabled state two.
        if (mesh.create (sheet, describeFrames (film), film.getNumPositions()))
            mesh.get()->layer += (std::uint32_t) film.getGroup();
    }

    for (const auto& image : images)
        if (! target && target.create (image))
            targetSize = image.area.withZeroOrigin();
}

void GUISlider::Meshes::place (const MeshPlacement& placement)
{
    // showValue() below takes this lock again on the same thread, so `renderLock` has to be
    // recursive.
    const std::scoped_lock lock (owner.editor->renderLock);
    const auto value = owner.getNormalisedValue (0);
    sliderArea = placement.area.toFloat();

    // The quad is built from a mesh's first image. The others are placed when they come to be shown.
    for (size_t i = 0; i < strips.size(); ++i)
    {
        if (auto& mesh = strips[i].mesh)
        {
            mesh.getLayer()->setMeshArea (getThumbArea (i, value), 0.0f, mesh.get(), 0, placement.boundsChanged,
                                          /*updateMatrices*/ false, placement.scaleChanged);
            mesh.clipToParent();
        }
    }

    target.place (placement);
    target.clipToParent();
    showValue (value);
}

void GUISlider::Meshes::showValue (float normalised)
{
    if (sliderArea.isEmpty())
        return;

    const std::scoped_lock lock (owner.editor->renderLock);

    for (size_t i = 0; i < strips.size(); ++i)
    {
        auto& [film, mesh, area] = strips[i];

        if (! mesh)
            continue;

        auto& layer = *mesh.getLayer();
        const auto phase = juce::jlimit (0.0f, 1.0f, film.getPhase (normalised));
        // Truncates, so the last position appears only at phase 1. With 10 frames run through
        // twice there are 20 positions: phase 0.5 gives (int) 9.5 = 9, and phase 1 gives 19, which
        // getFrame() wraps to frame 9.
        const auto frame = (int) ((float) (film.getNumPositions() - 1) * phase);
        const auto angle = film.rotates() ? (1.0f - phase) * degreesPerTurn : 0.0f;
        const auto previous = std::exchange (area, getThumbArea (i, normalised));

        // Where the layer cannot translate its meshes, a move means rebuilding the quad from image
        // 0. Comparing the areas saves that work when only the frame changes.
        if (area != previous && ! layer.getDescriptor().useTranslation)
            layer.setMeshArea (area, angle, mesh.get(), 0, /*markGeometryDirty*/ true, false, false);

        layer.setMeshArea (area, angle, mesh.get(), frame, /*markGeometryDirty*/ false, false, false);
        layer.setMeshImage (frame, mesh.get());
    }

    paintTarget();
}

/// As large as fits without distortion, and travelling through whatever room that leaves.
juce::Rectangle<float> GUISlider::Meshes::getThumbArea (size_t index, float normalised) const
{
    if (owner.thumbArea)
        return owner.thumbArea ((int) index);

    const auto aspect = strips[index].film.getAspectRatio();
    // A square frame in an area of 100 by 20 becomes 20 by 20, which leaves 80 of horizontal
    // travel: value 0.5 puts it 40 from the left.
    const auto width = std::min (sliderArea.getHeight() * aspect, sliderArea.getWidth());
    const auto height = std::min (sliderArea.getWidth() / aspect, sliderArea.getHeight());

    const auto scale = std::max (1.0f, owner.editor->getDisplayScale());
    // Rounds down to whole physical pixels: at scale 1.5, 10.5 becomes 15.75, then 15, and so 10.0
    // again in logical units.
    const auto floorToPixel = [scale] (float logical) { return std::floor (logical * scale) / scale; };

    return { floorToPixel (sliderArea.getX() + (sliderArea.getWidth() - width) * normalised),
             floorToPixel (sliderArea.getY() + (sliderArea.getHeight() - height) * (1.0f - normalised)), width,
             height };
}

void GUISlider::Meshes::paintTarget()
{
    if (! target || targetSize.isEmpty())
        return;

    juce::Image picture (juce::Image::ARGB, targetSize.getWidth(), targetSize.getHeight(), /*clearImage*/ true,
                         juce::SoftwareImageType());
    owner.drawIntoTarget.emit (picture, targetSize, target.getRasterScale());
    target.setImage (picture);
}

bool GUISlider::Meshes::isShown (const Strip& strip) const
{
    const auto hiddenGroup = owner.isEnabled() ? SliderFilmstrip::disabledGroup : SliderFilmstrip::enabledGroup;
    return sliderVisible && strip.film.getGroup() != hiddenGroup;
}

void GUISlider::Meshes::fade (bool visible, int ms)
{
    // Must be set before the loop, because isShown() reads it.
    sliderVisible = visible;
    target.fade (visible, ms);

    for (auto& strip : strips)
        strip.mesh.fade (isShown (strip), ms);
}

void GUISlider::Meshes::enabledStateChanged()
{
    // Switches at once, without a fade. Strips of the always group look the same in both states
    // and are left alone.
    for (auto& strip : strips)
        if (strip.film.getGroup() != SliderFilmstrip::alwaysGroup)
            strip.mesh.setVisible (isShown (strip));
}

void GUISlider::Meshes::setAlpha (float alpha)
{
    for (auto& strip : strips)
        if (strip.mesh)
            strip.mesh.get()->alpha = alpha;

    if (target)
        target.get()->alpha = alpha;
}
} // namespace OV
