/*
 * Scrolls a canvas of child components and keeps it large enough for them. A refresh measures the
 * visible children, shifts the children to make room for the margins, and sizes the canvas; a
 * layout only repeats the sizing with the content last measured. With OpenGL, a scroll bar with a
 * target area stays in place as a transparent JUCE component that takes the mouse, while a
 * snapshot of it is shown in that area. The snapshots are renewed when the view, the canvas size,
 * the placement or the hovering changes.
 */
#include "gui/containers/GUIViewport.h"

#include "gl/ImageResampler.h"
#include "gl/OpenGLHost.h"
#include "gui/base/LookAndFeelCommons.h"

namespace OV
{
void GUIViewport::MyViewport::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    juce::Viewport::mouseWheelMove (e, wheel);
    owner.mouseWheelMoved.emit (e, wheel);
}

void GUIViewport::MyViewport::visibleAreaChanged (const juce::Rectangle<int>& newArea)
{
    owner.updateOpenGLBounds (false);
    owner.visibleAreaChanged.emit (newArea);
    owner.renderScrollBars();
}

void GUIViewport::CanvasComponent::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    mouseWheelSignal.emit (e, wheel);
    juce::Component::mouseWheelMove (e, wheel);
}

//==============================================================================
GUIViewport::GUIViewport (const ViewportDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record),
      margins (record.margins),
      trimToContent (record.trimToContent),
      horizontalBar { viewport.getHorizontalScrollBar(), record.horizontalScrollBar, TargetArea (*this) },
      verticalBar { viewport.getVerticalScrollBar(), record.verticalScrollBar, TargetArea (*this) }
{
    canvas.setWantsKeyboardFocus (true);

    viewport.setLookAndFeel (&getLookAndFeel());
    // The false keeps ownership here: the canvas is a member, which the viewport must not delete.
    viewport.setViewedComponent (&canvas, false);
    // The last two arguments let the wheel scroll a direction even while its bar is hidden. A
    // direction whose bar is disabled gets neither.
    viewport.setScrollBarsShown (verticalBar.enabled, horizontalBar.enabled, verticalBar.enabled,
                                 horizontalBar.enabled);

    viewport.addComponentListener (this);
    canvas.addComponentListener (this);
    components.push_back (&viewport);

    if (record.configure)
        record.configure (*this);
}

GUIViewport::~GUIViewport()
{
    // The interceptor is declared after the viewport and so destroyed before it; the bars must let
    // go of it first.
    for (auto* bar : { &horizontalBar, &verticalBar })
        bar->component.removeMouseListener (&interceptor);

    viewport.removeComponentListener (this);
    canvas.removeComponentListener (this);
}

void GUIViewport::init()
{
    auto reference = descriptor.images.begin();

    // Only enabled bars use up a reference: with the horizontal bar disabled, the vertical one
    // takes the first.
    for (auto* bar : { &horizontalBar, &verticalBar })
    {
        if (! bar->enabled || bar->area || reference == descriptor.images.end())
            continue;

        if (bar->area.create ({ descriptor.images.front().imageSet, (reference++)->area }))
        {
            // Transparent rather than hidden, because a hidden component would get no mouse
            // events.
            bar->component.setAlpha (0.0f);
            bar->component.addMouseListener (&interceptor, true);
        }
    }
}

void GUIViewport::layout()
{
    GUIElement::layout();
    resizeCanvas();
}

void GUIViewport::componentVisibilityChanged (juce::Component& component)
{
    // This object listens to the viewport and the canvas alike. Changing the canvas below calls
    // this method again, with the canvas, and that call goes straight to the base.
    if (&component == &viewport)
    {
        canvas.setVisible (viewport.isVisible());

        for (auto* bar : { &horizontalBar, &verticalBar })
            bar->area.setVisible (viewport.isVisible());
    }

    GUIElement::componentVisibilityChanged (component);
}

//==============================================================================
void GUIViewport::update()
{
    // Not Rectangle::getUnion, which would pass over children without a size.
    constexpr auto beyondAll = std::numeric_limits<int>::max();
    auto left = beyondAll, top = beyondAll, right = -beyondAll, bottom = -beyondAll;

    for (const auto* child : canvas.getChildren())
    {
        if (! child->isVisible())
            continue;

        const auto bounds = getUnshiftedBounds (*child);
        left = std::min (left, bounds.getX());
        top = std::min (top, bounds.getY());
        right = std::max (right, bounds.getRight());
        bottom = std::max (bottom, bounds.getBottom());
    }

    // Without a visible child the content stays empty and the children keep the shift they have.
    content = {};

    if (left != beyondAll)
    {
        // With margins of 5, a 100 x 50 child at (-20, 10) is shifted by (25, 5) to (5, 15), which
        // keeps its distance from the origin's top edge. Trimmed, it is shifted by (25, -5) to (5,
        // 5).
        if (! trimToContent)
        {
            left = std::min (left, 0);
            top = std::min (top, 0);
        }

        content = juce::Rectangle<int>::leftTopRightBottom (left, top, right, bottom);
        shiftChildren ({ margins.left - left, margins.top - top });
    }

    resizeCanvas();
}

// A child still at the bounds that `shiftChildren` gave it has the shift in them; any other bounds
// come from elsewhere and count as unshifted. With a shift of (25, 5), a child left at (5, 15)
// yields (-20, 10). The stored pointer is only compared, never followed, so it may outlive its
// child.
juce::Rectangle<int> GUIViewport::getUnshiftedBounds (const juce::Component& child) const
{
    const auto isAsLeft = [&] (const ShiftedChild& shifted)
    { return shifted.component == &child && shifted.bounds == child.getBounds(); };

    return std::ranges::any_of (shiftedChildren, isAsLeft) ? child.getBounds() - shift : child.getBounds();
}

void GUIViewport::shiftChildren (juce::Point<int> newShift)
{
    // A new shift of zero must still go on if there was an old one, which has to be taken off.
    if (shift.isOrigin() && newShift.isOrigin())
        return;

    std::vector<ShiftedChild> shifted;
    auto anyMoved = false;

    // Hidden children move too, so that one shown later is in line with the rest.
    for (auto* child : canvas.getChildren())
    {
        const auto bounds = getUnshiftedBounds (*child) + newShift;
        anyMoved = anyMoved || bounds != child->getBounds();
        child->setBounds (bounds);
        shifted.push_back ({ child, bounds });
    }

    // Only after the loop, since `getUnshiftedBounds` needs the old shift and the old list for
    // each child.
    shift = newShift;
    shiftedChildren = std::move (shifted);

    if (anyMoved)
        GUIElement::updateOpenGLBounds (false);
}

void GUIViewport::resizeCanvas()
{
    const auto roomFor = [this] (const Bar& bar) { return bar.enabled ? viewport.getScrollBarThickness() : 0; };
    const auto width = std::max (viewport.getWidth(), margins.left + content.getWidth() + margins.right);
    const auto height = std::max (viewport.getHeight(), margins.top + content.getHeight() + margins.bottom);
    const auto before = canvas.getLocalBounds();

    // In a viewport 300 wide, content of 200 with margins of 5 and a bar of 8 gives 300 - 8 = 292,
    // which fits beside the vertical bar. The lower limit of 0 is for a viewport narrower than its
    // bar.
    canvas.setSize (std::max (0, width - roomFor (verticalBar)), std::max (0, height - roomFor (horizontalBar)));

    // The thumbs change with the canvas even where the visible area does not.
    if (canvas.getLocalBounds() != before)
        renderScrollBars();
}

//==============================================================================
void GUIViewport::updateOpenGLBounds (bool force)
{
    if (const auto placement = takePlacement (viewport, force))
    {
        const auto thickness = static_cast<float> (viewport.getScrollBarThickness());
        const auto area = placement->area.toFloat();

        // Strips along the bottom and right edges: in an area 200 high, a thickness of 8 starts
        // the horizontal one 192 below the top.
        horizontalBar.area.place (*placement, area.withTop (area.getBottom() - thickness));
        verticalBar.area.place (*placement, area.withLeft (area.getRight() - thickness));

        for (auto* bar : { &horizontalBar, &verticalBar })
            bar->area.clipToParent();

        if (placement->boundsChanged || placement->scaleChanged)
            renderScrollBars();
    }

    GUIElement::updateOpenGLBounds (force);
}

void GUIViewport::renderScrollBars()
{
    for (auto* bar : { &horizontalBar, &verticalBar })
    {
        if (! bar->area)
            continue;

        if (! bar->component.isVisible())
        {
            // Paints nothing, so that the last snapshot does not linger once JUCE has hidden the
            // bar.
            bar->area.paint ([] (juce::Graphics&) {});
            continue;
        }

        const auto bounds = bar->component.getLocalBounds();
        // In raster pixels: a bar of 8 x 200 at a scale of 1.5 becomes 12 x 300. The snapshot is
        // taken at the artwork's scale and then resampled to this size.
        const auto size = (bounds.toFloat() * bar->area.getRasterScale()).toNearestInt();
        const auto snapshot = bar->component.createComponentSnapshot (bounds, true, artworkScale);
        bar->area.setImage (ImageResampler::resampled (snapshot, size.getWidth(), size.getHeight()));
    }
}
} // namespace OV
