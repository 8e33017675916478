#pragma once

#include "editor/Layers.h"
#include "editor/Palette.h"
#include "editor/QPPluginEditor.h"
#include "editor/Sprites.h"

/// The patterns that the editor's sections are made of, and the sections. Rectangles are in logical pixels from the
/// top left of the parent. The callbacks run on the message thread and may hold the editor, the processor and their
/// own widget by reference: all of these outlive them.
namespace QPLayout
{
using Bounds = juce::Rectangle<int>;
using Refresh = QPGUIDescription::Refresh;

inline constexpr auto rootGroup = "maingui";

/// Level displays reach this far below full scale.
inline constexpr float meterRangeDb = 60.0f;

/// A widget's help bubble.
struct Help
{
    std::vector<juce::String> lines {}; ///< None for no bubble.
    Bounds bounds {};                   ///< From the widget's top left.
    juce::Colour colour = Palette::mainColour;
    int delayMs = 1000;
};

/// Tells a refresh rule when there is work to do. The first value always counts as a change.
template <typename Value>
class Watched
{
public:
    bool changesTo (const Value& value) { return std::exchange (last, value) != value; }

private:
    std::optional<Value> last;
};

/// The group that a section puts its widgets into, and its way to the editor. Callbacks keep a copy.
class Row
{
public:
    Row (QPGUIDescription&, QPPluginEditor&, const juce::String& groupName);

    /// The same row, for the children of one of its elements. Their bubbles stay in the row's group, unclipped.
    Row within (const juce::String& parentName) const;

    /// The part that every descriptor begins with.
    OV::GUIElementDescriptor element (const juce::String& name,
                                      OV::LayoutFunction,
                                      int layer,
                                      std::vector<OV::ImageReference> images = {},
                                      std::vector<juce::String> references = {}) const;

    /// Goes into the description while that is being made, and straight into the editor once it is built.
    template <typename Descriptor>
    void add (Descriptor record) const
    {
        if (editor.isBuilt())
            editor.addAndInit (record);
        else
            description.add (std::move (record));
    }

    void onRefresh (QPGUIDescription::RefreshRule) const;

    template <typename Widget>
    void setHelp (Widget& widget, const Help& help) const
    {
        if (! help.lines.empty())
            widget.setHint (help.bounds, Layers::hints, help.lines, group, help.delayMs, Palette::darkColour,
                            help.colour);
    }

    /// An element of the layout, which must exist.
    template <typename Widget = OV::GUIElement>
    Widget& get (const juce::String& name) const
    {
        auto* widget = editor.findElement<Widget> (name);
        jassert (widget != nullptr);
        return *widget;
    }

    /// A widget keeps to one way: a `fadeMs` of 0, or fades.
    void show (const juce::String& name, bool visible, int fadeMs) const;

    /// For a button or a slider: a hidden one lets the mouse through, too.
    void showControl (const juce::String& name, bool visible, int fadeMs) const;

    OV::AudioParameter& parameter (QPParameterId id) const { return kernel.getParameter (id); }
    bool isOn (QPParameterId id) const { return parameter (id).getValue() > 0.5f; }

    /// The plain value as the kernel takes it: typed text and stored files can leave a parameter outside its range.
    float valueInEffect (QPParameterId id) const
    {
        return parameter (id).normalisedToPlain (QPParameterValues::read (parameter (id)));
    }

    QPPluginEditor& editor;
    QPPluginProcessor& processor;
    QPAudioKernel& kernel;

private:
    QPGUIDescription& description;
    juce::String group, parent;
};

/// The room in a component target for a text of these bounds.
inline OV::ImageReference textArea (const char* targetName, Bounds bounds)
{
    return { targetName, bounds.withZeroOrigin() * static_cast<int> (OV::artworkScale) };
}

/// The layout of an element that lies where its first reference does, less a margin.
OV::LayoutFunction overReference (int margin = 0);

/// The layout of an element that fills its parent, which is also its first reference.
OV::LayoutFunction fillReference (int margin = 0);
} // namespace QPLayout
