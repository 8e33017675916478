/*
 * Translates a style number into the thumb count, axis and direction that the dragging and
 * painting code works with.
 */
#include "gui/sliders/SliderStyle.h"

namespace OV
{
SliderStyle SliderStyle::describe (int style)
{
    // Signs follow screen coordinates, where y grows downwards, so up is negative. For the
    // circular axis the sign is a sense of rotation, not a direction along x or y.
    constexpr float left = -1.0f, up = -1.0f, right = 1.0f, down = 1.0f, clockwise = 1.0f;

    switch (style)
    {
        case linearHorizontal:
        case horizontalDragReversed: return { 1, Axis::horizontal, left, true };
        case horizontalDrag: return { 1, Axis::horizontal, right, true };
        case linearVertical:
        case verticalDrag: return { 1, Axis::vertical, up, true };
        case verticalDragReversed: return { 1, Axis::vertical, down, true };
        case rotary: return { 1, Axis::circular, clockwise, false };
        case twoThumbsVertical: return { 2, Axis::vertical, up, false };
        case twoThumbsHorizontal: return { 2, Axis::horizontal, right, false };
        case threeThumbsVertical: return { 3, Axis::vertical, up, false };
        case threeThumbsHorizontal: return { 3, Axis::horizontal, right, false };
        default: return { 1, Axis::horizontal, left, false };
    }
}
} // namespace OV
