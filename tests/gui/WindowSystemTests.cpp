/*
 * Destroys a JUCE window through a second X11 connection, unknown to JUCE, and checks that the
 * editor beside it survives.
 */
#include "tests/support/GuiTest.h"

#include <X11/Xlib.h>

namespace
{
using WindowSystem = GuiTest;

TEST_F (WindowSystem, AWindowThatVanishesDoesNotEndTheProcess)
{
    open ({});

    juce::Component doomed;
    doomed.setSize (50, 50);
    doomed.addToDesktop (0);

    auto* windowManager = XOpenDisplay (nullptr);
    XDestroyWindow (windowManager, reinterpret_cast<Window> (doomed.getWindowHandle()));
    XCloseDisplay (windowManager);

    // JUCE now handles a window the server no longer has, an error on which Xlib's default handler
    // would end the process.
    doomed.removeFromDesktop();
    EXPECT_TRUE (editor().isShowing());
}
} // namespace
