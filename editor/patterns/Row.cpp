/*
 * Gives the layout functions one handle for describing elements, looking them up and adding
 * refresh rules. Copies of a Row share the same editor and description, so it can be captured by
 * value in callbacks, provided that both outlive them. The parent name is what differs between
 * copies made by within().
 */
#include "editor/patterns/Row.h"

#include "gui/buttons/GUIButton.h"
#include "gui/sliders/GUISlider.h"

namespace QPLayout
{
Row::Row (QPGUIDescription& store, QPPluginEditor& owner, const juce::String& groupName)
    : editor (owner),
      processor (owner.getProcessor()),
      kernel (processor.getKernel()),
      description (store),
      group (groupName),
      parent (groupName)
{
}

// Changes the parent in a copy and leaves this row as it was; the group name stays that of the
// outermost row.
Row Row::within (const juce::String& parentName) const
{
    auto inner = *this;
    inner.parent = parentName;
    return inner;
}

OV::GUIElementDescriptor Row::element (const juce::String& name,
                                       OV::LayoutFunction layout,
                                       int layer,
                                       std::vector<OV::ImageReference> images,
                                       std::vector<juce::String> references) const
{
    return { name, std::move (references), std::move (layout), parent, layer, std::move (images) };
}

void Row::onRefresh (QPGUIDescription::RefreshRule rule) const
{
    description.refreshRules.push_back (std::move (rule));
}

void Row::show (const juce::String& name, bool visible, int fadeMs) const
{
    get (name).setVisible (visible, fadeMs);
}

void Row::showControl (const juce::String& name, bool visible, int fadeMs) const
{
    show (name, visible, fadeMs);

    // A control is either a button or a slider, so whatever is not found as a button is taken to
    // be a slider. It is disabled as well as hidden.
    if (auto* button = editor.findElement<OV::GUIButton> (name))
        button->setEnabled (visible, true);
    else
        get<OV::GUISlider> (name).setEnabled (visible, true, 1.0f);
}

// For a sibling of the reference, as it keeps the position: a reference at 20, 30 of 50 by 40 with
// margin 5 gives 25, 35, 40 by 30. At least one reference is needed.
OV::LayoutFunction overReference (int margin)
{
    return [margin] (int, const OV::LayoutReferences& references)
    { return references.front()->getBounds().reduced (margin); };
}

// For a child of the reference, whose coordinates start at its corner: the same example gives 5,
// 5, 40 by 30.
OV::LayoutFunction fillReference (int margin)
{
    return [margin] (int, const OV::LayoutReferences& references)
    { return references.front()->getBounds().withZeroOrigin().reduced (margin); };
}
} // namespace QPLayout
