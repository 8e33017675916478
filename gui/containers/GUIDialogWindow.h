#pragma once

#include "gui/base/GUIElement.h"
#include "gui/base/WidgetDescriptors.h"

namespace OV
{
/// A window of its own, centred over the editor. Its children are painted by JUCE, never through OpenGL.
///
/// Add it with `addAndInit`, add its children, and `open` it. Closing it removes it from the editor, children and all.
class GUIDialogWindow : public GUIElement
{
public:
    /// Runs the configurator.
    GUIDialogWindow (const DialogWindowDescriptor&, PluginEditorCommons*);
    ~GUIDialogWindow() override;

    /// Does nothing while the window is open.
    void open (bool modal);

    /// Has the element removed after the current event, so it may be called from the dialog's own widgets.
    void closeWindow();

    /// Null until opened.
    juce::DialogWindow* getWindow() const;

    /// Those of the window while it is open, otherwise those of the layout function.
    juce::Rectangle<int> getBounds() const override;

    /// The layout function gets no references and gives the content's size.
    void layout() override;
    void attachToParent() override;
    void update() override;
    juce::Component* getComponent() override { return &content; }

    Sender<> onResized;
    Sender<float> onScaleChanged; ///< With the window's native scale factor.
    Sender<> onClosed;            ///< From the destructor, unless the whole editor is closing.

    std::function<void (int)> onStyleFlags; ///< Told the window's style flags whenever they are computed.

    /// Is offered every key press in the window; returns true to consume it.
    std::function<bool (const juce::KeyPress&, juce::Component*)> keyCallback;

    /// Is handed the keyboard focus whenever the window itself gets it. A component that just grabs the focus in a new
    /// window goes without under X11, where the window appears later.
    juce::Component::SafePointer<juce::Component> focusTarget;

    /// These take effect when the window opens.
    juce::Colour backgroundColour;
    juce::String title;
    bool escapeKeyCloses, resizable, useNativeTitleBar;
    bool alwaysOnTop = true;

    juce::Component content;
    float displayScale = 1.0f; ///< The editor's, as of the last refresh while open.

private:
    class Window;

    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    void componentBeingDeleted (juce::Component&) override;

    std::unique_ptr<Window> window;
};
} // namespace OV
