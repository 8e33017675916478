#pragma once

#include <juce_graphics/juce_graphics.h>

namespace OV
{
/// One picture of a slider: a strip of frames, a sprite that travels with the value, or one that turns with it.
struct SliderFilmstrip
{
    enum Kind : int
    {
        always,
        alwaysRotating,
        whileEnabled,
        whileEnabledRotating,
        whileDisabled,
        whileDisabledRotating
    };

    enum Direction : int
    {
        sprite,
        forward,
        backward ///< Only when painted by JUCE: meshes always count forward.
    };

    /// The strips of a group are shown under the same condition.
    enum Group : int
    {
        alwaysGroup,
        enabledGroup,
        disabledGroup
    };

    int frames = 1;
    int framesPerColumn = 1; ///< Frames run top to bottom, columns left to right.
    int repeat = 1;          ///< How many times the strip is run through.
    int kind = always;
    int direction = sprite;
    float startAngle = 0.0f; ///< Radians at value 0. Angles short of a full turn use only that share of the frames.
    float endAngle = juce::MathConstants<float>::twoPi;
    juce::Rectangle<float> sourceArea; ///< Sprite-sheet pixels.

    Group getGroup() const { return static_cast<Group> (kind / 2); }
    bool rotates() const { return kind % 2 != 0; }
    int getNumPositions() const { return frames * repeat; }

    float getAngle (float normalisedValue) const;

    /// The angle in turns: the value itself with the default angles.
    float getPhase (float normalisedValue) const;

    /// A frame's width over its height.
    float getAspectRatio() const;

    /// Sprite-sheet pixels; the position is taken modulo the number of frames.
    juce::Rectangle<int> getFrame (int position) const;
};
} // namespace OV
