#include "gui/buttons/GUITickBoxes.h"

#include "gui/base/LookAndFeelCommons.h"
#include "gui/base/PluginEditorCommons.h"

namespace OV
{
namespace
{
constexpr juce::uint32 unlitColour = 0xff24495c, litColour = 0xff66ccff, unlitTextColour = 0xffa4a4a4;
constexpr float disabledAlpha = 0.25f;
} // namespace

GUITickBoxes::GUITickBoxes (const TickBoxesDescriptor& record, PluginEditorCommons* owner) : GUIElement (owner, record)
{
    for (int index = 0; index < record.count; ++index)
    {
        auto& box = *boxes.emplace_back (std::make_unique<juce::TextButton>());
        box.setLookAndFeel (&getLookAndFeel());
        box.setClickingTogglesState (true);
        box.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight
                               | juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);
        box.setColour (juce::TextButton::buttonColourId, juce::Colour (unlitColour));
        box.setColour (juce::TextButton::buttonOnColourId, juce::Colour (litColour));
        box.setColour (juce::TextButton::textColourOffId, juce::Colour (unlitTextColour));
        box.setColour (juce::TextButton::textColourOnId, juce::Colour (litColour));
        box.onClick = [this, index] { boxClicked (index); };
        components.push_back (&box);
    }

    if (record.onSelect)
        selectionChanged.connect (this, record.onSelect);
}

void GUITickBoxes::boxClicked (int index)
{
    const auto selected = boxes[(size_t) index]->getToggleState() ? index : -1;
    selectTickBox (selected);
    selectionChanged.emit (selected);
}

void GUITickBoxes::selectTickBox (int index)
{
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setToggleState ((int) i == index, juce::dontSendNotification);
}

void GUITickBoxes::setTickBoxEnabled (int index, bool enabled)
{
    if (! juce::isPositiveAndBelow (index, boxes.size()))
        return;

    boxes[(size_t) index]->setEnabled (enabled);
    boxes[(size_t) index]->setAlpha (enabled ? 1.0f : disabledAlpha);
}

void GUITickBoxes::setEnabled (bool enabled)
{
    for (int index = 0; index < (int) boxes.size(); ++index)
        setTickBoxEnabled (index, enabled);

    GUIElement::setEnabled (enabled);
}

void GUITickBoxes::layout()
{
    resolvedReferences = editor->findElements (descriptor.references);

    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setBounds (computeBounds ((int) i));

    laidOut = true;
}
} // namespace OV
