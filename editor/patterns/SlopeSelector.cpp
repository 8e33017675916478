/*
 * Lets the user pick the slope of a display's two filters from screens that open over it. The
 * display's `slopeSelection` is the state that everything shares: it holds the number of the open
 * screen, or nothing. The opener buttons toggle it, the screens' refresh rules show or hide their
 * groups to match, and a further rule empties it when a watched setting changes. A choice writes
 * the slope parameter and nothing else; the buttons and the screens catch up at the next refresh.
 */
#include "editor/patterns/SlopeSelector.h"

#include "editor/patterns/Basics.h"
#include "editor/patterns/Buttons.h"
#include "framework/ParameterEdit.h"

namespace QPLayout
{
namespace
{
constexpr int dbPerSlopeStep = 6;

int slopeIndexOf (const Row& row, const FilterSource& filter)
{
    // The filter source is asked again at each call, so the result follows whichever filter it
    // names at that moment.
    return QP::Filter::slopeIndexFor (row.valueInEffect (filter().slope));
}

/// A button's picture is fixed, so the refresh makes the button anew for each slope.
void addOpener (const Row& row,
                const FilterDisplay& display,
                const SlopeSelector::Band& band,
                const FilterSource& filter,
                const Help& help)
{
    const auto bounds = Bounds (47, 35) + band.position;
    addPicture (row, band.socketName, bounds, 4, QPSprites::wideSocket);

    // One optional number keeps two screens from being open together. With screen 1 open, the
    // button of screen 2 switches to 2, and a second press leaves none.
    const auto toggleScreen = [&open = *display.slopeSelection, screen = band.screen]
    { open = open == screen ? std::nullopt : std::optional (screen); };

    row.onRefresh (
        [=, name = band.buttonName, onOff = display.onOff, slope = Watched<int>(),
         wasShown = false] (const Refresh& pass) mutable
        {
            // The first pass always counts as a change, which is how the button comes into being.
            if (const auto index = slopeIndexOf (row, filter); slope.changesTo (index))
            {
                // The old button goes first, since the new one takes the same name. It starts with
                // the visibility of the previous pass, so that a slope change and a switch in the
                // same pass still fade from the right state.
                row.editor.removeElement (name);
                addPushButton (row, { name, bounds, QPSprites::slopes[index], help }, toggleScreen);
                row.show (name, wasShown, Refresh::instantFadeMs);
            }

            wasShown = row.isOn (onOff);
            row.showControl (name, wasShown, pass.fadeMs);
        });
}

void addSlopeChoice (const Row& screen, int screenNumber, int index, const FilterSource& filter)
{
    constexpr int choicesPerColumn = 3;

    // Choices fill columns of three from the top: index 4 is in column 1, row 1, at (63, 38). On
    // screen 2 it is named "button_slope25".
    const Button button { "button_slope" + juce::String (screenNumber) + juce::String (index + 1),
                          { 63 * (index / choicesPerColumn), 18 + 20 * (index % choicesPerColumn), 60, 17 },
                          QPSprites::slopeChoices[index] };

    const auto choose = [=]
    {
        auto& slope = screen.parameter (filter().slope);
        // Named, so that it lives until the lambda returns and spans the change of value. Index 2
        // then writes 18 dB as a plain value.
        const OV::ParameterEdit edit (slope);
        slope.applyValue (static_cast<float> (dbPerSlopeStep * (index + 1)),
                          { .notifyHost = true, .notifyReceivers = true, .valueIsPlain = true });
    };

    screen.add (describe (screen, button, /*toggles*/ true,
                          [=] (OV::GUIButton& widget)
                          {
                              // The lit choice is read from the parameter rather than from the
                              // click, so changes made elsewhere show too. Choosing the current
                              // slope again changes no setting, and the screen stays open.
                              widget.setStateFunction ([=] { return slopeIndexOf (screen, filter) == index; });
                              widget.mouseReleased.connect (&widget, choose);
                          }));
}

void addScreen (
    const Row& row, const FilterDisplay& display, int number, const FilterSource& filter, const juce::String& heading)
{
    const auto name = "slopeGroup" + juce::String (number);
    const auto screen = addGroup (row, name, Bounds (9, 11, 140, 90) + display.position, 2);

    addLabel (screen,
              { "slopesLabel" + juce::String (number), { 11, 0, 100, 12 }, heading, TextStyle::readout (10.0f), 20 });

    for (int index = 0; index < juce::numElementsInArray (QPSprites::slopeChoices); ++index)
        addSlopeChoice (screen, number, index, filter);

    row.onRefresh (
        [row, name, number, &open = *display.slopeSelection, state = Watched<bool>()] (const Refresh& pass) mutable
        {
            // An empty selection equals no number, so it hides every screen. The first pass brings
            // the group into step with the selection.
            if (const auto isOpen = open == number; state.changesTo (isOpen))
            {
                auto& group = row.get (name);
                group.setVisible (isOpen, pass.fadeMs);
                group.setEnabled (isOpen);
                // Takes effect at once, even while the group is still fading: a closing screen no
                // longer catches the mouse.
                group.getComponent()->setInterceptsMouseClicks (isOpen, false);
            }
        });
}

void closeScreenOnChanges (const Row& row, const FilterDisplay& display)
{
    const auto getSettings = [row, display]
    {
        // The index of the slope parameter is watched as well as its value, so a switch to another
        // filter counts even when both have the same slope.
        return std::tuple (row.isOn (display.onOff), row.isOn (QPParam::linkf), display.highPass.filter().slope.index,
                           slopeIndexOf (row, display.highPass.filter), slopeIndexOf (row, display.lowPass.filter));
    };

    row.onRefresh (
        [getSettings, &open = *display.slopeSelection,
         settings = Watched<decltype (getSettings())>()] (const Refresh&) mutable
        {
            if (settings.changesTo (getSettings()))
                open.reset();
        });
}
} // namespace

void addSlopeSelector (const Row& row, const FilterDisplay& display, const SlopeSelector& selector)
{
    const auto addBand = [&] (const SlopeSelector::Band& band, const FilterSource& filter, const juce::String& kind)
    {
        addOpener (row, display, band, filter, { { selector.title + " " + kind + " slope" }, selector.bubble });
        addScreen (row, display, band.screen, filter, kind + " Slope");
    };

    // Added before the screens' rules: where rules run in the order they were added, a screen
    // closes in the same pass as the change that closes it.
    closeScreenOnChanges (row, display);
    addBand (selector.highPass, display.highPass.filter, "High Pass");
    addBand (selector.lowPass, display.lowPass.filter, "Low Pass");
}
} // namespace QPLayout
