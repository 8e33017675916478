/*
 * Wraps a JUCE group box as a container widget and passes its mouse wheel events on as signals.
 * The configurator runs at the end of the constructor, when the box has its text, look and
 * listener.
 */
#include "gui/containers/GUIGroupComponent.h"

#include "gui/base/LookAndFeelCommons.h"

namespace OV
{
GUIGroupComponent::GroupComp::GroupComp()
{
    // JUCE's group box lets clicks on its own area through by default, and the mouse signals would
    // then stay silent.
    setInterceptsMouseClicks (true, true);
}

void GUIGroupComponent::GroupComp::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    onMouseWheel.emit (e, wheel);
    // The base hands the wheel on to the parent, so a viewport around the group still scrolls.
    juce::GroupComponent::mouseWheelMove (e, wheel);
}

GUIGroupComponent::GUIGroupComponent (const GroupComponentDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record)
{
    groupComp.setLookAndFeel (&getLookAndFeel());
    groupComp.setTextLabelPosition (record.textPosition);
    groupComp.setText (record.text);
    groupComp.setWantsKeyboardFocus (true);
    groupComp.addComponentListener (this);
    components.push_back (&groupComp);

    if (record.configure)
        record.configure (*this);
}

void GUIGroupComponent::layout()
{
    groupComp.setBounds (computeBounds());
    laidOut = true;
}

void GUIGroupComponent::setVisible (bool shouldBeVisible, int fadeMs)
{
    GUIElement::setVisible (shouldBeVisible, fadeMs);
    visible = shouldBeVisible;
}

juce::Rectangle<int> GUIGroupComponent::getClipBounds() const
{
    return clipChildren ? getAreaInEditor (groupComp) : juce::Rectangle<int>();
}
} // namespace OV
