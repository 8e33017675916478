#include "gui/buttons/MyButton.h"

#include "gui/base/LookAndFeelCommons.h"

namespace OV
{
GUIButton::MyButton::MyButton (GUIButton& ownerToUse)
    : ComponentWithHint (
        ownerToUse.hint, juce::String(), ownerToUse.descriptor.images.empty() ? ImageOnButtonBackground : ImageFitted),
      owner (ownerToUse)
{
    setLookAndFeel (&owner.getLookAndFeel());
    setTriggeredOnMouseDown (true);
    setClickingTogglesState (owner.toggles);
    setConnectedEdges (ConnectedOnLeft | ConnectedOnRight | ConnectedOnTop | ConnectedOnBottom);
    setEdgeIndent (0);
    setWantsKeyboardFocus (false);
}

void GUIButton::MyButton::setResponsive (bool shouldRespond)
{
    responsive = shouldRespond;

    // The release is going to be ignored, which would leave the button held for ever.
    if (! responsive)
        setState (buttonNormal);
}

bool GUIButton::MyButton::isHovered() const
{
    return responsive && isMouseOver (/*includeChildren*/ true);
}

bool GUIButton::MyButton::isHeld() const
{
    return responsive && isDown();
}

void GUIButton::MyButton::setFrameImages (const juce::Image& sheet,
                                          const ButtonFrames& frames,
                                          juce::Rectangle<int> size)
{
    const auto first = frames.getFirstFrame();
    const auto cell = first.toNearestInt().withHeight ((int) first.getHeight());

    if (size.isEmpty() || cell.isEmpty())
        return;

    std::vector<juce::DrawableImage> images ((size_t) frames.getCount());

    for (size_t i = 0; i < images.size(); ++i)
        images[i].setImage (sheet.getClippedImage (cell.translated (0, (int) i * cell.getHeight()))
                                .rescaled (size.getWidth(), size.getHeight(), juce::Graphics::highResamplingQuality));

    const auto order = frames.getDrawableFrames();
    const auto image = [&] (size_t state) { return &images[(size_t) order[state]]; };
    setImages (image (0), image (1), image (2), image (3), image (4), image (5), image (6), image (7));
}

/// Ctrl+Alt+click is left to the host, which may open the parameter's automation with it.
bool GUIButton::MyButton::respondsTo (const juce::MouseEvent& e) const
{
    return responsive && ! (e.mods.isCtrlDown() && e.mods.isAltDown());
}

void GUIButton::MyButton::mouseEnter (const juce::MouseEvent& e)
{
    ComponentWithHint::mouseEnter (e);

    if (responsive)
    {
        DrawableButton::mouseEnter (e); // NOLINT(bugprone-parent-virtual-call): the hint is dealt with
        owner.mouseEntered.emit();
    }
}

void GUIButton::MyButton::mouseExit (const juce::MouseEvent& e)
{
    hideHint();

    if (responsive)
    {
        DrawableButton::mouseExit (e); // NOLINT(bugprone-parent-virtual-call): the hint is dealt with
        owner.mouseExited.emit();
    }
}

void GUIButton::MyButton::mouseDown (const juce::MouseEvent& e)
{
    hideHint();

    if (! respondsTo (e))
        return;

    const BailOutChecker checker (this);
    lastMouseDown.emplace (e);
    owner.mousePressed.emit (e);

    if (! checker.shouldBailOut())
        DrawableButton::mouseDown (e);
}

void GUIButton::MyButton::mouseDrag (const juce::MouseEvent& e)
{
    if (respondsTo (e))
        DrawableButton::mouseDrag (e);
}

void GUIButton::MyButton::mouseUp (const juce::MouseEvent& e)
{
    if (! respondsTo (e))
    {
        setState (buttonNormal);
        return;
    }

    const BailOutChecker checker (this);
    DrawableButton::mouseUp (e);

    if (! checker.shouldBailOut())
        owner.mouseReleased.emit();
}

void GUIButton::MyButton::clicked (const juce::ModifierKeys&)
{
    if (! owner.active)
        return;

    // A click that an accessibility client or triggerClick() asks for comes without a press.
    const auto centre = getLocalBounds().getCentre().toFloat();
    const auto now = juce::Time::getCurrentTime();

    owner.handleClick (lastMouseDown.value_or (juce::MouseEvent (
        juce::Desktop::getInstance().getMainMouseSource(), centre, juce::ModifierKeys::leftButtonModifier,
        juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, this, this, now, centre, now, 1, false)));
}

void GUIButton::MyButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    if (owner.sprite == nullptr)
        DrawableButton::paintButton (g, highlighted && owner.frameMode == ButtonFrames::offOverOn, down);
}
} // namespace OV
