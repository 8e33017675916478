#pragma once

#include "editor/patterns/FilterDisplay.h"

namespace QPLayout
{
/// For each filter of a display, a button that shows its slope and opens a screen of the six slopes over the display.
/// One screen is open at a time. It closes when a slope changes, or the filters are switched or linked.
struct SlopeSelector
{
    struct Band
    {
        juce::String buttonName {};
        juce::String socketName {}; ///< Of the picture that stays when the button fades.
        juce::Point<int> position {};
        int screen = 0; ///< Unique in the editor: it is part of the names of the screen's elements.
    };

    Band highPass {}, lowPass {};

    juce::String title {}; ///< How the buttons' help bubbles begin.
    Bounds bubble {};
};

/// Before the display, whose refresh then finds the screens as they will be.
void addSlopeSelector (const Row&, const FilterDisplay&, const SlopeSelector&);
} // namespace QPLayout
