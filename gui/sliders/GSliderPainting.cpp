/*
 * Paints the slider with JUCE when OpenGL does not draw it. For each thumb value, paint() picks
 * the strip of a group whose positions contain the value, and paintStrip() draws one frame of it,
 * turned or moved if it is a sprite. getSpriteBounds() finds the place of a travelling sprite.
 */
#include "gui/sliders/GSlider.h"

#include "gui/base/PluginEditorCommons.h"

namespace OV
{
void GUISlider::GSlider::paint (juce::Graphics& g)
{
    if (owner.usesOpenGL)
        return;

    if (customPaint)
        customPaint (g, owner);

    // customPaint may leave another opacity or quality behind, and both affect the images.
    g.setOpacity (1.0f);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    // The strips of a group follow one another like the reels of one film.
    const auto paintGroup = [&] (SliderFilmstrip::Group group, float value)
    {
        // Starting at -1 makes the sum the index of the last position: strips of 30 and 34 give
        // 63.
        auto lastPosition = -1;

        for (const auto& strip : filmstrips)
            if (strip.getGroup() == group)
                lastPosition += strip.getNumPositions();

        const auto position = (float) lastPosition * value;
        auto start = 0;

        for (size_t i = 0; i < filmstrips.size(); ++i)
        {
            const auto& strip = filmstrips[i];

            if (strip.getGroup() != group)
                continue;

            const auto end = start + strip.getNumPositions();

            // Half-open ranges give a position to one strip only. With those strips, value 0.5 is
            // position 31.5, in the second strip, which starts at 30. The value chooses the strip,
            // but getPhase() chooses the frame.
            if (position >= (float) start && position < (float) end)
                paintStrip (g, i, value, (int) ((float) lastPosition * strip.getPhase (value)) - start);

            start = end;
        }
    };

    for (const auto value : owner.values)
    {
        paintGroup (SliderFilmstrip::alwaysGroup, value);
        paintGroup (owner.isEnabled() ? SliderFilmstrip::enabledGroup : SliderFilmstrip::disabledGroup, value);
    }
}

void GUISlider::GSlider::paintStrip (juce::Graphics& g, size_t index, float value, int position)
{
    const auto& strip = filmstrips[index];
    // Undoes the rotation below before the next strip is drawn.
    const juce::Graphics::ScopedSaveState savedState (g);
    auto bounds = getLocalBounds();

    if (strip.direction == SliderFilmstrip::backward)
    {
        // In a strip of 64 positions, 0 becomes 63.
        position = strip.getNumPositions() - 1 - position;
    }
    else if (strip.direction == SliderFilmstrip::sprite)
    {
        const auto centre = bounds.toFloat().getCentre();
        position = 0;

        if (strip.rotates())
            g.addTransform (juce::AffineTransform::rotation (strip.getAngle (value), centre.x, centre.y));
        else
            bounds = getSpriteBounds (strip, value);
    }

    g.drawImage (owner.atlasImages[index]->getClippedImage (strip.getFrame (position)), bounds.toFloat());
}

juce::Rectangle<int> GUISlider::GSlider::getSpriteBounds (const SliderFilmstrip& strip, float value) const
{
    const auto look = SliderStyle::describe (owner.style);

    if (! look.spriteTravels)
        return getLocalBounds();

    const auto divisor = owner.editor->getDisplayScale() > 1.0f ? (int) artworkScale : 1;
    const auto frame = strip.getFrame (0);

    if (look.axis == SliderStyle::Axis::vertical)
    {
        const auto width = std::min (frame.getWidth() / divisor, getWidth());
        const auto height = (int) ((float) width / strip.getAspectRatio());
        // Value 1 is at the top. A cap 40 high in a slider 200 high has 160 pixels of travel, so
        // 0.25 puts it at 0.75 * 160 = 120.
        return { (getWidth() - width) / divisor, (int) ((1.0f - value) * (float) (getHeight() - height)), width,
                 height };
    }

    const auto height = std::min (frame.getHeight() / divisor, getHeight());
    const auto width = (int) ((float) height * strip.getAspectRatio());
    // Value 0 is at the left: with the same sizes across, 0.25 gives x = 40.
    return { (int) (value * (float) (getWidth() - width)), (getHeight() - height) / divisor, width, height };
}
} // namespace OV
