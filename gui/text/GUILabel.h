#pragma once

#include "gui/base/TargetArea.h"
#include "gui/base/WidgetDescriptors.h"
#include "gui/text/ComponentWithHint.h"

namespace OV
{
/// Lines of static text, centred vertically. With OpenGL the first image reference names the component target and
/// gives the size of the text's area in it; otherwise an image component shows the text.
class GUILabel : public GUIElement
{
public:
    /// Ignores the mouse until told otherwise with `setInterceptsMouseClicks`.
    class MyLabel : public ComponentWithHint<juce::Component>
    {
    public:
        explicit MyLabel (GUILabel&);

        void mouseDown (const juce::MouseEvent& e) override { owner.onMouseDown.emit (e); }
        void mouseDoubleClick (const juce::MouseEvent&) override { owner.onDoubleClick.emit(); }

    private:
        GUILabel& owner;
    };

    /// Runs the configurator.
    GUILabel (const LabelDescriptor&, PluginEditorCommons*);
    ~GUILabel() override;

    /// With OpenGL and `repaint` false the old picture stays until something else repaints. Setting the same text
    /// again paints nothing, so it may be called at every refresh.
    void setText (const std::vector<juce::String>& lines, bool repaint = true);
    std::vector<juce::String> getText() const;

    void setFont (const juce::FontOptions&);
    const juce::FontOptions& getFontOptions() const { return fontOptions; }

    void setColour (juce::Colour);
    juce::Colour getColour() const { return colour; }

    /// Shows with the next repaint.
    void setJustification (juce::Justification newJustification) { justification = newJustification; }

    /// Takes over a help bubble, or null, and lets the label see the mouse while it has one.
    void setHint (std::unique_ptr<Hint>);

    /// Lays a text editor with the first line over the label, until Return, Escape or the loss of the focus.
    void showEditor();

    void init() override;
    void layout() override;
    void updateOpenGLBounds (bool force) override;
    void setEnabled (bool enabled) override;
    void fade (bool visible, int ms) override;
    bool isVisible() const override;
    void componentVisibilityChanged (juce::Component&) override;

    /// For the layer's mesh operations, such as alpha or a replacement colour.
    TargetArea& getTextArea() { return textArea; }

    /// The next three are read by `init`; see TargetArea::Options.
    juce::String areaName;
    bool useNamedArea = true;
    bool repackOnRemove = true;

    bool useResampler = true; ///< Without OpenGL: reduce the text with ImageResampler rather than with JUCE.
    juce::Justification justification = juce::Justification::left;

    Sender<> onDoubleClick;
    Sender<const juce::MouseEvent&> onMouseDown;
    Sender<juce::TextEditor&> onEditorShown;
    Sender<> onEditorClosed;

    std::unique_ptr<Hint> hint;
    MyLabel myLabel { *this };

private:
    /// Everything that the picture depends on.
    struct Appearance
    {
        std::vector<juce::String> lines;
        juce::FontOptions font;
        juce::Colour colour;
        int justification = 0;
        juce::Rectangle<int> area;
        float scale = 0.0f;

        auto tie() const { return std::tie (lines, font, colour, justification, area, scale); }
    };

    std::unique_ptr<juce::Label> createLineLabel();
    void layOutLines();
    void repaintText();
    void paintIntoTarget();
    void paintImage();
    void closeEditor();

    std::vector<std::unique_ptr<juce::Label>> lineLabels; ///< Never visible: they hold each line's text and place.
    std::vector<juce::String> pendingLines;               ///< The descriptor's, until `init`.
    juce::Colour colour;
    juce::FontOptions fontOptions;
    Appearance painted;

    TargetArea textArea { *this };
    std::unique_ptr<juce::ImageComponent> imageComponent;
    std::unique_ptr<juce::TextEditor> textEditor;
};
} // namespace OV
