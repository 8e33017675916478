/*
 * Maps button states to frames of a vertical sprite strip. The mode fixes the frame count at
 * construction, and the count then sets the height of a frame and the table for JUCE's drawable
 * button. Meshes instead ask for one frame per state, which depends on the mode as well.
 */
#include "gui/buttons/ButtonFrames.h"

namespace OV
{
namespace
{
int countFrames (int mode)
{
    switch (mode)
    {
        case ButtonFrames::offOverOn: return 3;
        case ButtonFrames::offDownOnDown:
        case ButtonFrames::offOverDownOn: return 4;
        default: return 2;
    }
}
} // namespace

ButtonFrames::ButtonFrames (const ImageReference& sprite, int frameMode)
    : area (sprite.area), mode (frameMode), count (sprite.frameStrip != 0 ? countFrames (frameMode) : 1)
{
}

juce::Rectangle<float> ButtonFrames::getFirstFrame() const
{
    // A strip 120 pixels high with three frames gives a first frame of 40.
    return area.toFloat().withHeight (std::max (0.0f, (float) area.getHeight() / (float) count));
}

int ButtonFrames::select (State state) const
{
    if (count == 1)
        return 0;

    switch (mode)
    {
        case offOverOn: return state.on || state.down ? 2 : (state.over ? 1 : 0);

        // Being on picks the second pair, and a held toggle the second frame of a pair: on and
        // held gives 2 + 1 = 3. A button that does not toggle shows only 0 or 2.
        case offDownOnDown: return (state.on ? 2 : 0) + (state.toggles && state.down ? 1 : 0);

        case offOverDownOn:
            // A toggle that is off only looks pressed while the pointer is on it.
            if (state.down)
                return state.toggles && ! state.on && ! state.over ? 1 : 2;

            if (state.toggles && state.on)
                return 3;

            return state.on || state.over ? 1 : 0;

        default: return state.on ? 1 : 0;
    }
}

std::array<int, 8> ButtonFrames::getDrawableFrames() const
{
    switch (count)
    {
        case 1: return {};
        case 2: return { 0, 0, 0, 0, 1, 1, 1, 1 };
        case 3: return { 0, 1, 2, 0, 2, 2, 2, 0 };
        // Both modes with four frames share this table: 0 for off, 1 for pressed, 2 for on and 3
        // for pressed while on. Disabled states use frame 0.
        default: return { 0, 0, 1, 0, 2, 2, 3, 0 };
    }
}
} // namespace OV
