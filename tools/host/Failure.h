#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace StandIn
{
/// Something that the user can put right, said in one line.
struct Failure : std::runtime_error
{
    explicit Failure (const juce::String& line) : std::runtime_error (line.toStdString()) {}
};
} // namespace StandIn
