#pragma once

#include "gui/base/TargetArea.h"
#include "gui/base/WidgetDescriptors.h"
#include "gui/text/ComponentWithHint.h"

namespace OV
{
/// One line of editable text. What is typed becomes the committed text when the field loses the keyboard focus, and a
/// text set from outside never overwrites it meanwhile.
///
/// With OpenGL the first image reference names the component target and gives the size of the field's area in it: the
/// text editor is then transparent, and a snapshot of it is shown instead. Without one JUCE paints it.
class GUITextField : public GUIElement, private juce::TextEditor::Listener
{
public:
    class TextEdit : public ComponentWithHint<juce::TextEditor>
    {
    public:
        explicit TextEdit (GUITextField& field) : ComponentWithHint (field.hint), owner (field) {}

        /// The field is laid out at its logical size however it is drawn, so mouse positions are used as they come.
        void mouseDown (const juce::MouseEvent&) override;
        void focusGained (FocusChangeType) override;
        void focusLost (FocusChangeType) override;

    private:
        GUITextField& owner;
    };

    /// Runs the configurator.
    GUITextField (const TextFieldDescriptor&, PluginEditorCommons*);
    ~GUITextField() override;

    /// Sets the shown and the committed text, unless the user is typing. Renders only a change, or with `forceRender`.
    void setText (const juce::String& text, bool forceRender = false);

    void setFont (const juce::FontOptions&);
    void setColour (int colourId, juce::Colour);
    void setJustification (juce::Justification);
    void setAlpha (float newAlpha);

    /// Unlike `setEnabled` this dims a disabled field, and without `keepText` it empties the field.
    void setEditable (bool editable, bool keepText, float disabledAlpha);

    /// Renews the OpenGL snapshot; needed after changing the look of `textEdit` directly.
    void renderText();

    /// True from gaining the keyboard focus until its loss has been handled, which JUCE reports a message later.
    bool isEditing() const;

    void init() override;
    void openGLInit (bool notify) override;
    void layout() override;
    void updateOpenGLBounds (bool force) override;
    void update() override;
    void setEnabled (bool enabled) override;
    void fade (bool visible, int ms) override;
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    void componentVisibilityChanged (juce::Component&) override;

    Sender<const juce::String&> textCommitted; ///< On the loss of the focus, unless `onFocusLost` is set.
    Sender<> editingFinished;                  ///< After every loss of the focus.
    Sender<> openGLReady;

    using Handler = std::function<void (juce::TextEditor&)>;
    Handler onTextChanged; ///< Called before the text is cut to `maxLength`.
    Handler onReturnKey;   ///< In place of giving the focus away.
    Handler onEscapeKey;   ///< In place of restoring the committed text and giving the focus away.
    Handler onFocusLost;   ///< In place of committing.
    Handler onFocusGained;

    int maxLength; ///< In Unicode code points.
    juce::String committedText;
    std::unique_ptr<Hint> hint;

    TextEdit textEdit { *this };
    juce::Component holder; ///< The parent of `textEdit`, and what the element puts into its own parent.

private:
    void textEditorTextChanged (juce::TextEditor&) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    void retype (const juce::String& text);

    juce::String renderedText;
    float alpha = 1.0f; ///< Of the snapshot.
    bool focusLossPending = false;
    TargetArea textArea { *this };
};
} // namespace OV
