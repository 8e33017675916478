/*
 * Opens, fills and closes a slider's two kinds of pop-up: an element inside the editor and a
 * bubble on the desktop. `popupManager` and `bubble` are non-null while theirs is shown, so the
 * pointers are the state as well. The mouse handlers open both through showPopupDisplay(), and the
 * bubble gets its text through updatePopupDisplay(). Both close methods stamp
 * `lastPopupDismissal`, which mouseMove() checks before it brings the element back.
 */
#include "gui/sliders/GSlider.h"

#include "gui/containers/GUIViewport.h"

namespace OV
{
namespace
{
constexpr int popupFadeInMs = 50;
constexpr int popupFadeOutMs = 200;
constexpr double popupRestMs = 250.0; ///< For so long after it closed, hovering does not bring a pop-up back.
constexpr int bubblePadding = 18;
constexpr float bubbleHeightInLines = 1.6f;
} // namespace

/// Exists exactly while the pop-up element is shown; its timer is the hover time-out.
class GUISlider::GSlider::PopupDisplayManager final : public juce::Timer
{
public:
    explicit PopupDisplayManager (GSlider& sliderToUse) : slider (sliderToUse) {}

private:
    void timerCallback() override { slider.closePopupElement(); }

    GSlider& slider;
};

/// The bubble on the desktop that shows the value text. With a sink for the text it has no window.
class GUISlider::GSlider::PopupDisplayComponent final : public juce::BubbleComponent
{
public:
    // Copies the sink, so a change of `popupTextSink` reaches the next bubble, not this one.
    // `sink` is initialised through `slider` and must stay declared after it.
    explicit PopupDisplayComponent (GSlider& sliderToUse) : slider (sliderToUse), sink (slider.popupTextSink)
    {
        if (sink)
            return;

        setAlwaysOnTop (true);
        setAllowedPlacement (slider.popupPlacement);
        addToDesktop (juce::ComponentPeer::windowIsTemporary | juce::ComponentPeer::windowIgnoresMouseClicks
                      | juce::ComponentPeer::windowIgnoresKeyPresses);
    }

    ~PopupDisplayComponent() override
    {
        // There is no window to vanish, so an empty text tells the sink of the closing.
        if (sink)
            sink ({});
    }

    void updatePosition (const juce::String& newText)
    {
        if (sink)
        {
            sink (newText);
            return;
        }

        // setPosition() asks getContentSize() for the size, which measures `text`, so the new text
        // has to be stored first. The repaint serves a text that leaves size and position as they
        // were.
        text = newText;
        setPosition (slider.getScreenBounds() + (slider.popupOffset ? slider.popupOffset() : juce::Point<int>()));
        repaint();
    }

private:
    static juce::Font getFont() { return juce::LookAndFeel::getDefaultLookAndFeel().getPopupMenuFont(); }

    void getContentSize (int& width, int& height) override
    {
        // A text 30.2 pixels wide gives 31 + 18 = 49; a font 15 pixels high gives 24.
        width = (int) std::ceil (juce::GlyphArrangement::getStringWidth (getFont(), text)) + bubblePadding;
        height = (int) (getFont().getHeight() * bubbleHeightInLines);
    }

    void paintContent (juce::Graphics& g, int width, int height) override
    {
        g.setFont (getFont());
        g.setColour (slider.findColour (juce::TooltipWindow::textColourId, /*inheritFromParent*/ true));
        g.drawFittedText (text, { width, height }, juce::Justification::centred, 1);
    }

    GSlider& slider;
    const std::function<void (const juce::String&)> sink;
    juce::String text;
};

GUISlider::GSlider::GSlider (GUISlider& ownerToUse)
    : ComponentWithHint (ownerToUse.hint, ownerToUse.descriptor.name), owner (ownerToUse)
{
    // Strip, descriptor image and atlas image share one index, and paintStrip() relies on it.
    for (size_t i = 0; i < owner.atlasImages.size(); ++i)
    {
        const auto& image = owner.descriptor.images[i];
        filmstrips.push_back ({ .direction = image.frameStrip, .sourceArea = image.area.toFloat() });
    }
}

// Defined where both pop-up classes are complete, which the unique_ptr members need to delete
// them.
GUISlider::GSlider::~GSlider() = default;

void GUISlider::GSlider::showPopupDisplay()
{
    if (popupManager == nullptr && owner.popupElement != nullptr)
    {
        popupManager = std::make_unique<PopupDisplayManager> (*this);

        // A fade alone would leave the components as the last layout hid them.
        owner.popupElement->setVisible (true, 0);
        owner.popupElement->setVisible (true, popupFadeInMs);
        updatePopupDisplay (owner.getPlainValue (0));
    }
    else if (bubble == nullptr && (showPopupOnDrag || showPopupOnHover))
    {
        // The text goes in before the bubble is shown, so it first appears with its proper size
        // and place.
        bubble = std::make_unique<PopupDisplayComponent> (*this);
        updatePopupDisplay (owner.getPlainValue (0));
        bubble->setVisible (true);
    }
}

void GUISlider::GSlider::updatePopupDisplay (float plainValue)
{
    if (bubble != nullptr)
        bubble->updatePosition (owner.getValueText (owner.popupValue ? owner.popupValue (0) : plainValue));
}

void GUISlider::GSlider::mouseMove (const juce::MouseEvent&)
{
    // An element closed at 1000 ms ignores a move at 1200 ms and may open again after 1250 ms.
    const auto rested = juce::Time::getMillisecondCounterHiRes() - lastPopupDismissal > popupRestMs;

    if (! rested || owner.popupElement == nullptr || ! isMouseOver (/*includeChildren*/ true))
        return;

    if (popupManager == nullptr)
        showPopupDisplay();

    // A further move restarts the countdown. The manager exists by now, because showPopupDisplay()
    // makes one when there is a pop-up element and no manager.
    if (popupHoverTimeout >= 0)
        popupManager->startTimer (popupHoverTimeout);
}

/// What a press opens has no time-out: it stays for the whole drag.
void GUISlider::GSlider::openPopupForPress()
{
    if (owner.usesOpenGL || showPopupOnDrag || showPopupOnHover)
        showPopupDisplay();
}

void GUISlider::GSlider::closePopupElement()
{
    // Presses and exits come here with nothing open too; stamping the time for them would hold
    // back the next hover.
    if (popupManager == nullptr)
        return;

    // On a time-out this deletes the timer whose callback is still running, so timerCallback()
    // must not use its own members after the call.
    popupManager.reset();
    lastPopupDismissal = juce::Time::getMillisecondCounterHiRes();

    // What JUCE paints cannot fade.
    if (owner.popupElement != nullptr)
        owner.popupElement->setVisible (false, owner.popupElement->usesOpenGL ? popupFadeOutMs : 0);
}

void GUISlider::GSlider::closeBubble()
{
    if (bubble == nullptr)
        return;

    bubble.reset();
    lastPopupDismissal = juce::Time::getMillisecondCounterHiRes();
}
} // namespace OV
