#pragma once

namespace OV
{
/// How a slider is dragged, how many thumbs it has and along which axis its sprite travels.
struct SliderStyle
{
    enum : int
    {
        linearHorizontal,       ///< Dragging left increases.
        linearVertical,         ///< Dragging up increases.
        horizontalDrag,         ///< Dragging right increases.
        verticalDrag,           ///< Dragging up increases.
        rotary,                 ///< Dragging clockwise around the centre increases.
        horizontalDragReversed, ///< Dragging left increases.
        verticalDragReversed,   ///< Dragging down increases.
        twoThumbsVertical,      ///< Dragging up increases.
        twoThumbsHorizontal,    ///< Dragging right increases.
        threeThumbsVertical,    ///< Dragging up increases.
        threeThumbsHorizontal   ///< Dragging right increases.
    };

    enum class Axis
    {
        horizontal,
        vertical,
        circular
    };

    /// An unknown style has one thumb and increases to the left.
    static SliderStyle describe (int style);

    int numThumbs;
    Axis axis;
    float increase;     ///< +1 when the value grows with the pointer's x or y, -1 when it falls.
    bool spriteTravels; ///< Painted by JUCE, a plain sprite moves along the axis instead of covering the slider.
};
} // namespace OV
