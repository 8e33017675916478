#pragma once

#include "framework/GUIEQCurveModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace OV
{
class GUIEQCurve;

/// The invisible part of a curve's handle: it takes the mouse, moves the model and emits the curve's signals.
/// Shift and Ctrl each slow a drag to a fifth.
class EQCurveHandle : public juce::Component
{
public:
    explicit EQCurveHandle (GUIEQCurve& owner) : curve (owner) {}

    bool isHovered() const { return hovered; }

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    GUIEQCurveModel* model = nullptr; ///< What a drag moves; not owned.
    juce::Rectangle<int> travel;      ///< Where the handle's centre can be, in the curve's coordinates.

private:
    GUIEQCurve& curve;
    juce::Point<float> dragReference; ///< The distance from the drag's start that the model has taken up.
    bool hovered = false;
};
} // namespace OV
