/*
 * Adds the makeup fader over its track and, beneath it, the switch for automatic makeup. Both are
 * bound directly to their parameters, so the section needs no refresh of its own, and neither
 * control changes how the other one is shown.
 */
#include "editor/centre/CentreRow.h"
#include "editor/patterns/Basics.h"
#include "editor/patterns/Buttons.h"
#include "editor/patterns/Sliders.h"

void QPLayout::addMakeupSection (const Row& row)
{
    addLabel (row, { "makeup_label", { 758, 29, 52, 12 }, "Makeup" });
    addPicture (row, "drawing_makeup", { 783, 50, 3, 93 }, 0, QPSprites::faderTrack);
    addFader (row,
              { "slider_makeup",
                { 764, 38, 43, 128 },
                QPSprites::faderCap,
                1,
                { { "Global makeup gain" }, { -44, -20, 130, 20 } } },
              QPParam::makeup);
    addUnit (row, "makeup", { 781, 148 }, "dB");
    addParameterToggle (row,
                        { "button_automakeup",
                          { 766, 164, 40, 30 },
                          QPSprites::autoMakeup,
                          { { "Auto makeup on/off" }, { -47, -20, 140, 20 } } },
                        QPParam::automakeup);
}
