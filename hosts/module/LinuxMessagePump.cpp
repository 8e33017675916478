#include "platform/LibraryExport.h"

#include <juce_events/juce_events.h>
#include <juce_events/native/juce_EventLoopInternal_linux.h>

/// Linux has no message loop that a host and a library share. So the host calls this every few milliseconds, on the
/// thread that creates its modules, for their timers, posted states and editors to run. It never waits.
OV_LIBRARY_EXPORT void dispatchPendingMessages()
{
    if (! juce::MessageManager::existsAndIsCurrentThread())
        return;

    // Every source is asked, readable or not: the render thread can move X events from the socket into Xlib's queue,
    // where a mouse release would lie until the next event came.
    for (const auto descriptor : juce::LinuxEventLoopInternal::getRegisteredFds())
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (descriptor);
}
