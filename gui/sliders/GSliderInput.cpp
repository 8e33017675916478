/*
 * Turns mouse events into thumb changes and signals. hitTest() records the thumb under the pointer
 * in `hoveredThumb`, and the later handlers work from that. mouseDown() sets the origin and angle
 * from which mouseDrag() measures. Drags and wheel steps both end in moveThumb(), which opens the
 * edit, while mouseUp() and mouseExit() close it.
 */
#include "gui/sliders/GSlider.h"

#include "gl/OpenGLHost.h"

namespace OV
{
namespace
{
constexpr float defaultDragRangePixels = 333.0f;
constexpr float fineDragFactor = 0.3f;
constexpr float maxWheelDelta = 0.2f;
constexpr float wheelFactor = 0.15f;
constexpr float fineWheelFactor = 0.31f;

/// Shift and Ctrl each make an edit finer.
float getFineFactor (juce::ModifierKeys mods, float factorPerKey)
{
    // With 0.3 per key, Shift alone gives 0.3 and Shift with Ctrl 0.09.
    return (mods.isShiftDown() ? factorPerKey : 1.0f) * (mods.isCtrlDown() ? factorPerKey : 1.0f);
}

/// Positive towards larger values. Some systems turn the vertical wheel into the horizontal one while Shift is held.
float getWheelDelta (juce::ModifierKeys mods, const juce::MouseWheelDetails& wheel)
{
    const auto delta = mods.isShiftDown() && juce::exactlyEqual (wheel.deltaY, 0.0f) ? wheel.deltaX : wheel.deltaY;
    return juce::jlimit (-maxWheelDelta, maxWheelDelta, wheel.isReversed ? -delta : delta);
}
} // namespace

// JUCE asks this to find the component under the pointer, so it doubles as the tracker of thumbs.
// Going from thumb 0 to none emits an exit for 0 and an entry for -1, so receivers must expect -1.
// During both signals `hoveredThumb` still holds the old thumb.
bool GUISlider::GSlider::hitTest (int x, int y)
{
    const auto thumb = findThumb (x, y);

    if (thumb != hoveredThumb)
    {
        owner.thumbExited.emit (hoveredThumb);
        owner.thumbEntered.emit (thumb);
        hoveredThumb = thumb;
    }

    return thumb >= 0;
}

int GUISlider::GSlider::findThumb (int x, int y)
{
    // JUCE's own test fails once setEnabled() has switched mouse clicks off, so a disabled slider
    // has no thumb to hit.
    if (! Component::hitTest (x, y))
        return -1;

    if (thumbHitTest)
        return thumbHitTest (x, y);

    // Without a mask the whole component is thumb 0. The mask is read at component coordinates,
    // unscaled.
    return hitMask.isNull() || hitMask.getPixelAt (x, y) == hitColour ? 0 : -1;
}

int GUISlider::GSlider::getEditedThumb() const
{
    return thumbHitTest ? hoveredThumb : 0;
}

void GUISlider::GSlider::emitIfOnThumb (Sender<int, const juce::MouseEvent&>& signal, const juce::MouseEvent& e)
{
    if (hoveredThumb >= 0)
        signal.emit (hoveredThumb, e);
}

void GUISlider::GSlider::mouseEnter (const juce::MouseEvent& e)
{
    ComponentWithHint::mouseEnter (e);
    // JUCE does not hit-test points outside the component, and mouseExit() leaves `hoveredThumb`
    // as it is. When the pointer comes back to the same thumb, hitTest() sees no change and this
    // line announces it.
    owner.thumbEntered.emit (hoveredThumb);

    if (showPopupOnHover && ! owner.usesOpenGL && bubble == nullptr)
        showPopupDisplay();
}

void GUISlider::GSlider::mouseExit (const juce::MouseEvent&)
{
    closePopupElement();
    closeBubble();
    hideHint();
    owner.endEdit();

    if (hoveredThumb >= 0)
        owner.thumbExited.emit (hoveredThumb);
}

void GUISlider::GSlider::mouseDown (const juce::MouseEvent& e)
{
    hideHint();
    closePopupElement();
    // Distances count from the new press, so the old origin would make the first step jump; the
    // same goes for the old angle.
    dragOrigin = 0.0f;
    lastAngle = getPointerAngle (e);

    if (owner.resetWithAltClick && e.mods.isAltDown())
    {
        owner.resetThumb (getEditedThumb());

        // An unbound slider without `resetValue` has nothing to reset to, and the press ends
        // without a signal.
        if (owner.parameter == nullptr && ! owner.resetValue)
            return;
    }
    else if (e.mods.isLeftButtonDown())
    {
        unfocusAllComponents();
        openPopupForPress();

        // With either flag set, a slider that JUCE paints does not emit `mouseDownSignal` for a
        // left press; mouseUp() still emits its own.
        if (! owner.usesOpenGL && (showPopupOnDrag || showPopupOnHover))
            return;
    }

    emitIfOnThumb (owner.mouseDownSignal, e);
}

void GUISlider::GSlider::mouseDrag (const juce::MouseEvent& e)
{
    const auto thumb = getEditedThumb();

    // Ignoring drags with Alt held keeps a slight movement from undoing an Alt-click reset.
    if (! e.mods.isLeftButtonDown() || e.mods.isAltDown() || thumb < 0)
        return;

    const auto look = SliderStyle::describe (owner.style);
    const auto factor = look.increase * owner.dragSensitivity * getFineFactor (e.mods, fineDragFactor);

    if (look.axis == SliderStyle::Axis::circular)
    {
        const auto angle = getPointerAngle (e);
        // Taking off the nearest whole turn bridges the jump of the angle at the left. From 3.1 to
        // -3.1 radians is -0.987 turns, which becomes +0.013.
        const auto turns = (angle - std::exchange (lastAngle, angle)) / juce::MathConstants<float>::twoPi;
        moveThumb (thumb, factor * (turns - std::round (turns)));
        return;
    }

    const auto offset = e.position - e.mouseDownPosition;
    const auto distance = std::round (look.axis == SliderStyle::Axis::vertical ? offset.y : offset.x);
    const auto before = owner.getNormalisedValue (thumb);
    // Only the distance since the last change counts. If the value last changed at 10 pixels, a
    // pointer at 16 adds 6 / 333, about 0.018, at factor 1 and the default range.
    moveThumb (thumb, factor * (distance - dragOrigin) / getDragRange (look));

    // Until a stepped value jumps, and while the value rests at an end, the distance adds up.
    if (! juce::exactlyEqual (owner.getNormalisedValue (thumb), before))
        dragOrigin = distance;
}

void GUISlider::GSlider::mouseUp (const juce::MouseEvent& e)
{
    // Receivers of the signal find the edit closed. A pop-up element stays up: a later mouseMove()
    // starts its time-out, or mouseExit() closes it.
    owner.endEdit();
    closeBubble();
    emitIfOnThumb (owner.mouseUpSignal, e);
}

void GUISlider::GSlider::mouseDoubleClick (const juce::MouseEvent& e)
{
    hideHint();

    if (! owner.resetWithAltClick)
    {
        const auto thumb = getEditedThumb();

        if (thumb < 0)
            return;

        owner.resetThumb (thumb);
    }

    emitIfOnThumb (owner.mouseDownSignal, e);
    owner.doubleClicked.emit();
}

void GUISlider::GSlider::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    const auto delta = getWheelDelta (e.mods, wheel);

    if (juce::exactlyEqual (delta, 0.0f))
        return;

    hideHint();

    if (getEditedThumb() < 0)
        return;

    // The wheel moves thumb 0 of a bound slider, whichever thumb is hovered.
    const auto thumb = owner.parameter != nullptr ? 0 : getEditedThumb();
    // A stepped value moves one step per event, whatever the delta or keys: 4 steps give 0.25.
    // Otherwise the largest delta gives 0.2 * 0.15 = 0.03, or 0.0093 with Shift.
    moveThumb (thumb, owner.steps > 0 ? std::copysign (1.0f / (float) owner.steps, delta)
                                      : delta * wheelFactor * getFineFactor (e.mods, fineWheelFactor));
    owner.wheelValueChanged.emit (thumb, owner.getPlainValue (thumb));
}

// Zero points right, and the angle grows clockwise because y grows downwards.
float GUISlider::GSlider::getPointerAngle (const juce::MouseEvent& e) const
{
    const auto fromCentre = e.position - getLocalBounds().getCentre().toFloat();
    return std::atan2 (fromCentre.y, fromCentre.x);
}

/// A fader's cap keeps up with the pointer: the range is then as long as the cap's travel.
float GUISlider::GSlider::getDragRange (const SliderStyle& look) const
{
    const auto& images = owner.descriptor.images;

    if (images.empty() || images.front().frameStrip != SliderFilmstrip::sprite)
        return defaultDragRangePixels;

    const auto cap = images.front().area / (int) artworkScale;
    auto travel = 0;

    if (look.axis == SliderStyle::Axis::vertical)
        travel = getHeight() - cap.getHeight();
    else if (look.spriteTravels)
        travel = getWidth() - cap.getWidth();

    // A cap as large as the slider leaves no travel, and mouseDrag() divides by this result. A cap
    // 40 high in a slider 200 high gives 160.
    return travel > 0 ? (float) travel : defaultDragRangePixels;
}

void GUISlider::GSlider::moveThumb (int thumb, float amount)
{
    // Passing the value through its mappings could change its last bit, and leave an undo step that does nothing.
    if (juce::exactlyEqual (amount, 0.0f))
        return;

    // The edit opens before the value changes, so the change belongs to it.
    owner.beginEdit();

    const auto moved = owner.getNormalisedValue (thumb) + amount;
    // Wrapping turns 1.05 into 0.05 and -0.05 into 0.95; exactly 1 becomes 0. Without it, they
    // stop at 1 and 0.
    const auto value = wrapAround ? moved - std::floor (moved) : juce::jlimit (0.0f, 1.0f, moved);
    owner.setNormalisedValue (value, /*notifyHost*/ true, /*notify*/ true, thumb);
}
} // namespace OV
