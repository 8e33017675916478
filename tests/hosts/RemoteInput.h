#pragma once

#include <juce_graphics/juce_graphics.h>

struct _XDisplay;

/// A real mouse and keyboard, for an editor that belongs to a library's own copy of JUCE. Unlike TestDesktop's, these
/// actions return once the X server has them: they run no message loop, and any one thread can use them.
class RemoteInput
{
public:
    /// X's numbers.
    enum Button
    {
        left = 1,
        middle,
        right,
        wheelUp,
        wheelDown
    };

    RemoteInput();

    void moveMouse (juce::Point<int> screenPosition) const;
    void setButton (Button, bool down) const;
    void click (Button) const;

    /// Keys have X's names: "Return", "Shift_L", "a".
    void setKey (const char* name, bool down) const;
    void strike (const char* name) const;

    _XDisplay* getDisplay() const noexcept { return display.get(); }

private:
    const std::unique_ptr<_XDisplay, int (*) (_XDisplay*)> display;
};
