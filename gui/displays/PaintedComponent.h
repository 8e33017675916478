#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace OV
{
/// A display's component: a callback paints it where OpenGL does not.
class PaintedComponent : public juce::Component
{
public:
    void paint (juce::Graphics& g) override
    {
        if (onPaint != nullptr)
            onPaint (g);
    }

    std::function<void (juce::Graphics&)> onPaint;
};
} // namespace OV
