/*
 * Turns small records for text, plates, buttons and viewports into widget descriptors, which the
 * editor builds and keeps. `open` makes the window and returns a panel that refers to it by name;
 * the panel's methods then place children under that name, and `addViewport` returns a further
 * panel for what goes inside the viewport. Callbacks capture copies of the records, and of the
 * panel where they need it, since the originals may be gone by the time they run.
 */
#include "dialogs/Panel.h"

#include "gui/buttons/GUIButton.h"
#include "gui/containers/GUIDialogWindow.h"
#include "gui/containers/GUIViewport.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUILabel.h"

namespace QPLayout
{
namespace
{
// Drawn in display pixels, with the corners scaled alike. Each side is at least one pixel, since
// an image cannot be empty: a height of 1 at scale 0.5 would otherwise truncate to 0.
juce::Image paint (const Plate& plate, float scale)
{
    const auto size = plate.bounds.toFloat() * scale;
    juce::Image image (juce::Image::ARGB, std::max (1, static_cast<int> (size.getWidth())),
                       std::max (1, static_cast<int> (size.getHeight())), true);

    juce::Graphics g (image);
    g.setColour (plate.colour);
    g.fillRoundedRectangle (image.getBounds().toFloat(), plate.cornerSize * scale);
    return image;
}
} // namespace

std::optional<Panel> Panel::open (QPPluginEditor& owner, const DialogWindow& window)
{
    // Elements are looked up by name in the editor, so a window's name must differ from that of
    // other elements too, not just of other windows.
    if (owner.findElement (window.name) != nullptr)
        return {};

    const OV::DialogWindowDescriptor record { { .name = window.name,
                                                .layout = OV::fixedLayout ({ window.width, window.height }) },
                                              Palette::darkColour.withAlpha (window.opacity),
                                              window.title };

    owner.addAndInit (record)->open (window.modal);
    return Panel (owner, window.name);
}

void Panel::close (QPPluginEditor& owner, const juce::String& windowName)
{
    if (auto* dialog = owner.findElement<OV::GUIDialogWindow> (windowName))
    {
        dialog->getWindow()->setVisible (false);
        dialog->closeWindow();
    }
}

Panel::Panel (QPPluginEditor& owner, const juce::String& parentName)
    : Row (*owner.getGUIDescription(), owner, parentName)
{
}

OV::GUIElementDescriptor Panel::place (const juce::String& name, Bounds bounds, int layer) const
{
    return element (name, OV::fixedLayout (bounds), layer);
}

OV::GUILabel& Panel::addText (const Text& text) const
{
    const auto configure = [text] (OV::GUILabel& label)
    {
        label.setJustification (text.justification);

        // Without a height the label keeps the font it came with.
        if (text.pointHeight)
            label.setFont (label.getFontOptions().withPointHeight (*text.pointHeight));
    };

    return *editor.addAndInit (
        OV::LabelDescriptor { place (text.name, text.bounds, text.layer), { text.text }, text.colour, configure });
}

void Panel::addPlate (const Plate& plate) const
{
    const auto configure = [plate] (OV::GUIImage& widget)
    {
        // The scale is asked for each time the picture is provided, and not fixed when the plate
        // is added.
        widget.imageProvider = [plate, &widget] (juce::Image& picture, juce::String&, juce::Point<int>&)
        { picture = paint (plate, widget.editor->getDisplayScale()); };
    };

    add (OV::ImageDescriptor { place (plate.name, plate.bounds, plate.layer), juce::RectanglePlacement::stretchToFit,
                               configure });
}

OV::GUIButton& Panel::createButton (const TextButton& button, bool toggles) const
{
    OV::ButtonDescriptor record { place (button.name, button.bounds, button.layer), toggles, /*frameMode*/ 1 };

    record.configure = [panel = *this, button] (OV::GUIButton& widget)
    {
        widget.setLabelLines (button.lines, /*relayout*/ false);
        panel.setHelp (widget, button.help);
    };

    return *editor.addAndInit (record);
}

OV::GUIButton& Panel::addButton (const TextButton& button, std::function<void()> onClick) const
{
    auto& widget = createButton (button, /*toggles*/ false);
    widget.clicked.connect (&widget, [onClick] (const juce::MouseEvent&) { onClick(); });
    return widget;
}

OV::GUIButton&
Panel::addToggle (const TextButton& button, std::function<bool()> isOn, std::function<void (bool)> onClick) const
{
    auto& widget = createButton (button, /*toggles*/ true);
    widget.setStateFunction (std::move (isOn));
    widget.toggleClicked.connect (&widget, [onClick] (bool on, const juce::MouseEvent&) { onClick (on); });
    // Comes after `setStateFunction`, so that the button starts out showing what `isOn` says.
    widget.update();
    return widget;
}

Panel Panel::addViewport (const juce::String& name, Bounds bounds, int layer, Scrolling scrolling) const
{
    OV::ViewportDescriptor record { place (name, bounds, layer) };
    record.margins.bottom = 10;
    record.horizontalScrollBar = scrolling == Scrolling::horizontal;
    record.verticalScrollBar = scrolling == Scrolling::vertical;

    add (record);
    // The viewport must have been added first, as children placed through this panel name it as
    // their parent.
    return Panel (within (name));
}
} // namespace QPLayout
