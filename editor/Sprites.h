#pragma once

#include "gui/base/GUIElementDescriptor.h"

/// A cell of QPguielements.png, in sheet pixels (twice the logical size). A button's frames stack downwards.
struct QPSprite
{
    int x, y, width, height;
    int frames = 1; ///< 3: normal, over, pressed or on. 4: off, over, pressed, on.

    juce::Rectangle<int> area() const { return { x, y, width, height }; }

    /// The cell as drawn by one of the layers that hold the sheet.
    OV::ImageReference in (const juce::String& layer) const { return { layer, area(), frames > 1 ? 1 : 0 }; }

    /// The `frameMode` of a button that shows this cell.
    constexpr int frameMode() const { return frames == 4 ? 3 : frames == 3 ? 1 : 0; }
};

/// Every cell of the sheet. tools/artwork reads this table and draws each cell where it says.
namespace QPSprites
{
// Plates
inline constexpr QPSprite plate { 6, 84, 396, 68 }; ///< Stretched as nine slices, with a border of 20.
inline constexpr QPSprite wideSocket { 1018, 232, 94, 70 };
inline constexpr QPSprite socket { 1112, 232, 68, 70 };
inline constexpr QPSprite lampSocket { 0, 0, 60, 60 };
inline constexpr QPSprite midSideMeterPlate { 146, 8, 252, 32 };

// Faders and handles
inline constexpr QPSprite faderTrack { 0, 60, 6, 266 };
inline constexpr QPSprite faderCap { 60, 0, 86, 84 };
inline constexpr QPSprite mixTrack { 146, 0, 266, 8 };
inline constexpr QPSprite mixCap { 398, 8, 86, 84 };
inline constexpr QPSprite mixerCap { 670, 882, 60, 42 };
inline constexpr QPSprite curveHandle { 420, 84, 38, 48 };

// Top row
inline constexpr QPSprite logo { 718, 700, 304, 54 };
inline constexpr QPSprite maker { 698, 624, 280, 56 };
inline constexpr QPSprite presetName { 672, 752, 360, 102, 3 };
inline constexpr QPSprite presetFolder { 1200, 0, 116, 102, 3 };
inline constexpr QPSprite presetLoad { 1200, 110, 116, 102, 3 };
inline constexpr QPSprite presetSave { 1200, 220, 116, 102, 3 };
inline constexpr QPSprite presetMenu { 6, 152, 80, 320, 4 };
inline constexpr QPSprite undo { 86, 152, 80, 320, 4 };
inline constexpr QPSprite redo { 166, 152, 80, 320, 4 };
inline constexpr QPSprite selectA { 246, 152, 80, 320, 4 };
inline constexpr QPSprite copyToA { 326, 152, 80, 320, 4 };
inline constexpr QPSprite copyToB { 406, 152, 80, 320, 4 };
inline constexpr QPSprite selectB { 486, 0, 80, 320, 4 };
inline constexpr QPSprite linkGroups { 566, 0, 80, 320, 4 };

// Centre row
inline constexpr QPSprite inputSelector { 486, 320, 68, 280, 4 };
inline constexpr QPSprite above { 814, 0, 110, 344, 4 };
inline constexpr QPSprite below { 704, 0, 110, 344, 4 };
inline constexpr QPSprite filters { 340, 472, 68, 280, 4 };
inline constexpr QPSprite midSide { 924, 0, 94, 280, 4 };
inline constexpr QPSprite autoMakeup { 1262, 344, 80, 240, 4 };
inline constexpr QPSprite limit { 486, 600, 32, 96, 3 };

// The buttons that show a filter's slope, and the choices on the screen that they open
inline constexpr QPSprite slope6 { 698, 344, 94, 280, 4 };
inline constexpr QPSprite slope12 { 792, 344, 94, 280, 4 };
inline constexpr QPSprite slope18 { 886, 344, 94, 280, 4 };
inline constexpr QPSprite slope24 { 0, 752, 94, 280, 4 };
inline constexpr QPSprite slope30 { 94, 752, 94, 280, 4 };
inline constexpr QPSprite slope36 { 188, 752, 94, 280, 4 };
inline constexpr QPSprite slopeChoice6 { 282, 752, 120, 102, 3 };
inline constexpr QPSprite slopeChoice12 { 282, 882, 120, 102, 3 };
inline constexpr QPSprite slopeChoice18 { 412, 752, 120, 102, 3 };
inline constexpr QPSprite slopeChoice24 { 412, 882, 120, 102, 3 };
inline constexpr QPSprite slopeChoice30 { 542, 752, 120, 102, 3 };
inline constexpr QPSprite slopeChoice36 { 542, 882, 120, 102, 3 };

// Bottom row
inline constexpr QPSprite listen { 408, 472, 68, 280, 4 };
inline constexpr QPSprite externalSideChain { 554, 320, 68, 280, 4 };
inline constexpr QPSprite linkFilters { 622, 320, 68, 280, 4 };
inline constexpr QPSprite topology { 0, 472, 136, 280, 4 };
inline constexpr QPSprite detector1 { 136, 472, 68, 280, 4 };
inline constexpr QPSprite detector2 { 204, 472, 68, 280, 4 };
inline constexpr QPSprite detector3 { 272, 472, 68, 280, 4 };
inline constexpr QPSprite fastLamp { 518, 600, 60, 60 };
inline constexpr QPSprite fastLampLit { 518, 660, 60, 60 };
inline constexpr QPSprite midLamp { 578, 600, 60, 60 };
inline constexpr QPSprite midLampLit { 578, 660, 60, 60 };
inline constexpr QPSprite slowLamp { 638, 600, 60, 60 };
inline constexpr QPSprite slowLampLit { 638, 660, 60, 60 };
inline constexpr QPSprite linkTimes { 646, 0, 58, 232, 4 };
inline constexpr QPSprite linkTimesFast { 1018, 0, 58, 232, 4 };
inline constexpr QPSprite linkTimesMid { 1076, 0, 58, 232, 4 };
inline constexpr QPSprite linkTimesSlow { 1134, 0, 58, 232, 4 };

// Help and About
inline constexpr QPSprite helpBack { 1110, 630, 60, 120, 3 };
inline constexpr QPSprite helpForward { 1040, 630, 60, 120, 3 };
inline constexpr QPSprite helpClose { 1180, 630, 120, 120, 3 };
inline constexpr QPSprite quickTutorial { 1040, 760, 200, 120, 3 };

// Cut from other cells: the two pointed ends of the curve handle, and the listen button at rest
inline constexpr QPSprite increaseLimitThumb { curveHandle.x, curveHandle.y + 16, 24, 16 };
inline constexpr QPSprite reductionLimitThumb { curveHandle.x + 14, curveHandle.y + 16, 24, 16 };
inline constexpr QPSprite listenAtRest { listen.x, listen.y, listen.width, listen.height / listen.frames };

/// For 6 to 36 dB per octave.
inline constexpr QPSprite slopes[] { slope6, slope12, slope18, slope24, slope30, slope36 };
inline constexpr QPSprite slopeChoices[] { slopeChoice6,  slopeChoice12, slopeChoice18,
                                           slopeChoice24, slopeChoice30, slopeChoice36 };
} // namespace QPSprites
