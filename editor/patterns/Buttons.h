#pragma once

#include "editor/patterns/Row.h"
#include "gui/buttons/GUIButton.h"

namespace QPLayout
{
/// A button whose face is a sprite. It clicks on the press unless told otherwise.
struct Button
{
    juce::String name {};
    Bounds bounds {};
    QPSprite sprite {};
    Help help {};
    bool clicksOnRelease = false;
    int layer = 5;
    const char* sheet = Layers::sprites;
};

/// The record behind the functions below. `configure` runs last and may be empty.
OV::ButtonDescriptor
describe (const Row&, const Button&, bool toggles, const OV::Configurator<OV::GUIButton>& configure);

void addPushButton (const Row&, const Button&, std::function<void()> onClick);

/// Shows and switches an on/off parameter, undoably.
void addParameterToggle (const Row&, const Button&, QPParameterId);

/// Shows `isOn` and gives `onClick` the state that the user asks for.
void addToggle (const Row&, const Button&, std::function<bool()> isOn, std::function<void (bool)> onClick);

/// One of several alternatives: lit and deaf while `isChosen`.
void addChoice (const Row&, const Button&, std::function<bool()> isChosen, std::function<void()> choose);
} // namespace QPLayout
