#pragma once

#include "platform/DuzaInterface.h"

struct _XDisplay;

namespace StandIn
{
/// An X11 window with a module's editor in it, for as long as this object lives.
class HostWindow
{
public:
    static bool isDisplayAvailable();

    /// Throws a Failure without a display.
    HostWindow (DUZA::Module& editedModule, const juce::String& title, float scale = 1.0f);
    ~HostWindow();

    /// Resizes the window, and has the editor follow.
    void setScale (float scale);

    /// Whether the user has asked to close the window since the last call.
    bool takeCloseRequest();

    unsigned long getHandle() const noexcept { return window; }

private:
    void fitWindow (float scale);

    DUZA::Module& module;
    const std::unique_ptr<_XDisplay, int (*) (_XDisplay*)> display;
    unsigned long window = 0;

    JUCE_DECLARE_NON_COPYABLE (HostWindow)
};
} // namespace StandIn
