/*
 * Computes where a frame lies on its sprite sheet, and how far through the strip or round the
 * circle a value is.
 */
#include "gui/sliders/SliderFilmstrip.h"

namespace OV
{
namespace
{
juce::Point<float> getExactFrameSize (const SliderFilmstrip& strip)
{
    // Rounds up so that a partly filled last column counts: 10 frames at 4 per column give 13 / 4
    // = 3 columns.
    const auto columns = (strip.frames + strip.framesPerColumn - 1) / strip.framesPerColumn;
    return { strip.sourceArea.getWidth() / (float) columns,
             strip.sourceArea.getHeight() / (float) strip.framesPerColumn };
}
} // namespace

float SliderFilmstrip::getAngle (float normalisedValue) const
{
    return getPhase (normalisedValue) * juce::MathConstants<float>::twoPi;
}

float SliderFilmstrip::getPhase (float normalisedValue) const
{
    constexpr auto turn = juce::MathConstants<float>::twoPi;
    return juce::jmap (normalisedValue, startAngle / turn, endAngle / turn);
}

float SliderFilmstrip::getAspectRatio() const
{
    const auto size = getExactFrameSize (*this);
    return size.x > 0.0f && size.y > 0.0f ? size.x / size.y : 1.0f;
}

juce::Rectangle<int> SliderFilmstrip::getFrame (int position) const
{
    const auto size = getExactFrameSize (*this);
    const auto width = std::max (0, (int) size.x);
    const auto height = std::max (0, (int) size.y);
    // Wraps in both directions: with 10 frames, position 12 gives frame 2 and -1 gives frame 9. At
    // 4 per column, frame 9 lies in column 2, row 1.
    const auto frame = juce::negativeAwareModulo (position, frames);

    return { (int) sourceArea.getX() + frame / framesPerColumn * width,
             (int) sourceArea.getY() + frame % framesPerColumn * height, width, height };
}
} // namespace OV
