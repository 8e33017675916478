#pragma once

#include <juce_core/juce_core.h>

/// Marks a function that a host looks up by name in a shared library.
#if JUCE_WINDOWS
    #define OV_LIBRARY_EXPORT extern "C" __declspec(dllexport)
#else
    #define OV_LIBRARY_EXPORT extern "C" __attribute__ ((visibility ("default")))
#endif
