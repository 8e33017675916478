#pragma once

#include "editor/patterns/Row.h"

namespace QPLayout
{
/// The ground of panels and text fields, a little lighter than the dialog.
inline const juce::Colour plateColour { 0xff332724 };

struct DialogWindow
{
    juce::String name {};
    juce::String title {};
    int width = 0, height = 0; ///< Without the title bar.
    bool modal = false;
    float opacity = 0.95f;
};

/// One line of text.
struct Text
{
    juce::String name {};
    Bounds bounds {};
    juce::String text {};
    int layer = 1;
    juce::Justification justification = juce::Justification::left;
    juce::Colour colour = Palette::mainColour;
    std::optional<float> pointHeight {};
};

/// A filled, rounded rectangle.
struct Plate
{
    juce::String name {};
    Bounds bounds {};
    int layer = 0;
    juce::Colour colour = plateColour;
    float cornerSize = 5.0f;
};

struct TextButton
{
    juce::String name {};
    Bounds bounds {};
    std::vector<juce::String> lines {};
    Help help {};
    int layer = 1;
};

/// The content of a dialog window, or of a viewport in one. JUCE paints it, and what is added is on screen at once.
///
/// The editor owns the widgets, and destroys them after the dialogs' classes. Message thread.
class Panel : public Row
{
public:
    /// Shows a new, empty window. Nothing if one of that name exists.
    static std::optional<Panel> open (QPPluginEditor&, const DialogWindow&);

    /// Hides the window of that name, if there is one, and removes it after the current event. So it may be called from
    /// the dialog's own widgets.
    static void close (QPPluginEditor&, const juce::String& windowName);

    /// For an element that exists already, such as a row of a list.
    Panel (QPPluginEditor&, const juce::String& parentName);

    /// For the widgets that have no function here: `panel.add (OV::ComboBoxDescriptor { panel.place (...), ... })`.
    OV::GUIElementDescriptor place (const juce::String& name, Bounds, int layer) const;

    OV::GUILabel& addText (const Text&) const;
    void addPlate (const Plate&) const;
    OV::GUIButton& addButton (const TextButton&, std::function<void()> onClick) const;

    /// Shows `isOn` and gives `onClick` the state that the user asks for.
    OV::GUIButton& addToggle (const TextButton&, std::function<bool()> isOn, std::function<void (bool)> onClick) const;

    enum class Scrolling
    {
        none,
        horizontal,
        vertical
    };

    /// Returns the panel for its children, whose help bubbles stay in the window, unclipped.
    Panel addViewport (const juce::String& name, Bounds, int layer, Scrolling) const;

private:
    explicit Panel (const Row& row) : Row (row) {}

    OV::GUIButton& createButton (const TextButton&, bool toggles) const;
};
} // namespace QPLayout
