#include "gui/buttons/GUIButton.h"

#include "gui/base/LookAndFeelCommons.h"
#include "gui/base/PluginEditorCommons.h"
#include "gui/buttons/ButtonSprite.h"
#include "gui/buttons/MyButton.h"
#include "gui/displays/GUIDrawing.h"
#include "gui/text/GUILabel.h"
#include "gui/text/Hint.h"

namespace OV
{
GUIButton::GUIButton (const ButtonDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record),
      toggles (record.toggles),
      frameMode (record.frameMode),
      labelTarget (record.labelTarget),
      labelAreaName (record.labelAreaName),
      configure (record.configure),
      button (std::make_unique<MyButton> (*this)),
      labelFont (getLookAndFeel().mainFont)
{
    colours[labelTextOffColour] = getLookAndFeel().findColour (juce::DrawableButton::textColourId);
    colours[labelTextOnColour] = getLookAndFeel().findColour (juce::DrawableButton::textColourOnId);

    button->addComponentListener (this);
    components = { button.get() };
}

GUIButton::~GUIButton()
{
    button->removeComponentListener (this);
}

juce::Component* GUIButton::getComponent()
{
    return button.get();
}

void GUIButton::init()
{
    const auto hasSprite = ! descriptor.images.empty();
    const auto hasLabelTarget = labelTarget.imageSet.isNotEmpty();
    glLabel = usesOpenGL && hasLabelTarget;

    // JUCE paints over what OpenGL draws, and a sprite brings its own background.
    if (hasSprite || glLabel)
        for (const auto index : { backgroundOffColour, backgroundOnColour, textOffColour, textOnColour })
            setComponentColour (index, juce::Colours::transparentBlack);

    if (! hasSprite || hasLabelTarget)
        createLabel();

    if (configure)
        configure (*this);

    if (label != nullptr)
        label->useResampler = labelUseResampler;

    if (glLabel && backgroundDrawingName.isNotEmpty())
        createBackgroundDrawing();
}

/// A child element that covers the button.
GUIElementDescriptor GUIButton::describeChild (const juce::String& suffix, int layerOffset) const
{
    return { .name = descriptor.name + suffix,
             .references = { descriptor.name },
             .layout = [this] (int, const LayoutReferences&) { return computeBounds().withZeroOrigin(); },
             .parent = descriptor.name,
             .layer = descriptor.layer + layerOffset };
}

void GUIButton::createLabel()
{
    LabelDescriptor record { describeChild ("_label_", 1) };

    if (labelTarget.imageSet.isNotEmpty())
        record.images = { labelTarget };

    if (glLabel)
    {
        record.layout = [this] (int, const LayoutReferences&)
        {
            const auto bounds = computeBounds();
            const auto size = labelTarget.area / (int) artworkScale;
            return size.withPosition ((bounds.getWidth() - size.getWidth()) / 2,
                                      (bounds.getHeight() - size.getHeight()) / 2);
        };
    }

    record.configure = [this] (GUILabel& newLabel)
    {
        newLabel.setJustification (labelJustification);
        newLabel.areaName = labelAreaName;
    };

    label = editor->add (record);
    label->resolveReferences();
    label->attach();
    label->setFont (labelFont);

    if (! labelLines.empty())
        label->setText (labelLines, /*repaint*/ true);
}

void GUIButton::createBackgroundDrawing()
{
    backgroundDrawing =
        editor->add (DrawingDescriptor { describeChild ("_bgdrawing_", 0), backgroundDrawingName, juce::Colours::red });
    backgroundDrawing->resolveReferences();
    backgroundDrawing->attach();
}

void GUIButton::openGLInit (bool notify)
{
    if (! descriptor.images.empty())
    {
        const auto& image = descriptor.images.front();
        sprite =
            std::make_unique<ButtonSprite> (*this, image.imageSet, ButtonFrames (image, frameMode), nineSliceCentre);
        sprite->setTint (colours[overlayColour], colours[replacementColour]);
        sprite->setAlpha (alpha);
        sprite->fade (button->isVisible(), 0);
        boundsDirty = true;
    }

    if (backgroundDrawing != nullptr)
    {
        backgroundDrawing->initOpenGL (notify);
        backgroundDrawing->setVisible (button->isVisible(), 0);
    }

    if (label != nullptr && label->usesOpenGL)
        label->initOpenGL (notify);

    stateApplied = false;
}

void GUIButton::layout()
{
    GUIElement::layout();

    if (! usesOpenGL && ! atlasImages.empty())
        remakeFrameImages();

    if (label != nullptr)
        label->layout();

    if (backgroundDrawing != nullptr)
        backgroundDrawing->layout();

    stateApplied = false;
}

void GUIButton::remakeFrameImages()
{
    const auto scale = std::max (1.0f, editor->getDisplayScale());
    const juce::Rectangle size ((int) ((float) button->getWidth() * scale),
                                (int) ((float) button->getHeight() * scale));

    if (std::exchange (frameImageSize, size) != size)
        button->setFrameImages (*atlasImages.front(), ButtonFrames (descriptor.images.front(), frameMode), size);
}

void GUIButton::updateOpenGLBounds (bool force)
{
    if (sprite != nullptr)
        if (const auto placement = takePlacement (*button, force))
            sprite->place (*placement);

    GUIElement::updateOpenGLBounds (force);
}

void GUIButton::setNineSliceCentre (const juce::Rectangle<int>& centre)
{
    const auto origin = descriptor.images.empty() ? juce::Point<int>() : descriptor.images.front().area.getPosition();
    nineSliceCentre = (centre + origin).toFloat();
}

void GUIButton::setLabelLines (const std::vector<juce::String>& lines, bool relayout)
{
    labelLines = lines;
    stateApplied = false;

    if (label != nullptr)
        label->setText (labelLines, /*repaint*/ true);

    // A layout ahead of its turn would pass for the real one, which has to wait for the references and the meshes.
    if (relayout && laidOut)
        layout();
}

void GUIButton::setLabelJustification (juce::Justification justification)
{
    labelJustification = justification;

    if (label != nullptr)
        label->setJustification (justification);
}

void GUIButton::setFont (const juce::FontOptions& font)
{
    labelFont = font;

    if (label != nullptr)
        label->setFont (font);
}

void GUIButton::setColour (int index, juce::Colour colour)
{
    if (! juce::isPositiveAndBelow (index, colours.size()))
        return;

    colours[(size_t) index] = colour;

    if (! glLabel)
        setComponentColour (index, colour);

    if (sprite != nullptr && index >= overlayColour)
        sprite->setTint (colours[overlayColour], colours[replacementColour]);
}

void GUIButton::setComponentColour (int index, juce::Colour colour)
{
    using Drawable = juce::DrawableButton;
    using Text = juce::TextButton;

    static constexpr std::pair<ColourIndex, int> colourIds[] {
        { backgroundOffColour, Text::buttonColourId },  { backgroundOffColour, Drawable::backgroundColourId },
        { backgroundOnColour, Text::buttonOnColourId }, { backgroundOnColour, Drawable::backgroundOnColourId },
        { labelTextOffColour, Drawable::textColourId }, { labelTextOnColour, Drawable::textColourOnId },
        { textOffColour, Text::textColourOffId },       { textOnColour, Text::textColourOnId }
    };

    for (const auto& [colourIndex, id] : colourIds)
        if (colourIndex == index)
            button->setColour (id, colour);
}

void GUIButton::setAlpha (float newAlpha)
{
    alpha = newAlpha;
    button->setAlpha (alpha);
    colourLabel (shownState);

    if (sprite != nullptr)
        sprite->setAlpha (alpha);
}

void GUIButton::setHint (juce::Rectangle<int> area,
                         const juce::String& layerName,
                         const std::vector<juce::String>& lines,
                         const juce::String& parentName,
                         int delayMs,
                         juce::Colour backgroundColour,
                         juce::Colour textColour)
{
    hint = std::make_unique<Hint> (*this, area, layerName, lines, parentName, delayMs, backgroundColour, textColour);
}

void GUIButton::fade (bool visible, int ms)
{
    if (sprite != nullptr)
        sprite->fade (visible, ms);
}

bool GUIButton::isVisible() const
{
    if (sprite != nullptr)
        return sprite->isVisible();

    return label != nullptr ? label->isVisible() : button->isVisible();
}

void GUIButton::componentVisibilityChanged (juce::Component& component)
{
    fade (button->isVisible(), 0);
    GUIElement::componentVisibilityChanged (component);
}
} // namespace OV
