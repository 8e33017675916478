/*
 * Draws a button from a sprite strip and fades from one frame to the next. The sprite is one
 * piece, or nine if a stretchable centre is given, and each piece has a mesh for the current frame
 * and, if the layer can cross-fade, one for the previous frame. Placement lays the pieces out,
 * while repeated calls with the wanted frame drive the fade. Alpha, tint and visibility go to the
 * meshes that exist.
 */
#include "gui/buttons/ButtonSprite.h"

#include "gl/OpenGLElement.h"
#include "gui/base/PluginEditorCommons.h"

namespace OV
{
namespace
{
// The fade advances by this step per call and measures no time, so its length holds only if calls
// come 60 times a second.
constexpr float updateIntervalMs = 1000.0f / 60.0f;

using Area = juce::Rectangle<float>;

/// Cuts along the edges of `centre`, and gives the pieces row by row.
std::vector<Area> cutIntoNine (Area whole, Area centre)
{
    // Four edges on each axis bound three columns and three rows. The result runs from top left to
    // bottom right, and construction and placement both rely on this order to match pieces by
    // index.
    const std::array xs { whole.getX(), centre.getX(), centre.getRight(), whole.getRight() };
    const std::array ys { whole.getY(), centre.getY(), centre.getBottom(), whole.getBottom() };
    std::vector<Area> pieces;

    for (size_t row = 0; row < 3; ++row)
        for (size_t column = 0; column < 3; ++column)
            pieces.push_back (Area::leftTopRightBottom (xs[column], ys[row], xs[column + 1], ys[row + 1]));

    return pieces;
}

void showImage (WidgetMesh& mesh, int index)
{
    if (mesh)
        mesh.getLayer()->setMeshImage (index, mesh.get());
}

void setFadeAlpha (WidgetMesh& mesh, float value)
{
    if (mesh)
        mesh.get()->fadeAlpha = value;
}
} // namespace

template <typename Function>
void ButtonSprite::forEachMesh (Function&& function)
{
    // Skips meshes that were not created, so the callbacks may use the layer and mesh without a
    // null test.
    for (auto& slice : slices)
        for (auto* mesh : { &slice.previous, &slice.current })
            if (*mesh)
                function (*mesh);
}

ButtonSprite::ButtonSprite (GUIElement& button, const juce::String& sheet, const ButtonFrames& framesToUse, Area centre)
    : frames (framesToUse), stretchedCentre (centre)
{
    const auto* layer = button.editor->findOpenGLElement (sheet);
    const auto crossFades = layer != nullptr && layer->getDescriptor().useFadeAlpha;
    const auto first = frames.getFirstFrame();
    // Every piece moves by the height of a whole frame, not by its own: with frames 40 high, frame
    // 2 lies 80 pixels lower for all nine pieces.
    const auto offset = [height = first.getHeight()] (int n) { return juce::Point (0, (int) ((float) n * height)); };

    for (const auto& piece : centre == Area() ? std::vector { first } : cutIntoNine (first, centre))
    {
        const OpenGLMultiImageMeshDescriptor record { piece, offset };
        auto& slice = slices.emplace_back (Slice { WidgetMesh (button), WidgetMesh (button) });

        if (crossFades)
            slice.previous.create (sheet, record, frames.getCount());

        // Raises the current mesh one step above the previous one, so that the new frame fades in
        // over the old.
        if (slice.current.create (sheet, record, frames.getCount()))
            ++slice.current.get()->layer;
    }
}

void ButtonSprite::place (const MeshPlacement& placement)
{
    const auto whole = placement.area.toFloat();
    std::vector areas { whole };

    if (slices.size() > 1)
    {
        const auto first = frames.getFirstFrame();
        // The rims go from sheet pixels to editor units and keep that size. With an artworkScale
        // of 2, a rim of 10 becomes 5, so a button of 100 by 50 at the origin has its centre from
        // (5, 5) to (95, 45), and only the middle row and column stretch.
        const auto nearRim = (stretchedCentre.getTopLeft() - first.getTopLeft()) / artworkScale;
        const auto farRim = (first.getBottomRight() - stretchedCentre.getBottomRight()) / artworkScale;
        const auto topLeft = whole.getTopLeft() + nearRim;
        const auto bottomRight = whole.getBottomRight() - farRim;
        areas = cutIntoNine (whole, Area::leftTopRightBottom (topLeft.x, topLeft.y, bottomRight.x, bottomRight.y));
    }

    for (size_t i = 0; i < slices.size(); ++i)
    {
        slices[i].previous.place (placement, areas[i]);
        slices[i].current.place (placement, areas[i]);
    }

    forEachMesh ([] (WidgetMesh& mesh) { mesh.clipToParent(); });
}

void ButtonSprite::showFrame (int frame, int fadeMs, bool fadePreviousFrame)
{
    // A frame asked for during a fade does not interrupt it. It starts on a later call, once the
    // fade has ended and if it is still the one wanted.
    const auto starts = frame != currentFrame && fadeRemainingMs <= 0.0f;

    // At least 1 ms, which avoids a division by zero and lets a fade of 0 ms finish within this
    // same call.
    if (starts)
        fadeRemainingMs = fadeDurationMs = std::max (1.0f, (float) fadeMs);

    if (fadeRemainingMs <= 0.0f)
        return;

    fadeRemainingMs = std::max (0.0f, fadeRemainingMs - updateIntervalMs);
    // With 100 ms, the first call leaves about 83 ms, so the previous frame is at 0.83 and the
    // current one at 0.17. The fade ends after about six calls.
    const auto remaining = fadeRemainingMs / fadeDurationMs;

    // In this order, a frame that is drawn meanwhile never shows the new image at full strength.
    for (auto& slice : slices)
    {
        if (starts)
            showImage (slice.previous, currentFrame);

        // Otherwise the previous mesh keeps the fade alpha it has, and the new frame comes in over
        // an old one that does not fade.
        if (fadePreviousFrame)
            setFadeAlpha (slice.previous, remaining);

        setFadeAlpha (slice.current, 1.0f - remaining);

        if (starts)
            showImage (slice.current, frame);
    }

    // Set after the loop, because every slice still needs the old number for its previous mesh.
    if (starts)
        currentFrame = frame;
}

void ButtonSprite::setAlpha (float alpha)
{
    for (auto& slice : slices)
    {
        // Written to the mesh's alpha, apart from its fade alpha, so a running fade keeps its
        // progress.
        if (slice.current)
            slice.current.get()->alpha = alpha;

        // The previous frame must not show through a translucent button.
        if (slice.previous)
            slice.previous.get()->alpha = alpha < 1.0f ? 0.0f : 1.0f;
    }
}

void ButtonSprite::setTint (juce::Colour overlay, juce::Colour replacement)
{
    // Both frames get the colours, so the tint does not change in the course of a cross-fade.
    forEachMesh (
        [&] (WidgetMesh& mesh)
        {
            mesh.getLayer()->setMeshOverlayColour (overlay, mesh.get());
            mesh.getLayer()->setMeshReplacementColour (replacement, mesh.get());
        });
}

void ButtonSprite::fade (bool visible, int ms)
{
    forEachMesh ([&] (WidgetMesh& mesh) { mesh.fade (visible, ms); });
}
} // namespace OV
