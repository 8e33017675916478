/*
 * Turns a Button into a GUIButton descriptor and adds it to a row, with its behaviour passed in as
 * callbacks. Push buttons, parameter toggles and free toggles go through describe(), whose
 * configure callback sets help and click timing first and then runs the variant's own wiring. A
 * choice is a toggle that ignores a repeated choice, plus a refresh rule that disables it while it
 * is chosen.
 */
#include "editor/patterns/Buttons.h"

namespace QPLayout
{
OV::ButtonDescriptor
describe (const Row& row, const Button& button, bool toggles, const OV::Configurator<OV::GUIButton>& configure)
{
    OV::ButtonDescriptor record { row.element (button.name, OV::fixedLayout (button.bounds), button.layer,
                                               { button.sprite.in (button.sheet) }),
                                  toggles, button.sprite.frameMode() };

    // Row and button are captured by value, so the callback still has them when it runs after this
    // call has returned.
    record.configure = [row, button, configure] (OV::GUIButton& widget)
    {
        row.setHelp (widget, button.help);

        if (button.clicksOnRelease)
            widget.clickOnMouseUp();

        juce::NullCheckedInvocation::invoke (configure, widget);
    };

    return record;
}

void addPushButton (const Row& row, const Button& button, std::function<void()> onClick)
{
    const auto configure = [onClick] (OV::GUIButton& widget)
    {
        widget.clicked.connect (&widget,
                                [onClick] (const juce::MouseEvent&) { juce::NullCheckedInvocation::invoke (onClick); });
    };

    row.add (describe (row, button, /* toggles */ false, configure));
}

void addParameterToggle (const Row& row, const Button& button, QPParameterId id)
{
    row.add (describe (row, button, /* toggles */ true, [id] (OV::GUIButton& widget) { widget.bindToParameter (id); }));
}

void addToggle (const Row& row, const Button& button, std::function<bool()> isOn, std::function<void (bool)> onClick)
{
    const auto configure = [isOn, onClick] (OV::GUIButton& widget)
    {
        widget.setStateFunction (isOn);
        widget.toggleClicked.connect (&widget, [onClick] (bool on, const juce::MouseEvent&) { onClick (on); });
    };

    row.add (describe (row, button, /* toggles */ true, configure));
}

void addChoice (const Row& row, const Button& button, std::function<bool()> isChosen, std::function<void()> choose)
{
    addToggle (row, button, isChosen,
               [isChosen, choose] (bool)
               {
                   // The button goes deaf at the next refresh, so another click can arrive before
                   // that; it must not choose a second time.
                   if (! isChosen())
                       choose();
               });

    row.onRefresh ([row, name = button.name, isChosen] (const Refresh&) { row.get (name).setEnabled (! isChosen()); });
}
} // namespace QPLayout
