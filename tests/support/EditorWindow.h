#pragma once

#include "gui/base/PluginEditorCommons.h"
#include "tests/support/TestDesktop.h"

#include <variant>

/// A processor's editor in a real window, as a host would show it. Throws where it would otherwise wait for ever.
class EditorWindow : private juce::Component
{
public:
    /// Where the mouse goes: a point in the editor's logical pixels, or the centre of a component or a named element,
    /// which may be in a dialog.
    struct Spot
    {
        Spot (int x, int y) : where (juce::Point (x, y)) {}
        Spot (juce::Point<int> inEditor) : where (inEditor) {}
        Spot (const juce::Component& component) : where (&component) {}
        Spot (const juce::String& elementName) : where (elementName) {}
        Spot (const char* elementName) : where (juce::String (elementName)) {}

        std::variant<juce::Point<int>, const juce::Component*, juce::String> where;
    };

    /// Returns when the editor has settled. The mouse starts outside the window.
    explicit EditorWindow (juce::AudioProcessor&, float scale = 1.0f);
    ~EditorWindow() override;

    template <typename Editor = OV::PluginEditorCommons>
    Editor& getEditor() const
    {
        return dynamic_cast<Editor&> (*editor);
    }

    template <typename Widget = OV::GUIElement>
    Widget& get (const juce::String& name) const
    {
        if (auto* widget = editor->findElement<Widget> (name))
            return *widget;

        throw std::out_of_range ("No such element: " + name.toStdString());
    }

    void waitForFrames (int count);

    /// Waits until the widgets have been refreshed and the screen shows the outcome. Fades take longer.
    void settle();

    void setScale (float scale);

    /// Moves the editor to a new native window, which closes its OpenGL context and creates another.
    void recreateContext();

    /// The screen's pixels over the editor, once it has settled; the size is the editor's times the scale.
    juce::Image capture();

    /// The same for a rectangle or a point in logical pixels.
    juce::Image capture (juce::Rectangle<int> area);
    juce::Colour getPixel (juce::Point<int>);

    /// See TestDesktop::savePicture.
    void savePicture (const juce::String& name) { TestDesktop::savePicture (capture(), name); }

    /// For the rest of the mouse and for the keyboard, see TestDesktop.
    void moveMouse (const Spot&);
    void moveMouseAway();
    void click (const Spot&, TestDesktop::Button = TestDesktop::Button::left);
    void doubleClick (const Spot&);
    void turnWheel (const Spot&, int notches);

    /// Presses, moves by `distance` logical pixels in a few steps, and releases.
    void drag (const Spot& from, juce::Point<int> distance);

    juce::Point<int> toScreen (const Spot&) const;

private:
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
    void childBoundsChanged (juce::Component*) override;
    void show();

    /// None for a point in the editor.
    const juce::Component* componentOf (const Spot&) const;

    std::unique_ptr<OV::PluginEditorCommons> editor;
};
