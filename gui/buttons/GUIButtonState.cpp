#include "framework/ParameterEdit.h"
#include "framework/PluginProcessorCommons.h"
#include "gl/OpenGLElement.h"
#include "gui/base/PluginEditorCommons.h"
#include "gui/buttons/ButtonSprite.h"
#include "gui/buttons/MyButton.h"
#include "gui/displays/GUIDrawing.h"
#include "gui/text/GUILabel.h"

namespace OV
{
void GUIButton::bindToParameter (const juce::String& parameterId)
{
    parameter = parameterId.isEmpty() ? nullptr : editor->processor->findParameter (parameterId);
}

int GUIButton::getParameterIndex (juce::Component*)
{
    if (parameterIndexFunction)
        return parameterIndexFunction();

    return parameter != nullptr ? parameter->getParameterIndex() : -1;
}

void GUIButton::setStateFunction (std::function<bool()> function)
{
    stateFunction = std::move (function);
}

void GUIButton::setToggleState (bool on)
{
    button->setToggleState (on, juce::dontSendNotification);
    stateChanged.emit (on);
}

bool GUIButton::getToggleState() const
{
    return button->getToggleState();
}

void GUIButton::clickOnMouseUp()
{
    button->setTriggeredOnMouseDown (false);
}

void GUIButton::setEnabled (bool enabled)
{
    setEnabled (enabled, /*changeMouse*/ false);
}

void GUIButton::setEnabled (bool enabled, bool changeMouse)
{
    button->setResponsive (enabled);

    if (changeMouse)
        button->setInterceptsMouseClicks (enabled, false);

    GUIElement::setEnabled (enabled);
}

void GUIButton::handleClick (const juce::MouseEvent& lastMouseDown)
{
    if (! toggles)
    {
        if (parameter != nullptr)
            editParameter (1.0f - parameter->getValue());

        shownState = true;
        colourLabel (true);
        clicked.emit (lastMouseDown);
        return;
    }

    const auto on = getToggleState();

    if (parameter != nullptr)
        editParameter (on ? 1.0f : 0.0f);

    const ElementPointer<GUIButton> self (this);
    toggleClicked.emit (on, lastMouseDown);

    if (self != nullptr)
        stateChanged.emit (on);
}

void GUIButton::editParameter (float normalised)
{
    const ParameterEdit edit (*parameter);
    parameter->applyValue (normalised, { .notifyHost = true, .notifyReceivers = true });
}

void GUIButton::update()
{
    shownState = shownState && active;

    if (toggles)
        updateToggle();
    else
        updatePush();
}

/// With neither a parameter nor a state function, the button keeps what its clicks made of it.
bool GUIButton::readState() const
{
    if (parameter != nullptr)
        return parameter->getValue() > 0.5f;

    return stateFunction ? stateFunction() : getToggleState();
}

void GUIButton::updateToggle()
{
    const auto on = readState();
    button->setToggleState (on, juce::dontSendNotification);
    showFrame (on);

    if (on == shownState && stateApplied)
        return;

    shownState = on;
    stateChanged.emit (on);
    colourLabel (on);
    colourBackground (on ? 1.0f : 0.0f);
    stateApplied = true;
}

void GUIButton::updatePush()
{
    if (stateFunction)
        stateFunction();

    colourLabel (shownState);
    showFrame (shownState);

    if (backgroundDrawing != nullptr)
        colourBackground (shownState ? 1.0f : (button->isHovered() ? 0.5f : 0.0f));

    shownState = button->isHeld();
}

void GUIButton::showFrame (bool on)
{
    if (sprite == nullptr)
        return;

    const auto frame = active ? sprite->getFrames().select ({ toggles, on, button->isHovered(), button->isHeld() }) : 0;
    sprite->showFrame (frame, frameFadeMs, fadePreviousFrame);
}

void GUIButton::colourLabel (bool on)
{
    if (label == nullptr)
        return;

    // A label that JUCE paints is dimmed with the button's component already.
    const auto colour = colours[on ? labelTextOnColour : labelTextOffColour];
    label->setColour (label->usesOpenGL ? colour.withMultipliedAlpha (alpha) : colour);
}

void GUIButton::colourBackground (float onAmount)
{
    if (backgroundDrawing == nullptr || ! backgroundDrawing->mesh)
        return;

    const auto fill = colours[backgroundOffColour].interpolatedWith (colours[backgroundOnColour], onAmount);
    const auto accent = colours[textOffColour].interpolatedWith (colours[textOnColour], onAmount);

    backgroundDrawing->setColour (fill.getFloatRed(), fill.getFloatGreen(), fill.getFloatBlue(), fill.getFloatAlpha());
    backgroundDrawing->mesh.getLayer()->setMeshReplacementColour (accent, backgroundDrawing->mesh.get());
    backgroundDrawing->setValue ((float) backgroundValue);
    backgroundDrawing->setScale ((float) button->getWidth(), (float) button->getHeight(), /*lock*/ true);
}
} // namespace OV
