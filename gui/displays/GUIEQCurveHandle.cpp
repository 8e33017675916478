// What the mouse does to a curve's handle.

#include "gui/displays/GUIEQCurve.h"

namespace OV
{
namespace
{
constexpr float fineDragFactor = 0.2f;

/// Moves one of the model's positions by `distance` pixels of `length`. Returns the pixels by which the value that the
/// model kept lies beyond the one it was given.
template <typename Get, typename Set>
float dragAlong (int length, float distance, Get get, Set set, const Sender<bool>& limitReached)
{
    if (length <= 0)
        return 0.0f;

    const auto end = (float) length;
    const auto position = juce::jlimit (0.0f, end, get() * end + distance);
    const auto overshoot = set (position / end) ? get() * end - position : 0.0f;

    if ((position <= 0.0f && distance < 0.0f) || (position >= end && distance > 0.0f))
        limitReached.emit (distance > 0.0f);

    return overshoot;
}
} // namespace

void GUIEQCurve::Mcomp::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    curve.mouseEnterSignal.emit();
}

void GUIEQCurve::Mcomp::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    curve.mouseExitSignal.emit();
}

void GUIEQCurve::Mcomp::mouseDown (const juce::MouseEvent& e)
{
    dragReference = {};
    curve.mouseDownSignal.emit (e);
}

void GUIEQCurve::Mcomp::mouseDrag (const juce::MouseEvent& e)
{
    if (model == nullptr)
        return;

    const auto offset = e.getOffsetFromDragStart().toFloat();
    const auto precision =
        (e.mods.isShiftDown() ? fineDragFactor : 1.0f) * (e.mods.isCtrlDown() ? fineDragFactor : 1.0f);
    const auto step = (offset - std::exchange (dragReference, offset)) * precision;

    dragReference.x += dragAlong (
        travel.getWidth(), step.x * curve.dragSpeedX, [this] { return model->getHandleX(); },
        [&] (float x) { return model->setHandleX (x, e.mods.isAltDown()); }, curve.xLimitReached);

    // The model's y runs upwards, the mouse's downwards.
    dragReference.y -= dragAlong (
        travel.getHeight(), -step.y * curve.dragSpeedY, [this] { return model->getHandleY(); },
        [this] (float y) { return model->setHandleY (y); }, curve.yLimitReached);
}

void GUIEQCurve::Mcomp::mouseUp (const juce::MouseEvent&)
{
    curve.mouseUpSignal.emit();
}

void GUIEQCurve::Mcomp::mouseDoubleClick (const juce::MouseEvent& e)
{
    curve.doubleClickSignal.emit (e);
}

void GUIEQCurve::Mcomp::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    juce::Component::mouseWheelMove (e, wheel);
    curve.mouseWheelSignal.emit (e, wheel);
}
} // namespace OV
