#pragma once

#include "gui/sliders/GUISlider.h"
#include "gui/sliders/SliderFilmstrip.h"
#include "gui/text/ComponentWithHint.h"

namespace OV
{
/// The component of a slider: takes the mouse, opens the pop-ups, and paints where OpenGL does not.
class GUISlider::GSlider final : public ComponentWithHint<juce::Component>
{
public:
    /// Makes a one-frame strip of each of the owner's sprites.
    explicit GSlider (GUISlider& ownerToUse);
    ~GSlider() override;

    /// Fades the pop-up element in; without one, or when it is up already, opens the bubble if the flags allow it.
    void showPopupDisplay();
    void updatePopupDisplay (float plainValue);
    bool isPopupElementShown() const { return popupManager != nullptr; }

    void paint (juce::Graphics&) override;
    bool hitTest (int x, int y) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

    /// The steps add up to one edit, which stays open until the pointer leaves or a button is released.
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    std::vector<SliderFilmstrip> filmstrips; ///< One for each of the owner's sprites.
    bool wrapAround = false;                 ///< Past one end, the value continues from the other.

    juce::Image hitMask; ///< When set, only pixels of `hitColour` take the mouse.
    juce::Colour hitColour;
    std::function<int (int x, int y)> thumbHitTest; ///< The thumb at a point, or -1. Goes before the mask.
    int hoveredThumb = -1;

    std::function<int()> parameterIndexSource;                     ///< What a slider with several thumbs reports.
    std::function<void (juce::Graphics&, GUISlider&)> customPaint; ///< Painted below the strips.

    bool showPopupOnDrag = false;
    bool showPopupOnHover = false;
    int popupHoverTimeout = 2000; ///< Milliseconds without a move after which the pop-up element goes; -1 keeps it.
    int popupPlacement = juce::BubbleComponent::above;
    std::function<juce::Point<int>()> popupOffset;           ///< Moves the bubble.
    std::function<void (const juce::String&)> popupTextSink; ///< Gets the bubble's text in place of a window.

private:
    class PopupDisplayComponent;
    class PopupDisplayManager;

    int findThumb (int x, int y);
    int getEditedThumb() const;
    void emitIfOnThumb (Sender<int, const juce::MouseEvent&>&, const juce::MouseEvent&);

    float getPointerAngle (const juce::MouseEvent&) const;
    float getDragRange (const SliderStyle&) const;
    void moveThumb (int thumb, float amount);

    void paintStrip (juce::Graphics&, size_t index, float value, int position);
    juce::Rectangle<int> getSpriteBounds (const SliderFilmstrip&, float value) const;

    void openPopupForPress();
    void closePopupElement();
    void closeBubble();

    GUISlider& owner;
    float dragOrigin = 0.0f; ///< Pixels from the press at which the value last changed.
    float lastAngle = 0.0f;

    double lastPopupDismissal = 0.0; ///< On the high-resolution millisecond counter.
    std::unique_ptr<PopupDisplayManager> popupManager;
    std::unique_ptr<PopupDisplayComponent> bubble;

    JUCE_DECLARE_NON_COPYABLE (GSlider)
};
} // namespace OV
