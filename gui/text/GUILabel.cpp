/*
 * Shows one or more lines of text as a picture, painted either into an OpenGL text area or into a
 * JUCE image component. The juce::Label objects are never made visible: they hold the text, font
 * and bounds from which the picture is painted. Setters update these labels and then call
 * repaintText(), which paints only if something visible has changed. init() chooses the way of
 * painting, and layout() supplies the bounds without which nothing is painted. A text editor can
 * be opened over the label for a while.
 */
#include "gui/text/GUILabel.h"

#include "gl/ImageResampler.h"
#include "gl/OpenGLElement.h"
#include "gui/base/LookAndFeelCommons.h"
#include "gui/base/PluginEditorCommons.h"

namespace OV
{
namespace
{
constexpr float defaultFontHeight = 14.0f;
constexpr int lineSpacing = 2;
constexpr juce::uint8 enabledAlpha = 255, disabledAlpha = 128;
} // namespace

GUILabel::MyLabel::MyLabel (GUILabel& label) : ComponentWithHint (label.hint), owner (label)
{
    // The label lets the mouse through until setHint() gives it a bubble to show.
    setInterceptsMouseClicks (false, false);
}

GUILabel::GUILabel (const LabelDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record),
      pendingLines (record.lines),
      colour (record.colour),
      fontOptions (getLookAndFeel().mainFont.withHeight (defaultFontHeight))
{
    myLabel.addComponentListener (this);
    components.push_back (&myLabel);

    if (record.configure)
        record.configure (*this);
}

GUILabel::~GUILabel() = default;

void GUILabel::init()
{
    if (usesOpenGL && ! textArea && ! descriptor.images.empty())
        textArea.create (descriptor.images.front(), { areaName, repackOnRemove, useNamedArea });

    // Falls back to the image component if no text area could be created, for instance because the
    // descriptor has no images.
    usesOpenGL = (bool) textArea;

    if (! usesOpenGL && imageComponent == nullptr)
    {
        imageComponent = std::make_unique<juce::ImageComponent>();
        imageComponent->setImagePlacement (juce::RectanglePlacement::stretchToFit);
        imageComponent->setInterceptsMouseClicks (false, false);
        myLabel.addAndMakeVisible (*imageComponent);
    }

    // The descriptor's lines are taken out as they are used, so a second init() does not overwrite
    // text set since. A label that still has no lines gets an empty one.
    if (! pendingLines.empty())
        setText (std::exchange (pendingLines, {}), false);
    else if (lineLabels.empty())
        setText ({ juce::String() }, false);
}

void GUILabel::setText (const std::vector<juce::String>& lines, bool repaint)
{
    if (lines.size() != lineLabels.size())
    {
        // A different number of lines replaces all the labels, including those that resize() kept.
        // New ones have no bounds yet, hence the layout.
        lineLabels.resize (lines.size());
        std::ranges::generate (lineLabels, [this] { return createLineLabel(); });
        layOutLines();
    }

    for (size_t i = 0; i < lines.size(); ++i)
        lineLabels[i]->setText (lines[i], juce::dontSendNotification);

    // With OpenGL a caller can put off the painting by passing false; the new text then appears at
    // the next repaintText().
    if (repaint || ! usesOpenGL)
        repaintText();
}

std::vector<juce::String> GUILabel::getText() const
{
    std::vector<juce::String> lines;

    for (const auto& line : lineLabels)
        lines.push_back (line->getText());

    return lines;
}

std::unique_ptr<juce::Label> GUILabel::createLineLabel()
{
    auto line = std::make_unique<juce::Label>();
    line->setFont (fontOptions);
    line->setColour (juce::Label::textColourId, colour);
    line->setJustificationType (justification);
    // Added without being made visible, since the text would otherwise be drawn twice.
    myLabel.addChildComponent (*line);
    return line;
}

void GUILabel::setFont (const juce::FontOptions& newOptions)
{
    fontOptions = newOptions;

    for (const auto& line : lineLabels)
        line->setFont (fontOptions);

    layOutLines();
    repaintText();
}

void GUILabel::setColour (juce::Colour newColour)
{
    if (std::exchange (colour, newColour) == newColour)
        return;

    for (const auto& line : lineLabels)
        line->setColour (juce::Label::textColourId, colour);

    repaintText();
}

void GUILabel::setHint (std::unique_ptr<Hint> newHint)
{
    hint = std::move (newHint);
    // Takes the mouse only while there is a hint, so that a plain label does not block what lies
    // beneath it.
    myLabel.setInterceptsMouseClicks (hint != nullptr, false);
}

void GUILabel::setEnabled (bool enabled)
{
    // The picture keeps `colour`: the caption of a disabled button looks as it did.
    for (const auto& line : lineLabels)
    {
        if (line->isEnabled() != enabled)
        {
            line->setEnabled (enabled);
            line->setColour (juce::Label::textColourId, colour.withAlpha (enabled ? enabledAlpha : disabledAlpha));
        }
    }
}

void GUILabel::layout()
{
    myLabel.setBounds (computeBounds());
    layOutLines();

    if (imageComponent != nullptr)
        imageComponent->setBounds (myLabel.getLocalBounds());

    boundsDirty = true;
    updateOpenGLBounds (false);
    laidOut = true;
    // Comes last because the picture depends on the bounds and line positions set above.
    repaintText();
}

void GUILabel::layOutLines()
{
    if (lineLabels.empty())
        return;

    const auto numLines = (int) lineLabels.size();
    // Lines share the height if they do not fit. Two lines with a font height of 14 in a label of
    // 40 get 16 each and start at y = 4; in a label of 24 they get 12 each and start at 0.
    const auto height =
        std::min ((int) lineLabels.front()->getFont().getHeight() + lineSpacing, myLabel.getHeight() / numLines);
    auto y = (myLabel.getHeight() - numLines * height) / 2;

    for (const auto& line : lineLabels)
    {
        line->setBounds (0, y, myLabel.getWidth(), height);
        y += height;
    }
}

void GUILabel::updateOpenGLBounds (bool force)
{
    if (! textArea)
        return;

    textArea.clipToParent();

    if (const auto placement = takePlacement (myLabel, force))
    {
        textArea.place (*placement);

        // The picture was painted for the former scale and would look blurred or jagged at the new
        // one.
        if (placement->scaleChanged)
            repaintText();
    }
}

void GUILabel::fade (bool visible, int ms)
{
    // A layer without fade alpha is left as it is, and so is a label painted by JUCE.
    if (textArea && textArea.getLayer()->getDescriptor().useFadeAlpha)
        textArea.fade (visible, ms);
}

bool GUILabel::isVisible() const
{
    return textArea ? textArea.isVisible() : myLabel.isVisible();
}

void GUILabel::componentVisibilityChanged (juce::Component&)
{
    textArea.setVisible (myLabel.isVisible());
}

void GUILabel::repaintText()
{
    if (myLabel.getBounds().isEmpty() || ! (textArea || imageComponent != nullptr))
        return;

    // Must list whatever can change at run time and affects the picture. A property left out here
    // would not cause a repaint when it alone changes.
    Appearance wanted {
        getText(), fontOptions, colour, justification.getFlags(), myLabel.getLocalBounds(), editor->getDisplayScale()
    };

    if (wanted.tie() == painted.tie())
        return;

    painted = std::move (wanted);

    if (textArea)
        paintIntoTarget();
    else
        paintImage();
}

void GUILabel::paintIntoTarget()
{
    textArea.paint (
        [this] (juce::Graphics& g)
        {
            g.setColour (colour);
            g.setFont (fontOptions);

            for (const auto& line : lineLabels)
                g.drawText (line->getText(), line->getBounds(), justification, /*useEllipses*/ true);
        });
}

void GUILabel::paintImage()
{
    const auto scale = editor->getDisplayScale();
    // Paints at no less than the artwork's scale and reduces afterwards. With `artworkScale` 2 on
    // a display of scale 1, a label of 100 by 20 is painted at 200 by 40 and brought down to 100
    // by 20.
    const auto paintScale = std::max (artworkScale, scale);
    // At least one pixel, because a small length times its factor can truncate to 0.
    const auto scaled = [] (int length, float factor) { return std::max (1, (int) ((float) length * factor)); };

    const juce::Image large (juce::Image::ARGB, scaled (myLabel.getWidth(), paintScale),
                             scaled (myLabel.getHeight(), paintScale), true, juce::SoftwareImageType());
    {
        // The inner scope ends the Graphics object before the image is read below, so that its
        // drawing is complete.
        juce::Graphics g (large);
        g.addTransform (juce::AffineTransform::scale (paintScale));
        g.setColour (colour);
        g.setFont (fontOptions);

        for (const auto& line : lineLabels)
            g.drawFittedText (line->getText(), line->getBounds(), justification, /*maxLines*/ 1);
    }

    const auto width = scaled (myLabel.getWidth(), scale);
    const auto height = scaled (myLabel.getHeight(), scale);

    imageComponent->setImage (useResampler ? ImageResampler::resampled (large, width, height)
                                           : large.rescaled (width, height, juce::Graphics::highResamplingQuality));
}

void GUILabel::showEditor()
{
    // Only one editor exists at a time, and a second call leaves the open one as it is.
    if (textEditor != nullptr)
        return;

    textEditor = std::make_unique<juce::TextEditor>();
    textEditor->setLookAndFeel (&getLookAndFeel());
    textEditor->setFont (fontOptions);
    textEditor->setBounds (myLabel.getLocalBounds());
    textEditor->setText (lineLabels.empty() ? juce::String() : lineLabels.front()->getText(), false);
    // Closing is posted because closeEditor() destroys the editor, which must not happen inside
    // one of its own callbacks. Several of these events may each post a call; the later ones find
    // no editor and return.
    textEditor->onReturnKey = textEditor->onEscapeKey =
        textEditor->onFocusLost = [this] { post ([this] { closeEditor(); }); };

    myLabel.addAndMakeVisible (*textEditor);
    textEditor->selectAll();

    // JUCE can give focus only to a component that is on screen.
    if (textEditor->isShowing())
        textEditor->grabKeyboardFocus();

    onEditorShown.emit (*textEditor);
}

void GUILabel::closeEditor()
{
    if (textEditor == nullptr)
        return;

    // Emitted while the editor still exists, so that receivers who kept the reference from
    // `onEditorShown` can read the text. The label does not take over the text itself.
    onEditorClosed.emit();
    textEditor.reset();
}
} // namespace OV
