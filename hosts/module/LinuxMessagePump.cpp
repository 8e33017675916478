#include "platform/LibraryExport.h"

#include <juce_events/juce_events.h>

/// One turn of JUCE's message loop. Its own plug-in clients declare it in the same way.
namespace juce::detail
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

/// Linux has no message loop that a host and a library share. So the host calls this every few milliseconds, on the
/// thread that creates its modules, for their timers, posted states and editors to run. It never waits.
OV_LIBRARY_EXPORT void dispatchPendingMessages()
{
    if (juce::MessageManager::existsAndIsCurrentThread())
        juce::detail::dispatchNextMessageOnSystemQueue (/* returnIfNoPendingMessages */ true);
}
