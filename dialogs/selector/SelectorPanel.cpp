/*
 * Holds the window's measures and the widgets that both halves of the selector share. Commands and
 * switches wrap the caller's action so that the keyboard focus returns to the window after it.
 * Channel buttons are built on addSwitch, and bus buttons on addCommand, so they inherit this. The
 * wrappers capture a copy of the panel, since the widgets outlive the one that adds them.
 */
#include "dialogs/selector/SelectorPanel.h"

#include "gui/buttons/GUIButton.h"
#include "gui/containers/GUIDialogWindow.h"

namespace QPSelector
{
namespace
{
constexpr int minWindowWidth = 430, maxWindowWidth = 965;

int getBubbleHeight (size_t numLines)
{
    return numLines == 1 ? 20 : numLines == 2 ? 40 : 50;
}
} // namespace

// The initialisers read members set before them, so the declaration order in the header matters:
// isModule, columnWidth, buttonHeight, width. Outside the module, 2 channels want 2 * 35 - 5 + 60
// = 125 and get the minimum of 430, while 26 need exactly the maximum of 965. More channels have
// to wrap.
Metrics::Metrics (bool hostedAsModule, int numChannels)
    : isModule (hostedAsModule),
      columnWidth (isModule ? 65 : 35),
      buttonHeight (isModule ? 35 : 20),
      width (isModule ? maxWindowWidth
                      : std::clamp (numChannels * columnWidth - gap + 2 * margin, minWindowWidth, maxWindowWidth))
{
}

int Metrics::getAreaWidth (int numColumns, bool overflows) const
{
    // In the module, 10 columns take 650 - 5 = 645, while 20 want more than the 905 available and
    // are cut to that. No columns at all still give the width of one button.
    const auto wanted = numColumns * columnWidth + (overflows ? 2 * gap : 0) - (isModule ? gap : 0);
    return std::clamp (wanted, getButtonWidth(), width - 2 * margin);
}

SelectorPanel::SelectorPanel (const Panel& panel, const Metrics& measures)
    : Panel (panel), metrics (measures), routing (processor)
{
}

void SelectorPanel::keepKeyboardInWindow() const
{
    // Looked up at every call, because the action that ran just before may have changed which
    // windows exist.
    auto* window = editor.findElement<OV::GUIDialogWindow> (windowName);

    if (! processor.alwaysOffOption && window != nullptr && window->content.isShowing())
        window->content.grabKeyboardFocus();
}

void SelectorPanel::addCommand (const juce::String& name,
                                Bounds bounds,
                                const juce::String& text,
                                const QPLayout::Help& help,
                                std::function<void()> onClick) const
{
    addButton ({ name, bounds, { text }, help, controlLayer },
               [panel = *this, onClick]
               {
                   onClick();
                   panel.keepKeyboardInWindow();
               });
}

OV::GUIButton& SelectorPanel::addSwitch (const QPLayout::TextButton& button,
                                         const std::atomic<bool>& state,
                                         std::function<void (bool)> onClick) const
{
    // Holds a reference to the atomic, not its value, so the state has to outlive the button. The
    // kernel's flags are passed here.
    const auto isOn = [&state] { return state.load(); };

    return addToggle (button, isOn,
                      [panel = *this, onClick] (bool on)
                      {
                          onClick (on);
                          panel.keepKeyboardInWindow();
                      });
}

void SelectorPanel::addChannelButton (const juce::String& name,
                                      juce::Point<int> position,
                                      const ChannelLabel& label,
                                      const std::atomic<bool>& selected,
                                      std::function<void (bool)> onClick) const
{
    constexpr int bubbleWidth = 150;

    // The bubble is placed relative to the button: a 30 wide button gets x = (30 - 150) / 2 = -60,
    // which centres it, and a y of minus its height makes it end at the button's top edge.
    const auto bounds = Bounds (metrics.getButtonWidth(), metrics.buttonHeight) + position;
    const auto bubbleHeight = getBubbleHeight (label.longLines.size());
    const QPLayout::Help help { .lines = label.longLines,
                                .bounds = { (bounds.getWidth() - bubbleWidth) / 2, -bubbleHeight, bubbleWidth,
                                            bubbleHeight },
                                .delayMs = 1 };

    auto& button = addSwitch ({ name, bounds, label.shortLines, help, controlLayer }, selected, std::move (onClick));
    button.setFont (button.getLookAndFeel().mainFont.withPointHeight (11.0f).withHorizontalScale (0.9f));
}

void SelectorPanel::addBusButtons (const juce::String& namePrefix,
                                   Bounds neighbour,
                                   const juce::String& purpose,
                                   const std::function<void (BusKind)>& deselect) const
{
    struct BusButton
    {
        BusKind kind;
        const char *nameSuffix, *text, *noun;
        int width, bubbleWidth;
    };

    // Beds and composites are the same kind under the same name suffix. They differ in wording and
    // widths, and one of them is shown.
    constexpr BusButton beds { BusKind::speakers, "beds", "Beds Off", "bed", 70, 250 };
    constexpr BusButton composites { BusKind::speakers, "beds", "Composites Off", "composite", 110, 290 };
    constexpr BusButton objects { BusKind::objects, "objs", "Objects Off", "object", 90, 270 };
    constexpr int spacing = 10;

    for (const auto& button : { processor.moduleHostOption ? beds : composites, objects })
    {
        // The button just placed becomes the next one's neighbour. From a neighbour at x 865,
        // composites span 745 to 855 and objects 645 to 735. The width is set first, since
        // changing it afterwards would move the right edge.
        neighbour = neighbour.withWidth (button.width).withRightX (neighbour.getX() - spacing);
        const auto help = "Turns all " + juce::String (button.noun) + " channels off " + purpose;

        addCommand (namePrefix + button.nameSuffix, neighbour, button.text,
                    { { help }, { -90, 20, button.bubbleWidth, 20 } }, [deselect, button] { deselect (button.kind); });
    }
}
} // namespace QPSelector
