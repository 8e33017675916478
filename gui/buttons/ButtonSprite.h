#pragma once

#include "gui/base/WidgetMesh.h"
#include "gui/buttons/ButtonFrames.h"

namespace OV
{
/// The meshes of a button: its sprite whole or in nine slices, and below each, where the layer can cross-fade, a
/// second mesh that still shows the previous frame.
class ButtonSprite
{
public:
    /// `centre` is the part that stretches, in sheet pixels; all zero for no slicing.
    ButtonSprite (GUIElement& button, const juce::String& sheet, const ButtonFrames&, juce::Rectangle<float> centre);

    const ButtonFrames& getFrames() const { return frames; }

    /// The rim of a sliced sprite keeps its size.
    void place (const MeshPlacement&);

    /// For every update. A new frame waits until a running cross-fade is over.
    void showFrame (int frame, int fadeMs, bool fadePreviousFrame);

    void setAlpha (float alpha);
    void setTint (juce::Colour overlay, juce::Colour replacement);
    void fade (bool visible, int ms);
    bool isVisible() const { return slices.front().current.isVisible(); }

private:
    struct Slice
    {
        WidgetMesh previous, current;
    };

    template <typename Function>
    void forEachMesh (Function&&);

    const ButtonFrames frames;
    const juce::Rectangle<float> stretchedCentre;
    std::vector<Slice> slices;

    int currentFrame = 0;
    float fadeRemainingMs = 0.0f;
    float fadeDurationMs = 1.0f;
};
} // namespace OV
