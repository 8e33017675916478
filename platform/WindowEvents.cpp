/*
 * Works around two habits of Xlib and JUCE's X11 event loop: one function runs the loop's callback
 * by hand, the other filters errors on JUCE's own connection. On other systems both do nothing.
 */
#include "platform/WindowEvents.h"

// Must precede the include, which brings in the X11 headers and XWindowSystem only when this is
// set.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX || JUCE_BSD
    #include <juce_events/native/juce_EventLoopInternal_linux.h>
#endif

namespace OV
{
void dispatchQueuedWindowEvents()
{
#if JUCE_LINUX || JUCE_BSD
    // Without a window system there are no events to handle, so none is created just to ask.
    const auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();

    if (auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr)
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (ConnectionNumber (display));
#endif
}

void ignoreVanishedWindows()
{
#if JUCE_LINUX || JUCE_BSD
    using ErrorFilter = Bool (*) (::Display*, XErrorEvent*, void* wireError);
    using SetErrorFilter = ErrorFilter (*) (::Display*, int errorCode, ErrorFilter);

    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    juce::DynamicLibrary xlib ("libX11.so.6");
    const auto setErrorFilter = reinterpret_cast<SetErrorFilter> (xlib.getFunction ("XESetWireToError"));

    if (display == nullptr || setErrorFilter == nullptr)
        return;

    // Returning False from this hook makes Xlib drop the error before it calls the process-wide
    // error handler. Other error codes still reach it.
    for (const auto errorCode : { BadWindow, BadDrawable })
        setErrorFilter (display, errorCode, [] (::Display*, XErrorEvent*, void*) -> Bool { return False; });
#endif
}
} // namespace OV
