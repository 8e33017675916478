/*
 * Turns a drag on the corner into new editor bounds while the top-left stays put. The press stores
 * the starting bounds, and each drag step adds the whole distance since then, so rounding does not
 * build up. A constrainer, if there is one, applies the bounds between its start and end calls.
 */
#include "gui/base/ResizeCorner.h"

#include "gui/base/PluginEditorCommons.h"

namespace OV
{
ResizeCorner::ResizeCorner (PluginEditorCommons* editorToResize, juce::ComponentBoundsConstrainer* sizeConstrainer)
    : editor (editorToResize), constrainer (sizeConstrainer)
{
    setMouseCursor (juce::MouseCursor::BottomRightCornerResizeCursor);
}

void ResizeCorner::mouseDown (const juce::MouseEvent&)
{
    startBounds = editor->getBounds();

    if (constrainer != nullptr)
        constrainer->resizeStart();
}

void ResizeCorner::mouseDrag (const juce::MouseEvent& e)
{
    const auto bounds = getDraggedBounds (e.getOffsetFromDragStart());

    if (constrainer != nullptr)
        constrainer->setBoundsForComponent (editor, bounds, /*top*/ false, /*left*/ false, /*bottom*/ true,
                                            /*right*/ true);
    else if (auto* editorPositioner = editor->getPositioner())
        editorPositioner->applyNewBounds (bounds);
    else
        editor->setBounds (bounds);
}

void ResizeCorner::mouseUp (const juce::MouseEvent&)
{
    if (constrainer != nullptr)
        constrainer->resizeEnd();

    // Called directly, so a layout pass runs on release even if the size did not change.
    editor->resized();
}

bool ResizeCorner::hitTest (int x, int y)
{
    // The width test guards the division. At 20 by 20, x = 0 is hit from y = 15 down and x = 10
    // from y = 5.
    return getWidth() > 0 && y >= getHeight() - getHeight() * x / getWidth() - getHeight() / 4;
}

juce::Rectangle<int> ResizeCorner::getDraggedBounds (juce::Point<int> distance) const
{
    const auto& rules = *editor->getGUIDescription()->sizeSpec;

    if (! rules.keepAspectRatio)
        return startBounds.withSize (startBounds.getWidth() + distance.x, startBounds.getHeight() + distance.y);

    // The larger distance drives the width: 800 by 600 at 4:3, dragged by (40, 10), becomes 840 by
    // 630.
    const auto width = std::max (0, startBounds.getWidth() + std::max (distance.x, distance.y));
    return startBounds.withSize (width, (int) ((float) width / rules.sizes.front().toFloat().getAspectRatio()));
}
} // namespace OV
