/*
 * Registers a parameter with a test processor, maps its values linearly between 0 to 1 and a plain
 * range, and counts the changes and gestures it reports. The processor hands back a reference to
 * the parameter, so it must outlive this object, whose destructor still uses it. In turn, the
 * parameter reaches the undo history through this object.
 */
#pragma once

#include "framework/UndoRedo.h"
#include "tests/support/GuiTest.h"

/// A parameter of the test plug-in, with an undo history of its own and a record of what a host would hear.
class WatchedParameter final : private juce::AudioProcessorParameter::Listener
{
public:
    struct Options
    {
        juce::Range<float> range { 0.0f, 1.0f };
        float plainDefault = 0.0f;
        int numSteps = 0;
        bool withUndo = true;
    };

    WatchedParameter (GuiFixture::Processor& processor, const juce::String& id, Options options)
        : parameter (processor.addTestParameter (describe (id, options)))
    {
        parameter.addListener (this);
    }

    ~WatchedParameter() override { parameter.removeListener (this); }

    OV::AudioParameter* operator->() const { return &parameter; }

    /// Takes back everything, and says how many steps that was.
    int undoAll()
    {
        auto count = 0;

        while (history.undo())
            ++count;

        return count;
    }

    int gesturesBegun = 0, gesturesEnded = 0;
    // The value arrives normalised, from 0 to 1, so -1 means that nothing has been heard yet.
    float heardByHost = -1.0f;

private:
    OV::AudioParameterDescriptor describe (const juce::String& id, Options options)
    {
        const auto configure = [this, options] (OV::AudioParameter& added)
        {
            const auto range = options.range;
            // For a range from -20 to 20, 0.5 becomes -20 + 0.5 * 40 = 0, and the next function
            // turns 0 back into 0.5. That one divides by the length, so the range must not be
            // empty.
            added.toPlain = [range] (float value) { return range.getStart() + value * range.getLength(); };
            added.toNormalised = [range] (float plain) { return (plain - range.getStart()) / range.getLength(); };

            if (options.withUndo)
                added.getUndoRedo = [this]() -> OV::UndoRedo& { return history; };
        };

        return { .defaultIsPlain = true,
                 .defaultValue = options.plainDefault,
                 .id = id,
                 .name = id,
                 .numSteps = options.numSteps,
                 .configure = configure };
    }

    void parameterValueChanged (int, float value) override { heardByHost = value; }
    void parameterGestureChanged (int, bool starting) override { ++(starting ? gesturesBegun : gesturesEnded); }

    // Has to stay above the parameter: members are built in this order, and the parameter is given
    // access to the history while it is being added.
    OV::UndoRedo history;
    OV::AudioParameter& parameter;
};
