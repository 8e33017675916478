#pragma once

#include "framework/AudioParameter.h"

namespace OV
{
/// While it lives, the changes of a parameter are one host gesture and one undo step. Message thread.
class ParameterEdit
{
public:
    explicit ParameterEdit (AudioParameter& edited) : parameter (edited)
    {
        parameter.beginGesture();
        parameter.beginUndoableChange();
    }

    ~ParameterEdit()
    {
        parameter.endUndoableChange();
        parameter.endGesture();
    }

private:
    AudioParameter& parameter;

    JUCE_DECLARE_NON_COPYABLE (ParameterEdit)
};
} // namespace OV
