#pragma once

#include "gui/buttons/ButtonFrames.h"
#include "gui/buttons/GUIButton.h"
#include "gui/text/ComponentWithHint.h"

#include <optional>

namespace OV
{
/// The component of a button: takes the mouse, and paints unless meshes draw the sprite.
class GUIButton::MyButton final : public ComponentWithHint<juce::DrawableButton>
{
public:
    explicit MyButton (GUIButton& ownerToUse);

    /// Unlike JUCE's enablement, this leaves the look alone.
    void setResponsive (bool shouldRespond);
    bool isHovered() const;
    bool isHeld() const;

    /// Cuts the frames out of the sheet and scales them to so many physical pixels.
    void setFrameImages (const juce::Image& sheet, const ButtonFrames&, juce::Rectangle<int> size);

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    void clicked (const juce::ModifierKeys&) override;
    using DrawableButton::clicked;
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

    bool respondsTo (const juce::MouseEvent&) const;

    GUIButton& owner;
    std::optional<juce::MouseEvent> lastMouseDown;
    bool responsive = true;

    JUCE_DECLARE_NON_COPYABLE (MyButton)
};
} // namespace OV
