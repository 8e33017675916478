/*
 * Sends mouse and keyboard events to the X server through the XTest extension, over a display
 * connection that the object opens in its constructor and closes when destroyed.
 */
#include "tests/hosts/RemoteInput.h"

#include <X11/extensions/XTest.h>

RemoteInput::RemoteInput() : display (XOpenDisplay (nullptr), XCloseDisplay)
{
    if (display == nullptr)
        throw std::runtime_error ("No X display: run the test through tools/with-display");
}

void RemoteInput::moveMouse (juce::Point<int> screenPosition) const
{
    XTestFakeMotionEvent (getDisplay(), DefaultScreen (getDisplay()), screenPosition.x, screenPosition.y, CurrentTime);
    // The sync waits until the server has handled the request, which could otherwise linger in the
    // output buffer. False keeps events that are already queued.
    XSync (getDisplay(), False);
}

void RemoteInput::setButton (Button button, bool down) const
{
    XTestFakeButtonEvent (getDisplay(), button, down, CurrentTime);
    XSync (getDisplay(), False);
}

void RemoteInput::click (Button button) const
{
    setButton (button, true);
    setButton (button, false);
}

void RemoteInput::setKey (const char* name, bool down) const
{
    XTestFakeKeyEvent (getDisplay(), XKeysymToKeycode (getDisplay(), XStringToKeysym (name)), down, CurrentTime);
    XSync (getDisplay(), False);
}

void RemoteInput::strike (const char* name) const
{
    setKey (name, true);
    setKey (name, false);
}
