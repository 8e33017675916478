/*
 * Makes a still image from an element's first sprite or, without sheets, from its first drawing.
 */
#include "gui/images/StillPicture.h"

#include "gl/OpenGLSVG.h"

namespace OV
{
juce::Image renderStillPicture (const GUIElementDescriptor& element,
                                std::span<juce::Image* const> sheets,
                                std::span<juce::Drawable* const> drawings,
                                juce::Rectangle<int> size,
                                float scale)
{
    if (size.isEmpty())
        return {};

    if (! sheets.empty())
    {
        // A size of 100 by 50 at scale 1.5 gives 150 by 75 pixels; fractions are cut off.
        const auto pixels = size.toFloat() * scale;

        return sheets.front()
            ->getClippedImage (element.images.front().area)
            .rescaled ((int) pixels.getWidth(), (int) pixels.getHeight(), juce::Graphics::highResamplingQuality);
    }

    // Moved to the origin first, as the multiplication would scale the position too.
    if (! drawings.empty() && drawings.front() != nullptr)
        return OpenGLSVG::rasterise (*drawings.front(), size.withZeroOrigin() * (int) artworkScale);

    return {};
}
} // namespace OV
