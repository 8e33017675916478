#pragma once

#include "gui/base/TargetArea.h"
#include "gui/sliders/GUISlider.h"
#include "gui/sliders/SliderFilmstrip.h"

namespace OV
{
/// The OpenGL side of a slider: a mesh for each film strip, and one for what `drawIntoTarget` paints.
class GUISlider::Meshes
{
public:
    explicit Meshes (GUISlider& ownerToUse);

    void place (const MeshPlacement&);

    /// Switches frames and moves sprites; rebuilds nothing on a layer that translates its meshes.
    void showValue (float normalised);

    /// Of the strips that depend on the slider being enabled, only the fitting ones come in.
    void fade (bool visible, int ms);
    void enabledStateChanged();
    void setAlpha (float alpha);

private:
    struct Strip
    {
        SliderFilmstrip film;
        WidgetMesh mesh;
        juce::Rectangle<float> area {}; ///< Where it was last put, in editor coordinates.
    };

    juce::Rectangle<float> getThumbArea (size_t index, float normalised) const;
    bool isShown (const Strip&) const;
    void paintTarget();

    GUISlider& owner;
    std::vector<Strip> strips;
    TargetArea target;
    juce::Rectangle<int> targetSize;
    juce::Rectangle<float> sliderArea; ///< In editor coordinates; empty before the first layout.
    bool sliderVisible = true;

    JUCE_DECLARE_NON_COPYABLE (Meshes)
};
} // namespace OV
