/*
 * Builds short descriptors for groups, images and labels, and the fixture that finds their colours
 * on screen. The descriptors refer to layers by name, so a panel that uses them needs the layers
 * from addLayers().
 */
#pragma once

#include "gui/containers/GUIGroupComponent.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUILabel.h"
#include "tests/support/GuiTest.h"

/// The layers and records that the tests of groups, images, labels and dialogs share.
namespace OV::BasicWidgets
{
using Rect = juce::Rectangle<int>;
namespace Colours = juce::Colours;

// Much wider than find()'s default of 8, since smoothed glyph edges blend with what lies behind
// them.
inline constexpr int textTolerance = 110;
// The offsets follow the order of colours in addLayers(): red is the cell at x = 0, blue the one
// at x = 40.
inline const ImageReference redSprite { "sheet", { 0, 0, 40, 40 } }, blueSprite { "sheet", { 40, 0, 40, 40 } };

inline void addLayers (GuiFixture::Description& d)
{
    d.addSheet ("sheet", GuiFixture::makeSheet ({ Colours::red, Colours::blue }));
    d.addSvg ("svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
                          <rect width="40" height="40" fill="#ffff00"/></svg>)");
    d.addTarget ("text");
}

inline GroupComponentDescriptor group (const juce::String& name, Rect bounds, const juce::String& parent = {})
{
    return { { .name = name, .layout = fixedLayout (bounds), .parent = parent } };
}

inline ImageDescriptor
image (const juce::String& name, Rect bounds, ImageReference sprite, const juce::String& parent = {})
{
    return { { .name = name, .layout = fixedLayout (bounds), .parent = parent, .images = { std::move (sprite) } } };
}

// The text image is twice the label's size and starts at the origin wherever the label sits:
// bounds of (10, 20, 100, 30) give (0, 0, 200, 60).
inline LabelDescriptor
label (const juce::String& name, Rect bounds, std::vector<juce::String> lines, const juce::String& parent = {})
{
    return { { .name = name,
               .layout = fixedLayout (bounds),
               .parent = parent,
               .images = { { "text", bounds.withZeroOrigin() * 2 } } },
             std::move (lines) };
}

class BasicWidgetTest : public GuiTest
{
protected:
    // Each call captures the window anew, so the result is current and not from an earlier
    // picture.
    Rect find (juce::Colour colour, int tolerance = 8) const
    {
        return TestDesktop::findColour (window->capture(), colour, tolerance);
    }
};
} // namespace OV::BasicWidgets
