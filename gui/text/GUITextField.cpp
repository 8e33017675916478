#include "gui/text/GUITextField.h"

#include "gl/OpenGLElement.h"
#include "gui/base/LookAndFeelCommons.h"

namespace OV
{
void GUITextField::TextEdit::mouseDown (const juce::MouseEvent& e)
{
    hideHint();
    juce::TextEditor::mouseDown (e);
}

void GUITextField::TextEdit::focusGained (FocusChangeType cause)
{
    juce::TextEditor::focusGained (cause);
    juce::NullCheckedInvocation::invoke (owner.onFocusGained, *this);
}

void GUITextField::TextEdit::focusLost (FocusChangeType cause)
{
    owner.focusLossPending = true;
    juce::TextEditor::focusLost (cause);
}

//==============================================================================
GUITextField::GUITextField (const TextFieldDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record), maxLength (record.maxLength)
{
    textEdit.setLookAndFeel (&getLookAndFeel());
    textEdit.setBorder ({});
    textEdit.addListener (this);

    holder.addAndMakeVisible (textEdit);
    holder.addComponentListener (this);
    components.push_back (&holder);

    if (record.onCommit)
        textCommitted.connect (this, record.onCommit);

    for (auto* source : record.textSources)
        source->connect (this, [this] (const juce::String& text) { setText (text); });

    setFont (getLookAndFeel().textFieldFont);

    if (record.configure)
        record.configure (*this);
}

GUITextField::~GUITextField()
{
    holder.removeComponentListener (this);
    textEdit.removeListener (this);

    // Taken apart while every member is alive: a focused text editor calls back as it leaves its parent.
    holder.removeChildComponent (&textEdit);
}

bool GUITextField::isEditing() const
{
    return focusLossPending || textEdit.hasKeyboardFocus (true);
}

void GUITextField::setText (const juce::String& text, bool forceRender)
{
    if (! isEditing())
    {
        textEdit.setText (text, true);
        committedText = textEdit.getText();
        forceRender = forceRender || committedText != renderedText;
    }

    if (forceRender)
        renderText();
}

void GUITextField::setFont (const juce::FontOptions& options)
{
    textEdit.applyFontToAllText (options);
    renderText();
}

void GUITextField::setColour (int colourId, juce::Colour colour)
{
    textEdit.setColour (colourId, colour);

    if (colourId == juce::TextEditor::textColourId)
        textEdit.applyColourToAllText (colour);

    renderText();
}

void GUITextField::setJustification (juce::Justification justification)
{
    textEdit.setJustification (justification);
    renderText();
}

void GUITextField::setAlpha (float newAlpha)
{
    // The snapshot ignores the component's own opacity, so both can be kept in step whichever way the field is drawn.
    textEdit.setAlpha (newAlpha);

    if (! juce::exactlyEqual (std::exchange (alpha, newAlpha), newAlpha))
        renderText();
}

void GUITextField::setEditable (bool editable, bool keepText, float disabledAlpha)
{
    textEdit.setEnabled (editable);

    if (! keepText)
    {
        textEdit.setText ({}, true);
        committedText.clear();
    }

    setAlpha (editable ? 1.0f : disabledAlpha);
}

void GUITextField::setEnabled (bool enabled)
{
    if (enabled == textEdit.isEnabled())
        return;

    textEdit.setEnabled (enabled);
    setAlpha (1.0f);
    GUIElement::setEnabled (enabled);
}

void GUITextField::renderText()
{
    if (! textArea || textEdit.getLocalBounds().isEmpty())
        return;

    auto snapshot = textEdit.createComponentSnapshot (textEdit.getLocalBounds(), true, textArea.getRasterScale());

    if (alpha < 1.0f)
    {
        snapshot = snapshot.convertedToFormat (juce::Image::ARGB);
        snapshot.multiplyAllAlphas (alpha);
    }

    textArea.setImage (snapshot);
    renderedText = textEdit.getText();
}

/// Enters the text afresh: it takes the editor's present font and colour, and nothing stays selected.
void GUITextField::retype (const juce::String& text)
{
    textEdit.setText ({}, false);
    textEdit.setText (text, false);
}

//==============================================================================
void GUITextField::init()
{
    if (! textArea && ! descriptor.images.empty())
        textArea.create (descriptor.images.front(), { .repackOnRemove = false });

    usesOpenGL = (bool) textArea;

    if (usesOpenGL)
        holder.setAlpha (0.0f);
}

void GUITextField::openGLInit (bool)
{
    if (usesOpenGL)
        openGLReady.emit();
}

void GUITextField::layout()
{
    textEdit.setBounds (computeBounds().withZeroOrigin());

    if (! isEditing())
        retype (textEdit.getText());

    GUIElement::layout();
}

void GUITextField::updateOpenGLBounds (bool force)
{
    if (! textArea)
        return;

    if (const auto placement = takePlacement (holder, force))
    {
        textArea.place (*placement);
        textArea.clipToParent();

        if (placement->boundsChanged || placement->scaleChanged)
            renderText();
    }

    GUIElement::updateOpenGLBounds (force);
}

void GUITextField::update()
{
    // Keeps the caret blinking and the selection current.
    if (textEdit.hasKeyboardFocus (true))
        renderText();
}

void GUITextField::fade (bool visible, int ms)
{
    if (textArea && textArea.getLayer()->getDescriptor().useFadeAlpha)
        textArea.fade (visible, ms);
}

void GUITextField::componentMovedOrResized (juce::Component&, bool, bool)
{
    updateOpenGLBounds (false);
}

void GUITextField::componentVisibilityChanged (juce::Component& component)
{
    textArea.setVisible (component.isVisible());
}

//==============================================================================
void GUITextField::textEditorTextChanged (juce::TextEditor&)
{
    juce::NullCheckedInvocation::invoke (onTextChanged, textEdit);

    if (const auto text = textEdit.getText(); text.length() > maxLength)
        textEdit.setText (text.substring (0, maxLength), true);

    if (textEdit.getText() != renderedText)
        renderText();
}

void GUITextField::textEditorReturnKeyPressed (juce::TextEditor&)
{
    if (onReturnKey)
        onReturnKey (textEdit);
    else
        juce::Component::unfocusAllComponents();
}

void GUITextField::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    if (onEscapeKey)
    {
        onEscapeKey (textEdit);
        return;
    }

    textEdit.setText (committedText, true);
    juce::Component::unfocusAllComponents();
}

void GUITextField::textEditorFocusLost (juce::TextEditor&)
{
    focusLossPending = false;
    const ElementPointer<GUITextField> self (this);

    if (onFocusLost)
    {
        onFocusLost (textEdit);
    }
    else
    {
        const auto text = textEdit.getText();
        committedText = text;
        textCommitted.emit (text);
    }

    if (self == nullptr)
        return;

    if (usesOpenGL && ! isEditing())
    {
        retype (committedText);
        renderText();
    }

    editingFinished.emit();
}
} // namespace OV
