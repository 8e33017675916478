#include "gui/text/Hint.h"

#include "gui/base/LookAndFeelCommons.h"
#include "gui/base/PluginEditorCommons.h"
#include "gui/containers/GUIViewport.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUILabel.h"

namespace OV
{
namespace
{
constexpr int bubbleLayer = 199, textLayer = 200;
constexpr int fadeInMs = 100, fadeOutMs = 250, removalAfterFadeMs = 500;
constexpr float cornerSize = 5.0f;

juce::Colour getRimColour (juce::Colour text)
{
    const auto dim = [] (juce::uint8 level) { return static_cast<juce::uint8> (level * 2 / 3); };
    return { dim (text.getRed()), dim (text.getGreen()), dim (text.getBlue()), text.getAlpha() };
}
} // namespace

Hint::Hint (const GUIElement& widget,
            juce::Rectangle<int> bubbleBounds,
            const juce::String& targetName,
            const std::vector<juce::String>& text,
            const juce::String& holderName,
            int delay,
            juce::Colour background,
            juce::Colour foreground)
    : owner (widget),
      editor (*widget.editor),
      bounds (bubbleBounds),
      layerName (targetName),
      lines (text),
      parentName (holderName),
      delayMs (delay),
      backgroundColour (background),
      textColour (foreground)
{
}

Hint::~Hint()
{
    removeBubble();
}

void Hint::show()
{
    shouldShow = true;
    startTimer (delayMs);
}

void Hint::hide()
{
    shouldShow = false;

    if (container == nullptr)
    {
        stopTimer();
        return;
    }

    const auto fades = container->usesOpenGL;
    container->setVisible (false, fades ? fadeOutMs : 0);
    startTimer (fades ? removalAfterFadeMs : 1);
}

void Hint::timerCallback()
{
    stopTimer();
    removeBubble();

    if (shouldShow)
        addBubble();
}

void Hint::removeBubble()
{
    if (container != nullptr && ! editor.closing)
        editor.removeElement (container->getDescriptor().name);
}

void Hint::addBubble()
{
    const auto& ownerDescriptor = owner.getDescriptor();
    const auto name = ownerDescriptor.name + "hint";
    const auto& wantedParent = parentName.isEmpty() ? ownerDescriptor.parent : parentName;
    const auto parent = editor.findElement (wantedParent) != nullptr ? wantedParent : juce::String();

    const auto ownerPosition = getComponentOf (parent).getLocalPoint (&getComponentOf (ownerDescriptor.parent),
                                                                      owner.computeBounds().getPosition());

    auto area = bounds + ownerPosition;

    // JUCE cuts off what sticks out of a dialog.
    if (! editor.isOutsideDialogs (parent))
        area = area.constrainedWithin (getComponentOf (parent).getLocalBounds())
                   .withSize (area.getWidth(), area.getHeight());

    // New meshes are fully visible: no frame may show them before their fade has been set up.
    const std::scoped_lock lock (editor.renderLock);

    auto* bubble = editor.addAndInit (
        ViewportDescriptor { { .name = name, .layout = fixedLayout (area), .parent = parent, .layer = bubbleLayer } });

    if (bubble == nullptr)
        return;

    container = bubble;
    bubble->ownVisibility = true;
    bubble->viewport.setInterceptsMouseClicks (false, false);

    const auto fillsBubble = fixedLayout (bounds.withZeroOrigin());

    ImageDescriptor background {
        { .name = name + "img", .layout = fillsBubble, .parent = name, .layer = bubbleLayer }
    };
    background.placement = juce::RectanglePlacement::stretchToFit;
    background.configure = [this] (GUIImage& image)
    {
        image.imageProvider = [this] (juce::Image& picture, juce::String& targetName, juce::Point<int>& position)
        {
            picture = paintBubble();
            targetName = layerName;
            position = {};
        };
    };
    editor.addAndInit (background);

    LabelDescriptor text { { .name = name + "label", .layout = fillsBubble, .parent = name, .layer = textLayer },
                           lines,
                           textColour };
    text.configure = [] (GUILabel& label)
    {
        label.setJustification (juce::Justification::centred);
        label.setFont (label.getLookAndFeel().hintFont);
    };

    if (layerName.isNotEmpty())
        text.images = { { layerName, bounds.withZeroOrigin() * static_cast<int> (artworkScale) } };

    editor.addAndInit (text);

    if (bubble->usesOpenGL)
    {
        // A fade shorter than a frame hides at once, which gives the fade-in its starting point.
        bubble->setVisible (false, 1);
        bubble->setVisible (true, fadeInMs);
    }
}

juce::Component& Hint::getComponentOf (const juce::String& elementName) const
{
    auto* element = editor.findElement (elementName);
    auto* component = element != nullptr ? element->getComponent() : nullptr;
    return component != nullptr ? *component : editor;
}

juce::Image Hint::paintBubble() const
{
    const auto scale = editor.getDisplayScale();
    const auto toPixels = [scale] (int size)
    { return std::max (1, static_cast<int> (static_cast<float> (size) * scale)); };

    juce::Image image (juce::Image::ARGB, toPixels (bounds.getWidth()), toPixels (bounds.getHeight()), true,
                       juce::SoftwareImageType());
    const auto area = image.getBounds().toFloat();

    juce::Graphics g (image);
    g.setColour (getRimColour (textColour));
    g.fillRoundedRectangle (area, cornerSize * scale);
    g.setColour (backgroundColour);
    g.fillRoundedRectangle (area.reduced (1.0f), cornerSize * scale);
    return image;
}
} // namespace OV
