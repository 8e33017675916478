/*
 * Wraps a JUCE combo box that stays in charge of items, popup and mouse, while under OpenGL a
 * snapshot of it is what is seen. So a change to its look, such as a new selection, enabling or
 * another display scale, has to be followed by refreshDisplay. A pick by the user is emitted as an
 * index, whereas setSelectedIndex sends nothing. If there is an index source, update polls it and
 * selects what it newly reports.
 */
#include "gui/lists/GUIComboBox.h"

#include "gl/OpenGLHost.h"
#include "gui/base/LookAndFeelCommons.h"

namespace OV
{
void GUIComboBox::MyBox::mouseDown (const juce::MouseEvent& e)
{
    hideHint();
    owner.boxClicked.emit (e);
    juce::ComboBox::mouseDown (e);
}

//==============================================================================
GUIComboBox::GUIComboBox (const ComboBoxDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record), selectedIndexSource (record.selectedIndex)
{
    if (record.onSelect)
        indexChanged.connect (this, record.onSelect);

    for (const auto& item : record.items)
        addItem (item);

    // The look-and-feel finds this element by the box's name.
    box.setName (record.name);
    box.setComponentID (record.name);
    box.setLookAndFeel (&getLookAndFeel());
    box.setJustificationType (record.justification);
    box.setTextWhenNothingSelected (record.textWhenNothingSelected);
    box.setTextWhenNoChoicesAvailable (record.textWhenNoChoices);
    box.addListener (this);
    box.addComponentListener (this);
    components.push_back (&box);

    if (record.configure)
        record.configure (*this);
}

GUIComboBox::~GUIComboBox()
{
    box.removeComponentListener (this);
    box.removeListener (this);
}

void GUIComboBox::addItem (const juce::String& text)
{
    addItem (text, nextItemId++);
}

void GUIComboBox::addItem (const juce::String& text, int id)
{
    // JUCE drops items without a text, which would shift the indices of all that follow.
    box.addItem (text.isEmpty() ? " " : text, id);
    box.setInterceptsMouseClicks (true, true);
}

void GUIComboBox::clearItems()
{
    // JUCE reserves id 0 for no selection, so numbering restarts at 1.
    nextItemId = 1;
    box.clear (juce::dontSendNotification);
    // An empty box ignores clicks until addItem turns them on again.
    box.setInterceptsMouseClicks (false, false);
    refreshDisplay();
}

void GUIComboBox::setSelectedIndex (int index)
{
    box.setSelectedItemIndex (index, juce::dontSendNotification);
    refreshDisplay();
}

void GUIComboBox::setHint (juce::Rectangle<int> bounds,
                           const juce::String& layerName,
                           const std::vector<juce::String>& lines,
                           const juce::String& parentName,
                           juce::Colour backgroundColour,
                           juce::Colour textColour)
{
    hint = std::make_unique<Hint> (*this, bounds, layerName, lines, parentName, Hint::standardDelayMs, backgroundColour,
                                   textColour);
}

void GUIComboBox::refreshDisplay()
{
    if (! boxArea)
        return;

    // The box is laid out at its size in pixels for the snapshot; the look-and-feel scales font and arrow to match.
    const auto bounds = box.getBounds();
    const auto pixels = descriptor.images.front().area.toFloat() * (boxArea.getRasterScale() / artworkScale);

    box.setSize (static_cast<int> (pixels.getWidth()), static_cast<int> (pixels.getHeight()));
    box.resized();
    boxArea.setImage (box.createComponentSnapshot (box.getLocalBounds()));
    box.setBounds (bounds);
}

void GUIComboBox::init()
{
    // Without an image reference, or if its area can't be created, the box is shown by JUCE
    // instead. An area from an earlier call is kept.
    usesOpenGL = usesOpenGL && ! descriptor.images.empty() && (boxArea || boxArea.create (descriptor.images.front()));

    // At zero alpha the box still takes the mouse, and JUCE's snapshot leaves out a component's
    // own alpha.
    if (usesOpenGL)
        box.setAlpha (0.0f);

    if (box.getNumItems() == 0)
        box.setInterceptsMouseClicks (false, false);
    else
        setSelectedIndex (0);
}

void GUIComboBox::layout()
{
    boxArea.setVisible (box.isVisible());
    GUIElement::layout();
}

void GUIComboBox::updateOpenGLBounds (bool force)
{
    if (const auto placement = takePlacement (box, force))
    {
        boxArea.place (*placement);
        boxArea.clipToParent();

        // The snapshot is in pixels, so it survives a move, but a new scale makes it the wrong
        // size.
        if (placement->scaleChanged)
            refreshDisplay();
    }
}

void GUIComboBox::update()
{
    if (! selectedIndexSource)
        return;

    const auto index = selectedIndexSource();

    // Acts only when the source's answer differs from the last one seen: from 1 to 2 selects 2,
    // and another 2 does nothing. A negative answer is remembered but leaves the selection.
    if (std::exchange (shownIndex, index) != index && index >= 0 && index != getSelectedIndex())
        setSelectedIndex (index);
}

void GUIComboBox::setEnabled (bool enabled)
{
    if (enabled == box.isEnabled())
        return;

    box.setEnabled (enabled);
    refreshDisplay();
}

void GUIComboBox::comboBoxChanged (juce::ComboBox*)
{
    const auto index = getSelectedIndex();

    if (index < 0)
        return;

    // Noted as seen, so that a source agreeing with the pick causes no second selection. One that
    // still reports the old index at the next update takes the box back to it.
    shownIndex = index;
    refreshDisplay();
    indexChanged.emit (index);
}
} // namespace OV
